// Type motifs: a creature shows the decorations of its own types and of no
// other. Each picture is rendered with a log of the motifs it drew.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "creature_design.h"
#include "creature_renderer.h"
#include "motifs.h"
#include "pictures.h"

namespace {

using artgen::Motif;

std::string names(const std::set<Motif>& motifs) {
  std::string out;
  for (Motif m : motifs) out += std::string(out.empty() ? "" : ", ") + std::string(artgen::motifName(m));
  return out.empty() ? "none" : out;
}

TEST(TypeMotifs, EachPictureDrawsTheMotifsOfItsOwnTypesOnly) {
  for (const catalogue::CatalogueEntry& e : catalogue::Catalogue::entries()) {
    SCOPED_TRACE(std::to_string(e.number) + " " + std::string(e.kind) + ", " + std::string(e.type));
    artgen::Design d = artgen::designFor(e.number);
    std::set<Motif> drawn;
    d.motifsDrawn = &drawn;
    artgen::renderCreature(d, QSize(artgen::kPictureWidth, artgen::kPictureHeight), artgen::Backdrop::White);
    std::set<Motif> own;
    const std::string_view type = e.type;
    const std::size_t slash = type.find('/');
    own.insert(artgen::motifOf(catalogue::typeNumber(type.substr(0, slash))));
    if (slash != std::string_view::npos) own.insert(artgen::motifOf(catalogue::typeNumber(type.substr(slash + 1))));
    // Nothing foreign, and every own type shown.
    EXPECT_EQ(drawn, own) << "drew " << names(drawn) << ", its types give " << names(own);
  }
}

TEST(TypeMotifs, AMotifIsDrawnOnlyForAnOwnType) {
  artgen::Design d = artgen::designFor(7);  // a Tide otter
  ASSERT_EQ(d.type1, catalogue::typeNumber("Tide"));
  ASSERT_EQ(d.type2, 0);
  struct Case {
    Motif motif;
    bool drawn;
  };
  const Case cases[] = {{Motif::Water, true}, {Motif::Flame, false}, {Motif::Leaf, false}, {Motif::Spark, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(artgen::motifName(c.motif)));
    QImage blank(64, 64, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage img = blank;
    std::set<Motif> drawn;
    d.motifsDrawn = &drawn;
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      artgen::drawMotif(p, d, c.motif, QPointF(32, 50), 30);
    }
    EXPECT_EQ(img != blank, c.drawn) << "pixels";
    EXPECT_EQ(drawn.count(c.motif) == 1, c.drawn) << "log";
  }
}

}  // namespace
