#include "line_sheets.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/catalogue.h"
#include "pictures.h"

namespace artgen {

namespace {

// The families in number order, each as its first number and size.
std::vector<catalogue::Family> families() {
  std::vector<catalogue::Family> out;
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  for (int n = 1; n <= count;) {
    const catalogue::Family f = catalogue::familyOf(n);
    out.push_back(f);
    n = f.first + std::max(1, f.size);
  }
  return out;
}

}  // namespace

bool writeLineSheets(const QString& dir) {
  // A reviewer judging whether a line's stages are one drawing made larger
  // needs them side by side: each family fills one cell of a row, its stages
  // left to right, two cells to a row and a few rows to a page.
  constexpr int kStagesAcross = 4, kCellsAcross = 2, kRowsDown = 6, kGap = 8, kLabel = 36, kDivider = 24;
  const int cellW = kStagesAcross * (kPictureWidth + 2 + kGap), cellH = kPictureHeight + 2 + kLabel + kGap;
  const int pageW = kGap + kCellsAcross * cellW + (kCellsAcross - 1) * kDivider, pageH = kGap + kRowsDown * cellH;
  const std::vector<catalogue::Family> all = families();
  const int perPage = kCellsAcross * kRowsDown;
  if (!QDir().mkpath(dir)) return false;
  for (int page = 0; page * perPage < static_cast<int>(all.size()); ++page) {
    QImage sheet(pageW, pageH, QImage::Format_RGB32);
    sheet.fill(QColor(214, 218, 226));
    QPainter p(&sheet);
    for (int c = 0; c < perPage && page * perPage + c < static_cast<int>(all.size()); ++c) {
      const catalogue::Family& f = all[page * perPage + c];
      const int x0 = kGap + (c % kCellsAcross) * (cellW + kDivider), y = kGap + (c / kCellsAcross) * cellH;
      if (c % kCellsAcross > 0) p.fillRect(x0 - kDivider / 2 - kGap / 2 - 1, y, 3, cellH - kGap, QColor(90, 90, 110));
      for (int s = 0; s < std::min(f.size, kStagesAcross); ++s) {
        const int number = f.first + s, x = x0 + s * (kPictureWidth + 2 + kGap);
        drawLabelledPicture(p, x, y, number);
      }
    }
    p.end();
    const QString path = QDir(dir).filePath(QString::asprintf("lines-%02d.png", page + 1));
    if (!sheet.save(path, "png")) return false;
  }
  return true;
}

}  // namespace artgen
