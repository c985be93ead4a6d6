#include "chart_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <string>

#include "catalogue/catalogue.h"
#include "chart_layout.h"
#include "pixel_font.h"

namespace artgen {

namespace {

using catalogue::Grade;

struct GradeLook {
  Grade grade;
  const char* label;
  QColor tint;
  QColor ink;
};

const GradeLook kLooks[4] = {
    {Grade::Great, "GREAT", QColor(214, 240, 206), QColor(40, 140, 50)},
    {Grade::Good, "GOOD", QColor(222, 234, 248), QColor(46, 96, 176)},
    {Grade::Poor, "POOR", QColor(252, 238, 204), QColor(206, 128, 20)},
    {Grade::Bad, "BAD", QColor(248, 214, 212), QColor(196, 40, 40)},
};

const GradeLook& lookOf(Grade g) {
  for (const GradeLook& l : kLooks)
    if (l.grade == g) return l;
  return kLooks[1];
}

// One cell: tinted box, grid lines on its top and left, symbol in the middle.
// Drawn without antialiasing so every cell of a grade is the same pixels.
void drawCell(QPainter& p, int left, int top, Grade grade) {
  const GradeLook& look = lookOf(grade);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(left, top, chart::kCellW, chart::kCellH, look.tint);
  p.fillRect(left, top, chart::kCellW, 1, QColor(120, 116, 132));
  p.fillRect(left, top, 1, chart::kCellH, QColor(120, 116, 132));
  const int cx = left + chart::kCellW / 2 + 1, cy = top + chart::kCellH / 2 + 1;
  p.setPen(Qt::NoPen);
  p.setBrush(look.ink);
  switch (grade) {
    case Grade::Great: {
      // A five-pointed star.
      QPolygon star;
      const int pts[10][2] = {{0, -5}, {1, -2}, {5, -2}, {2, 1}, {3, 5}, {0, 3}, {-3, 5}, {-2, 1}, {-5, -2}, {-1, -2}};
      for (const auto& pt : pts) star << QPoint(cx + pt[0], cy + pt[1]);
      p.drawPolygon(star);
      break;
    }
    case Grade::Good:
      p.drawEllipse(QPoint(cx, cy), 4, 4);
      break;
    case Grade::Poor: {
      QPolygon tri;
      tri << QPoint(cx - 5, cy - 4) << QPoint(cx + 5, cy - 4) << QPoint(cx, cy + 4);
      p.drawPolygon(tri);
      break;
    }
    case Grade::Bad:
      for (int i = -4; i <= 4; ++i) {
        p.fillRect(cx + i - 1, cy + i, 3, 1, look.ink);
        p.fillRect(cx - i - 1, cy + i, 3, 1, look.ink);
      }
      break;
  }
}

void centred(QPainter& p, int cx, int y, const std::string& text, int scale, const QColor& c) {
  drawText(p, cx - textWidth(text, scale) / 2, y, text, scale, c);
}

}  // namespace

QImage chartPicture(int density) {
  QImage img(chart::kWidth * density, chart::kHeight * density, QImage::Format_RGB32);
  img.setDevicePixelRatio(density);
  img.fill(QColor(250, 248, 242));
  QPainter p(&img);

  // Title banner: a ribbon with lettering and a shadow under it.
  QLinearGradient band(0, 0, 0, chart::kBannerHeight);
  band.setColorAt(0, QColor(70, 110, 170));
  band.setColorAt(1, QColor(38, 62, 118));
  p.fillRect(0, 0, chart::kWidth, chart::kBannerHeight, band);
  p.fillRect(0, chart::kBannerHeight - 3, chart::kWidth, 1, QColor(236, 196, 80));
  p.fillRect(0, 2, chart::kWidth, 1, QColor(236, 196, 80));
  const std::string title = "QUORREL TYPE CHART";
  centred(p, chart::kWidth / 2 + 1, 7, title, 2, QColor(20, 30, 60));
  centred(p, chart::kWidth / 2, 6, title, 2, QColor(255, 250, 230));

  // The key.
  for (int i = 0; i < 4; ++i) {
    drawCell(p, chart::kKeyLeft[i], chart::kKeyTop, kLooks[i].grade);
    p.fillRect(chart::kKeyLeft[i], chart::kKeyTop + chart::kCellH, chart::kCellW + 1, 1, QColor(120, 116, 132));
    p.fillRect(chart::kKeyLeft[i] + chart::kCellW, chart::kKeyTop, 1, chart::kCellH, QColor(120, 116, 132));
    drawText(p, chart::kKeyLeft[i] + chart::kCellW + 5, chart::kKeyTop + 4, kLooks[i].label, 1, QColor(40, 36, 52));
  }

  // Column numbers across the top, row numbers down the left.
  for (int n = 1; n <= chart::kTypes; ++n) {
    std::string label = std::to_string(n);
    centred(p, chart::cellLeft(n) + chart::kCellW / 2 + 1, chart::kGridTop - 10, label, 1, QColor(40, 36, 52));
    drawText(p, chart::kGridLeft - 4 - textWidth(label, 1), chart::cellTop(n) + 4, label, 1, QColor(40, 36, 52));
  }
  for (int row = 1; row <= chart::kTypes; ++row)
    for (int column = 1; column <= chart::kTypes; ++column)
      drawCell(p, chart::cellLeft(column), chart::cellTop(row), catalogue::grade(row, column));
  const int right = chart::cellLeft(chart::kTypes + 1), bottom = chart::cellTop(chart::kTypes + 1);
  p.fillRect(right, chart::kGridTop, 1, bottom - chart::kGridTop + 1, QColor(120, 116, 132));
  p.fillRect(chart::kGridLeft, bottom, right - chart::kGridLeft, 1, QColor(120, 116, 132));
  p.end();
  img.setDevicePixelRatio(1);
  return img;
}

}  // namespace artgen
