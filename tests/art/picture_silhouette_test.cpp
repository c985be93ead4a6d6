// Creatures of different families must not share a drawing, recoloured or
// mirrored. Over every such pair of generated pictures, each compared with
// the other both as it is and mirrored (the better match counts):
//  - the outlines in the picture frame overlap by at most 70 %;
//  - the structure, which way the drawing's lines run where in the
//    creature's own box whatever their colours, is at most 0.68 alike
//    (cosine, 1 = the same drawing at any size and in any colours). Every
//    recoloured pair found by eye among the pictures this limit was set on
//    (the cloud, kite, mite, crab, hare, imp, snail, lark, hog, bloom, ram,
//    small four-legged and lizard twins) measured 0.683 or more at its
//    closest pair of stages;
//  - the 16 x 16 average hashes differ in at least 12 of 256 bits.
// The structure over the creature's box misses a drawing with a part added
// (the box grows and every cell moves), and the whole picture holds props
// and plinths. So each creature is also drawn alone, its scenery left out,
// and compared by the aligned structure (picture_signature.h): at most
// kMaxStrangerLikeness (0.755) alike. The sitting cat recoloured with a mane
// (90 Shade Cat and 140 Rime Ward) measured 0.820 and the bovine body and
// tail (57 War Bull and 97 Mound Ox) 0.759 in the pictures this limit was
// set on; they are kept below as fixtures, the known answers.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "catalogue/catalogue.h"
#include "creature_design.h"
#include "creature_renderer.h"
#include "picture_signature.h"
#include "pictures.h"

namespace {

using catalogue::Catalogue;

constexpr double kMaxOverlap = 0.70;
constexpr double kMaxStructure = 0.68;
constexpr std::size_t kMinHashBits = 12;

struct Outline {
  int number;
  int family;
  art_test::Signature signature;
  art_test::AverageHash hash;
};

const std::vector<Outline>& outlines() {
  static const std::vector<Outline> all = [] {
    std::vector<Outline> out;
    for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
      const QImage& img = art_test::generatedPictures()[e.number - 1];
      out.push_back(
          {e.number, catalogue::familyOf(e.number).first, art_test::signature(img), art_test::averageHash(img)});
    }
    return out;
  }();
  return all;
}

TEST(PictureSilhouette, StrangersDoNotShareADrawing) {
  const auto& all = outlines();
  ASSERT_EQ(all.size(), Catalogue::entries().size());
  double worstOverlap = 0, worstStructure = 0;
  std::size_t closestHash = 256;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const art_test::Silhouette& shape = all[i].signature.shape;
    ASSERT_GT(std::count(shape.begin(), shape.end(), true), 0) << "picture " << all[i].number << " is empty";
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i].family == all[j].family) continue;
      const double o = art_test::outlineOverlap(all[i].signature, all[j].signature);
      const double s = art_test::structureLikeness(all[i].signature, all[j].signature);
      const std::size_t bits = (all[i].hash ^ all[j].hash).count();
      worstOverlap = std::max(worstOverlap, o);
      worstStructure = std::max(worstStructure, s);
      closestHash = std::min(closestHash, bits);
      EXPECT_LE(o, kMaxOverlap) << "pictures " << all[i].number << " and " << all[j].number << " overlap by " << o;
      EXPECT_LE(s, kMaxStructure) << "pictures " << all[i].number << " and " << all[j].number
                                  << " share a drawing: structure " << s;
      EXPECT_GE(bits, kMinHashBits) << "pictures " << all[i].number << " and " << all[j].number << " hash " << bits
                                    << " bits apart";
    }
  }
  RecordProperty("worst_overlap_per_mille", static_cast<int>(worstOverlap * 1000 + 0.5));
  RecordProperty("worst_structure_per_mille", static_cast<int>(worstStructure * 1000 + 0.5));
  RecordProperty("closest_hash_bits", static_cast<int>(closestHash));
}

// The creatures alone: no stranger's drawing is another's, recoloured,
// mirrored, moved, resized or with a part added or taken away.
TEST(PictureSilhouette, StrangersAloneDoNotShareADrawing) {
  std::vector<art_test::AlignedStructure> alone;
  for (const catalogue::CatalogueEntry& e : Catalogue::entries())
    alone.push_back(art_test::alignedStructure(art_test::creatureAlone(e.number)));
  double worst = 0;
  for (std::size_t i = 0; i < alone.size(); ++i)
    for (std::size_t j = i + 1; j < alone.size(); ++j) {
      const int a = static_cast<int>(i) + 1, b = static_cast<int>(j) + 1;
      if (catalogue::familyOf(a).first == catalogue::familyOf(b).first) continue;
      const double likeness = art_test::alignedLikeness(alone[i], alone[j]);
      worst = std::max(worst, likeness);
      EXPECT_LE(likeness, art_test::kMaxStrangerLikeness)
          << "entries " << a << " and " << b << " alone share a drawing: " << likeness;
    }
  RecordProperty("worst_aligned_per_mille", static_cast<int>(worst * 1000 + 0.5));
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
  // Mirrored, the left half is the right half.
  EXPECT_GT(art_test::outlineOverlap(art_test::signature(left), art_test::signature(right)), 0.95);
  EXPECT_LT(art_test::outlineOverlap(art_test::signature(left), art_test::signature(top)), 0.4);
}

// Turns every hue of a picture by half a turn: the same drawing in other
// colours, the lights and darks kept.
QImage recoloured(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QColor c = QColor::fromRgb(row[x]).toHsv();
      if (c.hsvHue() < 0) continue;  // greys have no hue to turn
      c.setHsv((c.hsvHue() + 180) % 360, c.hsvSaturation(), c.value());
      row[x] = c.rgb();
    }
  }
  return out;
}

// The structure measure on drawings of known answer: the same ring drawn in
// other colours, at another size and place, is the same drawing; a ring and
// a cross are not.
TEST(PictureSilhouette, StructureGivesTheKnownAnswers) {
  auto picture = [](auto draw) {
    QImage img(183, 207, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
  };
  // A body with an eye, in its own colours, line width and place.
  auto ring = [&](QColor ink, int line, QColor body, QRect outer, QColor eye, QRect inner) {
    return picture([&](QPainter& p) {
      p.setPen(QPen(ink, line));
      p.setBrush(body);
      p.drawEllipse(outer);
      p.setBrush(eye);
      p.drawEllipse(inner);
    });
  };
  const QImage bigRedRing = ring(QColor(40, 30, 30), 3, QColor(200, 60, 40), QRect(30, 40, 120, 90),
                                 QColor(250, 200, 80), QRect(60, 60, 30, 30));
  const QImage smallBlueRing = ring(QColor(30, 30, 40), 2, QColor(40, 90, 200), QRect(70, 100, 80, 60),
                                    QColor(120, 220, 120), QRect(90, 113, 20, 20));
  const QImage cross = picture([](QPainter& p) {
    p.setPen(QPen(QColor(40, 30, 30), 3));
    p.setBrush(QColor(200, 60, 40));
    p.drawRect(QRect(75, 20, 30, 160));
    p.drawRect(QRect(20, 85, 140, 30));
  });
  // The ring with a crest of three spikes on top: a part added to the same
  // drawing.
  const QImage crestedRing = picture([](QPainter& p) {
    p.setPen(QPen(QColor(40, 30, 30), 3));
    p.setBrush(QColor(200, 60, 40));
    for (int i = 0; i < 3; ++i)
      p.drawPolygon(QPolygon({QPoint(66 + 16 * i, 46), QPoint(72 + 16 * i, 26), QPoint(78 + 16 * i, 46)}));
    p.drawEllipse(QRect(30, 40, 120, 90));
    p.setBrush(QColor(250, 200, 80));
    p.drawEllipse(QRect(60, 60, 30, 30));
  });
  const art_test::Signature a = art_test::signature(bigRedRing);
  EXPECT_GT(art_test::structureLikeness(a, art_test::signature(smallBlueRing)), 0.9);
  EXPECT_LT(art_test::structureLikeness(a, art_test::signature(cross)), 0.6);
  // Aligned on the creature itself, the same drawing at another size, place
  // and colour, or with a part added, is found; a cross is not.
  const art_test::AlignedStructure aligned = art_test::alignedStructure(bigRedRing);
  EXPECT_GT(art_test::alignedLikeness(aligned, art_test::alignedStructure(smallBlueRing)), 0.9);
  EXPECT_GT(art_test::alignedLikeness(aligned, art_test::alignedStructure(crestedRing)),
            art_test::kMaxStrangerLikeness);
  EXPECT_LT(art_test::alignedLikeness(aligned, art_test::alignedStructure(cross)), 0.6);
  // The box is the ring's own, without the white around it.
  EXPECT_NEAR(art_test::creatureBox(bigRedRing).width(), 123, 3);
  EXPECT_NEAR(art_test::creatureBox(smallBlueRing).height(), 62, 3);
}

// Today's known twins, each drawn alone (picture_measures alone DIR 90 140
// 57 97, at the commit that added them): over the limit, so the measure
// finds them; a creature and a stranger of another build stay under it.
TEST(PictureSilhouette, AlignedStructureFindsTheKnownTwins) {
  auto fixture = [](int number) {
    const QImage img(QString::asprintf(ART_FIXTURES_DIR "/alone_%03d.png", number));
    EXPECT_FALSE(img.isNull()) << "no fixture for " << number;
    return art_test::alignedStructure(img);
  };
  const art_test::AlignedStructure cat = fixture(90), ward = fixture(140), bull = fixture(57), ox = fixture(97);
  EXPECT_GT(art_test::alignedLikeness(cat, ward), art_test::kMaxStrangerLikeness);
  EXPECT_GT(art_test::alignedLikeness(bull, ox), art_test::kMaxStrangerLikeness);
  EXPECT_LT(art_test::alignedLikeness(cat, bull), 0.6);
  EXPECT_LT(art_test::alignedLikeness(ward, ox), 0.6);
  const QImage catImage(ART_FIXTURES_DIR "/alone_090.png");
  EXPECT_GT(art_test::alignedLikeness(cat, art_test::alignedStructure(art_test::mirrored(catImage))), 0.95);
}

// The scenery a drawing marks is left out of the creature alone, and
// nothing else: the brass crab without its grey rock, the shade cat (which
// has none) unchanged.
TEST(PictureSilhouette, AloneLeavesOutOnlyTheScenery) {
  const QSize size(artgen::kPictureWidth, artgen::kPictureHeight);
  auto shown = [&](int number) {
    return artgen::renderCreature(artgen::designFor(number), size, artgen::Backdrop::White)
        .convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_TRUE(art_test::creatureAlone(90) == shown(90));
  auto rockPixels = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        n += std::abs(c.red() - 130) < 12 && std::abs(c.green() - 126) < 12 && std::abs(c.blue() - 120) < 12;
      }
    return n;
  };
  const int withRock = rockPixels(shown(80));
  EXPECT_GT(withRock, 400);
  EXPECT_LT(rockPixels(art_test::creatureAlone(80)), withRock / 10);
}

// Generated pictures recoloured and mirrored must be caught as the same
// drawing by the limits the test over all pairs uses.
class KnownTwins : public ::testing::TestWithParam<int> {};

TEST_P(KnownTwins, RecolouredAndMirroredCopiesAreOverTheLimits) {
  const QImage& original = art_test::generatedPictures()[static_cast<std::size_t>(GetParam() - 1)];
  ASSERT_FALSE(original.isNull());
  const art_test::Signature a = art_test::signature(original);
  const art_test::Signature recolour = art_test::signature(recoloured(original));
  const art_test::Signature mirror = art_test::signature(art_test::mirrored(original));
  const art_test::Signature both = art_test::signature(art_test::mirrored(recoloured(original)));
  // A recolour changes the colours a lot, or the test below would prove nothing.
  EXPECT_GT(art_test::distance(art_test::colourHistogram(original), art_test::colourHistogram(recoloured(original))),
            0.8);
  EXPECT_GT(art_test::structureLikeness(a, recolour), kMaxStructure);
  EXPECT_GT(art_test::structureLikeness(a, recolour), 0.95);
  EXPECT_GT(art_test::outlineOverlap(a, mirror), kMaxOverlap);
  EXPECT_GT(art_test::structureLikeness(a, mirror), kMaxStructure);
  EXPECT_GT(art_test::structureLikeness(a, both), kMaxStructure);
  const QImage alone = art_test::creatureAlone(GetParam());
  const art_test::AlignedStructure own = art_test::alignedStructure(alone);
  EXPECT_GT(art_test::alignedLikeness(own, art_test::alignedStructure(recoloured(alone))), 0.95);
  EXPECT_GT(art_test::alignedLikeness(own, art_test::alignedStructure(art_test::mirrored(recoloured(alone)))), 0.95);
}

// A four-legged walker, a cloud, a bird, a snail and a plant.
INSTANTIATE_TEST_SUITE_P(Pictures, KnownTwins, ::testing::Values(56, 67, 58, 21, 44));

}  // namespace
