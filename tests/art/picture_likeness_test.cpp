// The pictures as a set: every creature looks different from every other,
// and the stages of one family look alike.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <vector>

#include "catalogue/catalogue.h"
#include "picture_signature.h"

namespace {

using catalogue::Catalogue;

struct Picture {
  int number;
  std::uint64_t hash;
  art_test::ColourHistogram colours;
};

const std::vector<Picture>& pictures() {
  static const std::vector<Picture> all = [] {
    std::vector<Picture> out;
    for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
      const QImage& img = art_test::generatedPictures()[e.number - 1];
      out.push_back({e.number, art_test::differenceHash(img), art_test::colourHistogram(img)});
    }
    return out;
  }();
  return all;
}

// Two drawings closer than this are the same drawing, perhaps recoloured.
constexpr int kMinHashDistance = 6;

TEST(PictureLikeness, EveryPairOfPicturesDiffersInShape) {
  const auto& all = pictures();
  ASSERT_EQ(static_cast<int>(all.size()), static_cast<int>(Catalogue::entries().size()));
  int closest = 64;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      int d = art_test::hamming(all[i].hash, all[j].hash);
      closest = std::min(closest, d);
      EXPECT_GE(d, kMinHashDistance) << "pictures " << all[i].number << " and " << all[j].number << " look alike";
    }
  RecordProperty("closest_pair_distance", closest);
}

TEST(PictureLikeness, StagesOfAFamilyAreCloserToEachOtherThanToTheRest) {
  const auto& all = pictures();
  std::map<int, std::vector<int>> families;  // first number -> members (indices)
  for (std::size_t i = 0; i < all.size(); ++i)
    families[catalogue::familyOf(all[i].number).first].push_back(static_cast<int>(i));
  int checked = 0;
  for (const auto& [first, members] : families) {
    if (members.size() < 2) continue;
    ++checked;
    double inside = 0, outside = 0;
    int nInside = 0, nOutside = 0;
    for (int a : members) {
      for (std::size_t b = 0; b < all.size(); ++b) {
        if (static_cast<int>(b) == a) continue;
        double d = art_test::distance(all[static_cast<std::size_t>(a)].colours, all[b].colours);
        bool same = std::find(members.begin(), members.end(), static_cast<int>(b)) != members.end();
        (same ? inside : outside) += d;
        ++(same ? nInside : nOutside);
      }
    }
    inside /= nInside;
    outside /= nOutside;
    // Clearly closer, not just by a hair.
    EXPECT_LT(inside, outside * 0.85) << "family of " << first << ": mean distance " << inside
                                     << " inside, " << outside << " to the others";
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
