// The images compiled into the program, read back through the resource
// paths the windows use: sizes, bit depths, palettes, transparency.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QBuffer>

#include "art/art.h"
#include "file_probe.h"

namespace {

using art_test::le16;
using art_test::le32;

class LayoutImages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art::init(); }
};

TEST_F(LayoutImages, BackgroundIsA600By480BitmapWith236PaletteColours) {
  const QByteArray b = art_test::readAll(":/velmora/background.bmp");
  ASSERT_GE(b.size(), 54);
  EXPECT_EQ(b.left(2), QByteArray("BM"));
  EXPECT_EQ(le32(b, 18), 600u);
  EXPECT_EQ(le32(b, 22), 480u);
  EXPECT_EQ(le16(b, 28), 8u) << "bits per pixel";
  EXPECT_EQ(le32(b, 46), 236u) << "colours in the palette";
  QImage img;
  ASSERT_TRUE(img.loadFromData(b, "BMP"));
  EXPECT_EQ(img.size(), QSize(600, 480));
  EXPECT_EQ(img.format(), QImage::Format_Indexed8);
  EXPECT_EQ(img.colorCount(), 236);
}

TEST_F(LayoutImages, BackgroundIsAQuietRepeatingPattern) {
  QImage img(":/velmora/background.bmp");
  ASSERT_FALSE(img.isNull());
  img = img.convertToFormat(QImage::Format_RGB32);
  // Light everywhere, so black captions on it and white controls over it read.
  int darkest = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  EXPECT_GE(darkest, 170);
  // A pattern, not a flat fill: it varies within a tile and repeats across tiles.
  int varied = 0, repeats = 0, samples = 0;
  for (int y = 0; y < 420; y += 7)
    for (int x = 0; x < 540; x += 5) {
      ++samples;
      if (qGray(img.pixel(x, y)) != qGray(img.pixel(x + 3, y + 2))) ++varied;
      if (std::abs(qGray(img.pixel(x, y)) - qGray(img.pixel(x + 60, y))) <= 3) ++repeats;
    }
  EXPECT_GT(varied, samples / 10);
  EXPECT_GT(repeats, samples * 9 / 10);
}

struct IconEntry {
  int width, height, colours, bits;
};

std::vector<IconEntry> iconDirectory(const QByteArray& b) {
  std::vector<IconEntry> out;
  if (b.size() < 6 || le16(b, 0) != 0 || le16(b, 2) != 1) return out;
  for (int i = 0; i < le16(b, 4); ++i) {
    int at = 6 + 16 * i;
    if (at + 16 > b.size()) break;
    int w = static_cast<std::uint8_t>(b[at]), h = static_cast<std::uint8_t>(b[at + 1]);
    std::uint32_t offset = le32(b, at + 12);
    // The bit depth of record is the image's own header.
    int bits = offset + 16 <= static_cast<std::uint32_t>(b.size()) ? le16(b, static_cast<int>(offset) + 14) : -1;
    out.push_back({w, h, static_cast<std::uint8_t>(b[at + 2]), bits});
  }
  return out;
}

void expectIcon(const char* path, const std::vector<QSize>& sizes) {
  SCOPED_TRACE(path);
  const QByteArray b = art_test::readAll(path);
  ASSERT_FALSE(b.isEmpty());
  std::vector<IconEntry> dir = iconDirectory(b);
  ASSERT_EQ(dir.size(), sizes.size());
  QBuffer buffer;
  buffer.setData(b);
  QImageReader reader(&buffer, "ico");
  ASSERT_EQ(reader.imageCount(), static_cast<int>(sizes.size()));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(QSize(dir[i].width, dir[i].height), sizes[i]);
    EXPECT_EQ(dir[i].colours, 16);
    EXPECT_EQ(dir[i].bits, 4);
    ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
    QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), sizes[i]);
    EXPECT_GT(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 0) << "the middle shows";
  }
}

TEST_F(LayoutImages, WindowIconIsOne32By32ImageOf16Colours) {
  expectIcon(":/velmora/velmora.ico", {QSize(32, 32)});
  QImage img(":/velmora/velmora.ico");
  EXPECT_EQ(qAlpha(img.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 0) << "a round emblem leaves its corners clear";
}

TEST_F(LayoutImages, ChartIconHoldsA32And16PixelImage) {
  expectIcon(":/velmora/chart.ico", {QSize(32, 32), QSize(16, 16)});
}

TEST_F(LayoutImages, FigureIsAOneFrameGif89aWithIndex16Transparent) {
  const QByteArray b = art_test::readAll(":/velmora/image1.gif");
  art_test::GifFacts gif = art_test::probeGif(b);
  ASSERT_TRUE(gif.decoded);
  EXPECT_EQ(gif.version, "GIF89a");
  EXPECT_EQ(gif.width, 123);
  EXPECT_EQ(gif.height, 166);
  EXPECT_EQ(gif.paletteSize, 128);
  EXPECT_EQ(gif.frames, 1);
  EXPECT_EQ(gif.transparentIndex, 16);
  // The background shows around a figure standing in the middle.
  QImage img = QImage::fromData(b, "GIF").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(img.size(), QSize(123, 166));
  int opaque = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) == 255;
  for (QPoint corner : {QPoint(0, 0), QPoint(122, 0), QPoint(0, 165), QPoint(122, 165)})
    EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
  EXPECT_GT(opaque, img.width() * img.height() / 6);
  EXPECT_LT(opaque, img.width() * img.height() * 2 / 3);
}

TEST_F(LayoutImages, ChartPictureIsAOneFrameGif89aWithoutTransparency) {
  art_test::GifFacts gif = art_test::probeGif(art_test::readAll(":/velmora/chart.gif"));
  ASSERT_TRUE(gif.decoded);
  EXPECT_EQ(gif.version, "GIF89a");
  EXPECT_EQ(gif.width, 343);
  EXPECT_EQ(gif.height, 298);
  EXPECT_EQ(gif.paletteSize, 256);
  EXPECT_EQ(gif.frames, 1);
  EXPECT_EQ(gif.transparentIndex, -1);
}

TEST(DesktopIcons, PngsAtThreeSizesWithClearCorners) {
  for (int size : {32, 48, 256}) {
    SCOPED_TRACE(size);
    QImage img(QString::asprintf("art/icons/velmora-%d.png", size));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(size, size));
    EXPECT_TRUE(img.hasAlphaChannel());
    img = img.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
