// The chart picture agrees with the grade table: every cell, read from the
// decoded picture, shows the same symbol as the key's swatch for its grade.

#include <gtest/gtest.h>

#include <QImage>

#include "art/art.h"
#include "catalogue/catalogue.h"
#include "chart_layout.h"

namespace {

namespace chart = artgen::chart;
using catalogue::Grade;

// The key's swatches, left to right.
constexpr Grade kKeyOrder[4] = {Grade::Great, Grade::Good, Grade::Poor, Grade::Bad};

class ChartPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    art::init();
    image_ = new QImage(QImage(":/velmora/chart.gif").convertToFormat(QImage::Format_RGB32));
  }
  static void TearDownTestSuite() { delete image_; }

  // How many pixels of the box at (left, top) differ from the key swatch i.
  static int difference(int left, int top, int swatch) {
    int n = 0;
    for (int y = 0; y < chart::kCellH; ++y)
      for (int x = 0; x < chart::kCellW; ++x)
        n += image_->pixel(left + x, top + y) != image_->pixel(chart::kKeyLeft[swatch] + x, chart::kKeyTop + y);
    return n;
  }

  static QImage* image_;
};

QImage* ChartPicture::image_ = nullptr;

TEST_F(ChartPicture, KeySwatchesAreFourDifferentSymbols) {
  ASSERT_EQ(image_->size(), QSize(chart::kWidth, chart::kHeight));
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_GT(difference(chart::kKeyLeft[b], chart::kKeyTop, a), chart::kCellW * chart::kCellH / 4)
          << "swatches " << a << " and " << b;
}

TEST_F(ChartPicture, EveryCellShowsTheSymbolOfItsGrade) {
  ASSERT_EQ(image_->size(), QSize(chart::kWidth, chart::kHeight));
  for (int row = 1; row <= chart::kTypes; ++row) {
    for (int column = 1; column <= chart::kTypes; ++column) {
      int best = -1, bestDiff = 1 << 30;
      for (int s = 0; s < 4; ++s) {
        int d = difference(chart::cellLeft(column), chart::cellTop(row), s);
        if (d < bestDiff) {
          bestDiff = d;
          best = s;
        }
      }
      Grade expected = catalogue::grade(row, column);
      EXPECT_EQ(kKeyOrder[best], expected) << "row " << row << ", column " << column << " shows "
                                           << catalogue::gradeName(kKeyOrder[best]) << ", the table says "
                                           << catalogue::gradeName(expected);
      EXPECT_EQ(bestDiff, 0) << "row " << row << ", column " << column << " is not a clean symbol";
    }
  }
}

// Ink in a box: a label is drawn there.
int inkIn(const QImage& img, QRect box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += qGray(img.pixel(x, y)) < 110;
  return n;
}

TEST_F(ChartPicture, ColumnsAndRowsAreNumbered) {
  for (int n = 1; n <= chart::kTypes; ++n) {
    SCOPED_TRACE(n);
    // One digit or two, 7 pixels tall, above the column and left of the row.
    int columnInk = inkIn(*image_, QRect(chart::cellLeft(n), chart::kGridTop - 11, chart::kCellW, 9));
    int rowInk = inkIn(*image_, QRect(0, chart::cellTop(n) + 2, chart::kGridLeft - 1, chart::kCellH - 3));
    EXPECT_GE(columnInk, 6);
    EXPECT_GE(rowInk, 6);
    // Two-digit numbers carry more ink than one-digit ones.
    if (n >= 10) {
      EXPECT_GT(columnInk, inkIn(*image_, QRect(chart::cellLeft(1), chart::kGridTop - 11, chart::kCellW, 9)));
    }
  }
}

}  // namespace
