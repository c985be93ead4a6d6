#include "pictures.h"

#include <QImageWriter>
#include <QPainter>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "creature_renderer.h"
#include "pixel_font.h"

namespace artgen {

QImage creaturePicture(int number, int density) {
  return renderCreature(designFor(number), QSize(kPictureWidth, kPictureHeight), Backdrop::White, density)
      .convertToFormat(QImage::Format_RGB32);
}

bool writeJpeg(const QImage& image, const QString& path) {
  QImageWriter writer(path, "jpeg");
  writer.setQuality(kJpegQuality);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

void drawLabelledPicture(QPainter& p, int x, int y, int number) {
  p.fillRect(x, y, kPictureWidth + 2, kPictureHeight + 2, QColor(60, 60, 70));
  p.drawImage(x + 1, y + 1, creaturePicture(number));
  const catalogue::CatalogueEntry& e = catalogue::Catalogue::entry(number);
  char label[16];
  std::snprintf(label, sizeof label, "%03d", e.number);
  const int centre = x + (kPictureWidth + 2) / 2;
  drawText(p, centre - textWidth(label, 2) / 2, y + kPictureHeight + 5, label, 2, QColor(30, 30, 40));
  drawText(p, centre - textWidth(e.name, 1) / 2, y + kPictureHeight + 21, e.name, 1, QColor(30, 30, 40));
  drawText(p, centre - textWidth(e.kind, 1) / 2, y + kPictureHeight + 30, e.kind, 1, QColor(90, 60, 40));
}

QImage contactSheet() {
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  // Each picture with its number, name and kind under it, so that a
  // reviewer can hold the drawing against what it should be.
  constexpr int kColumns = 12, kGap = 6, kLabel = 36;
  const int rows = (count + kColumns - 1) / kColumns;
  const int cellW = kPictureWidth + 2 + kGap, cellH = kPictureHeight + 2 + kLabel + kGap;
  QImage sheet(kGap + kColumns * cellW, kGap + rows * cellH, QImage::Format_RGB32);
  sheet.fill(QColor(214, 218, 226));
  QPainter p(&sheet);
  for (int i = 0; i < count; ++i) {
    int x = kGap + (i % kColumns) * cellW, y = kGap + (i / kColumns) * cellH;
    drawLabelledPicture(p, x, y, i + 1);
  }
  return sheet;
}

}  // namespace artgen
