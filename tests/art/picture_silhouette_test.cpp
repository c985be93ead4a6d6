// Creatures of different families must not share an outline: over every
// such pair of generated pictures, the silhouettes overlap by at most 70 %
// and the 16 x 16 average hashes differ in at least 12 of 256 bits.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "catalogue/catalogue.h"
#include "picture_signature.h"

namespace {

using catalogue::Catalogue;

constexpr double kMaxOverlap = 0.70;
constexpr std::size_t kMinHashBits = 12;

struct Outline {
  int number;
  int family;
  art_test::Silhouette shape;
  art_test::AverageHash hash;
};

const std::vector<Outline>& outlines() {
  static const std::vector<Outline> all = [] {
    std::vector<Outline> out;
    for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
      const QImage& img = art_test::generatedPictures()[e.number - 1];
      out.push_back({e.number, catalogue::familyOf(e.number).first, art_test::silhouette(img), art_test::averageHash(img)});
    }
    return out;
  }();
  return all;
}

TEST(PictureSilhouette, StrangersDoNotShareAnOutline) {
  const auto& all = outlines();
  ASSERT_EQ(all.size(), Catalogue::entries().size());
  double worstOverlap = 0;
  std::size_t closestHash = 256;
  for (std::size_t i = 0; i < all.size(); ++i) {
    ASSERT_GT(std::count(all[i].shape.begin(), all[i].shape.end(), true), 0) << "picture " << all[i].number << " is empty";
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i].family == all[j].family) continue;
      const double o = art_test::overlap(all[i].shape, all[j].shape);
      const std::size_t bits = (all[i].hash ^ all[j].hash).count();
      worstOverlap = std::max(worstOverlap, o);
      closestHash = std::min(closestHash, bits);
      EXPECT_LE(o, kMaxOverlap) << "pictures " << all[i].number << " and " << all[j].number << " overlap by " << o;
      EXPECT_GE(bits, kMinHashBits) << "pictures " << all[i].number << " and " << all[j].number << " hash " << bits << " bits apart";
    }
  }
  RecordProperty("worst_overlap_per_mille", static_cast<int>(worstOverlap * 1000 + 0.5));
  RecordProperty("closest_hash_bits", static_cast<int>(closestHash));
}

// The two measures on shapes whose answer is known, so that a broken measure
// cannot pass the test above by finding every pair apart.
TEST(PictureSilhouette, MeasuresGiveTheKnownAnswers) {
  auto picture = [](QRect dark) {
    QImage img(183, 207, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(dark, QColor(40, 40, 40));
    return img;
  };
  const QImage left = picture(QRect(0, 0, 92, 207)), right = picture(QRect(91, 0, 92, 207));
  const QImage leftAgain = picture(QRect(0, 0, 92, 207)), top = picture(QRect(0, 0, 183, 104));
  EXPECT_DOUBLE_EQ(art_test::overlap(art_test::silhouette(left), art_test::silhouette(leftAgain)), 1.0);
  EXPECT_LT(art_test::overlap(art_test::silhouette(left), art_test::silhouette(right)), 0.05);
  // Left half against top half: a quarter shared of three quarters covered.
  EXPECT_NEAR(art_test::overlap(art_test::silhouette(left), art_test::silhouette(top)), 1.0 / 3.0, 0.03);
  EXPECT_EQ((art_test::averageHash(left) ^ art_test::averageHash(leftAgain)).count(), 0u);
  EXPECT_EQ((art_test::averageHash(left) ^ art_test::averageHash(right)).count(), 256u);
  EXPECT_EQ((art_test::averageHash(left) ^ art_test::averageHash(top)).count(), 128u);
}

}  // namespace
