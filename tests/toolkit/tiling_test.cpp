// A repeating background kept as one tile: the smallest tile found for
// pictures that repeat across, down, both ways or not at all, the client
// area drawing that tile back into exactly the picture, anchored at 0, 0 and
// cut off at the picture's edge, when repainted piece by piece, and a window
// showing a repeating background file exactly as it is.

#include "toolkit/tiling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_folder.h"
#include "toolkit/form.h"
#include "toolkit/widgets.h"

// Sizes in failure messages as width x height.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

namespace {

// A picture drawn as rows of letters, one colour per letter.
QImage fromRows(std::initializer_list<std::string_view> rows) {
  QImage image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < image.width(); ++x) {
      const int c = static_cast<unsigned char>(row[static_cast<std::size_t>(x)]);
      image.setPixel(x, y, qRgb(c, 255 - c, (c * 7) & 0xff));
    }
    ++y;
  }
  return image;
}

// As large as the main window's picture, repeating every 60 pixels across
// and never down.
QImage windowSized() {
  QImage image(600, 480, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb((x % 60) * 4, y / 2, (x % 60 + y) & 0xff));
  }
  return image;
}

// Where two pictures of one size first differ, or nothing if they do not.
std::string firstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + QColor(a.pixel(x, y)).name().toStdString() +
               " for " + QColor(b.pixel(x, y)).name().toStdString();
      }
    }
  }
  return {};
}

struct Case {
  const char* name;
  QImage picture;
  QSize tile;
};

std::vector<Case> cases() {
  return {
      {"across only, the period dividing the width", fromRows({"abcabc", "cabcab", "bbbbbb"}), {3, 3}},
      {"down only, the last tile cut short", fromRows({"abcd", "efgh", "abcd", "efgh", "abcd"}), {4, 2}},
      {"both ways, the periods dividing the size", fromRows({"abab", "cdcd", "abab", "cdcd"}), {2, 2}},
      {"both ways, the last tile cut short both ways", fromRows({"abcab", "defde", "abcab"}), {3, 2}},
      {"a tile whose start recurs inside it, across", fromRows({"aabaaa", "aabaaa"}), {4, 1}},
      {"a tile whose start recurs inside it, down", fromRows({"xx", "xx", "yx", "xx", "xx", "xx"}), {2, 4}},
      {"rows repeating at different periods share the smallest common one", fromRows({"abababa", "abcabca"}), {6, 2}},
      {"not at all: one pixel in the last corner breaks every period", fromRows({"aaaa", "aaaa", "aaab"}), {4, 3}},
      {"not at all: every pixel its own", fromRows({"abc", "def"}), {3, 2}},
      {"a single colour", fromRows({"zzzzz", "zzzzz"}), {1, 1}},
      {"one pixel", fromRows({"q"}), {1, 1}},
      {"the main window's size, repeating every 60 pixels across", windowSized(), {60, 480}},
      {"an indexed picture, compared by its colour indices",
       fromRows({"abcabc", "cabcab", "bbbbbb"}).convertToFormat(QImage::Format_Indexed8), {3, 3}},
  };
}

TEST(RepeatingTile, IsTheSmallestTileThatRepeatsIntoTheWholePicture) {
  for (const Case& c : cases()) {
    EXPECT_EQ(toolkit::repeatingTile(c.picture), c.tile) << c.name;
  }
  EXPECT_EQ(toolkit::repeatingTile(QImage()), QSize()) << "a null picture";
}

TEST(RepeatingTile, TheClientAreaDrawsTheTileBackIntoExactlyThePictureAndTheWindowColourBeyond) {
  for (const Case& c : cases()) {
    const QImage& picture = c.picture;
    toolkit::ClientArea area(nullptr);
    area.setBackground(QPixmap::fromImage(picture.copy(QRect(QPoint(0, 0), toolkit::repeatingTile(picture)))),
                       picture.size());
    // Larger than the picture, so that some pieces straddle its edge.
    area.resize(picture.size() + QSize(5, 3));

    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(area.palette().color(QPalette::Window));
    QPainter(&expected).drawImage(0, 0, picture);

    // Repainted in four pieces split off the tile grid, as a partial repaint
    // asks for them, over a colour that no piece may leave behind.
    QImage shown(area.size(), QImage::Format_RGB32);
    shown.fill(QColor(1, 2, 3));
    const QPoint split(area.width() / 2 + 1, area.height() / 2 + 1);
    const QRect whole = area.rect();
    for (const QRect& piece :
         {QRect(whole.topLeft(), split - QPoint(1, 1)),
          QRect(QPoint(split.x(), 0), whole.topRight() + QPoint(0, split.y() - 1)),
          QRect(QPoint(0, split.y()), QPoint(split.x() - 1, whole.bottom())), QRect(split, whole.bottomRight())}) {
      if (!piece.isEmpty()) area.render(&shown, piece.topLeft(), QRegion(piece));
    }
    EXPECT_EQ(firstDifference(shown, expected), "") << c.name;
  }
}

TEST(RepeatingTile, AWindowShowsARepeatingBackgroundFileExactly) {
  // 7 pixels across, which the window widens to whole periods that do not
  // divide the width; never down.
  QImage picture(200, 90, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb((x % 7) * 30, y * 2, 255 - (x % 7) * 30));
  }
  testing_support::DataFolder data(false);
  const std::string path = data.path("background.png").toStdString();
  ASSERT_TRUE(picture.save(QString::fromStdString(path)));
  const toolkit::FormSpec layout{
      .name = "FRMTiled", .caption = "Tiled", .clientWidth = 4500, .clientHeight = 3000, .background = path};

  toolkit::Form form(layout, {}, {});
  form.show();
  QApplication::processEvents();
  const QImage client = form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(client.size(), QSize(300, 200));
  QImage expected(client.size(), QImage::Format_RGB32);
  expected.fill(form.clientArea()->palette().color(QPalette::Window));
  QPainter(&expected).drawImage(0, 0, picture);
  EXPECT_EQ(firstDifference(client, expected), "");
}

}  // namespace
