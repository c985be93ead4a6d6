// Each stage of a line is its own creature, not one drawing made larger:
// every stage against the next (and branches of one stage against each
// other), each drawn alone, are at most kMaxGrowthLikeness (0.85) alike by
// the aligned structure, which is blind to size, place, colour and facing.
// In the pictures this limit was set on, 21 of the 30 pairs of stages that
// fresh readers named as one drawing made larger measured 0.86 to 0.97;
// the other nine, which differ more in props and markings than in body,
// 0.67 to 0.84, so the readers stay their judge. docs/pictures.md lists
// every line; `picture_measures lines` prints today's.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "catalogue/catalogue.h"
#include "picture_signature.h"

namespace {

// The creature as it is and the same drawing made smaller in the frame and
// moved: a stage drawn so is found, whatever the creature.
TEST(PictureGrowth, ADrawingMadeLargerIsFound) {
  for (int number : {7, 52, 104, 144}) {
    SCOPED_TRACE("entry " + std::to_string(number));
    const QImage grown = art_test::creatureAlone(number);
    QImage young(grown.size(), QImage::Format_RGB32);
    young.fill(Qt::white);
    {
      QPainter p(&young);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QRectF(30, 50, grown.width() * 0.7, grown.height() * 0.7), grown);
    }
    EXPECT_GT(art_test::alignedLikeness(art_test::alignedStructure(grown), art_test::alignedStructure(young)),
              art_test::kMaxGrowthLikeness);
  }
}

// Over every line of the catalogue as drawn.
TEST(PictureGrowth, EachStageIsItsOwnDrawing) {
  std::vector<art_test::AlignedStructure> alone;
  for (const catalogue::CatalogueEntry& e : catalogue::Catalogue::entries())
    alone.push_back(art_test::alignedStructure(art_test::creatureAlone(e.number)));
  for (const art_test::StagePair& pair : art_test::stagePairs()) {
    const double likeness = art_test::alignedLikeness(alone[static_cast<std::size_t>(pair.a - 1)],
                                                      alone[static_cast<std::size_t>(pair.b - 1)]);
    EXPECT_LE(likeness, art_test::kMaxGrowthLikeness)
        << "entries " << pair.a << " and " << pair.b << " are one drawing made larger: " << likeness;
  }
}

}  // namespace
