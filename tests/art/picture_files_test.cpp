// Each creature's picture file, read back: its size fills the picture box,
// it is a baseline JPEG at about quality 90, on white, and the creature is
// neither cut off by the edge nor lost in the middle.

#include <gtest/gtest.h>

#include <QImage>

#include "catalogue/catalogue.h"
#include "file_probe.h"
#include "picture_signature.h"

namespace {

using catalogue::Catalogue;

constexpr int kWidth = 183;   // the inside of the 185 x 209 picture box
constexpr int kHeight = 207;

bool nearWhite(QRgb c, int floor) { return qRed(c) >= floor && qGreen(c) >= floor && qBlue(c) >= floor; }

TEST(PictureFiles, EveryEntryHasABaselineJpegThatFillsThePictureBox) {
  ASSERT_FALSE(Catalogue::entries().empty());
  for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
    SCOPED_TRACE(e.number);
    const QByteArray bytes = art_test::readAll(art_test::picturePath(e.number));
    ASSERT_FALSE(bytes.isEmpty());
    QImage img;
    ASSERT_TRUE(img.loadFromData(bytes, "JPEG"));
    EXPECT_EQ(img.width(), kWidth);
    EXPECT_EQ(img.height(), kHeight);
    art_test::JpegFrame frame = art_test::probeJpeg(bytes);
    EXPECT_EQ(frame.marker, 0xc0) << "not a baseline JPEG";
    // Quality 90 scales the standard luminance DC step of 16 down to 3.
    EXPECT_GE(frame.lumaDcQuant, 2);
    EXPECT_LE(frame.lumaDcQuant, 4);
  }
}

TEST(PictureFiles, CreatureStandsWhollyInsideAWhiteFrame) {
  for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
    SCOPED_TRACE(e.number);
    QImage img = art_test::generatedPictures()[e.number - 1].convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    int top = img.height(), bottom = -1, left = img.width(), right = -1;
    int edgeInk = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        QRgb c = img.pixel(x, y);
        bool edge = x < 2 || y < 2 || x >= img.width() - 2 || y >= img.height() - 2;
        if (edge && !nearWhite(c, 232)) ++edgeInk;
        if (!nearWhite(c, 200)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    EXPECT_EQ(edgeInk, 0) << "the drawing reaches the edge of the picture";
    ASSERT_GE(bottom, 0) << "an empty picture";
    EXPECT_GE(bottom - top + 1, img.height() * 0.4) << "the creature is too small to see";
    EXPECT_GE(right - left + 1, img.width() * 0.35) << "the creature is too narrow to see";
  }
}

}  // namespace
