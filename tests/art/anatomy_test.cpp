// The kind of an entry decides the animal or thing its picture shows: every
// kind of the catalogue is in the table, the longest match wins, and a kind
// that is missing is reported by its word instead of borrowing a shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anatomy.h"
#include "catalogue/catalogue.h"
#include "creature_design.h"

namespace {

using artgen::Anatomy;
using catalogue::Catalogue;

TEST(Anatomy, EveryEntryOfTheCatalogueHasOne) {
  for (const catalogue::CatalogueEntry& e : Catalogue::entries()) {
    SCOPED_TRACE(std::to_string(e.number) + " " + std::string(e.kind));
    EXPECT_TRUE(artgen::anatomyForKind(e.kind).has_value()) << "no anatomy for " << artgen::kindHeadWord(e.kind);
    EXPECT_NO_THROW(artgen::designFor(e.number));
  }
  EXPECT_TRUE(artgen::unmappedKinds().empty());
}

TEST(Anatomy, EntriesAreDrawnAsTheAnimalTheirKindNames) {
  struct Case {
    int number;
    Anatomy anatomy;
    artgen::BodyPlan plan;
  };
  using P = artgen::BodyPlan;
  // The entries whose pictures once contradicted their kind, and a few more.
  const Case cases[] = {
      {1, Anatomy::Newt, P::Quadruped},      {4, Anatomy::Shrew, P::Quadruped},  {29, Anatomy::Lizard, P::Quadruped},
      {80, Anatomy::Crab, P::Crustacean},    {109, Anatomy::Porcupine, P::Quadruped}, {121, Anatomy::Tortoise, P::Tortoise},
      {23, Anatomy::Toad, P::Toad},          {81, Anatomy::Bat, P::Bat},         {9, Anatomy::Seal, P::Seal},
      {14, Anatomy::Raptor, P::Bird},        {147, Anatomy::ToyKite, P::Bird},   {130, Anatomy::Shrimp, P::Crustacean},
      {84, Anatomy::Penguin, P::Bird},       {74, Anatomy::Hydra, P::Tentacled}, {102, Anatomy::Mantis, P::Insect},
      {148, Anatomy::Falcon, P::Bird},  // no longer the storm kite's body
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Catalogue::entry(c.number).kind));
    artgen::Design d = artgen::designFor(c.number);
    EXPECT_EQ(d.anatomy, c.anatomy) << "drawn as " << artgen::anatomyName(d.anatomy);
    EXPECT_EQ(d.plan, c.plan);
  }
}

TEST(Anatomy, TheLongestWholeWordEndingWins) {
  struct Case {
    const char* kind;
    std::optional<Anatomy> anatomy;
  };
  const Case cases[] = {
      {"Storm Kite", Anatomy::Raptor},   // a bird
      {"Tin Kite", Anatomy::ToyKite},    // a toy, by the longer entry
      {"Prawn Lord", Anatomy::Shrimp},   // the title needs its animal
      {"Lord", std::nullopt},            // and means nothing alone
      {"SEED NEWT", Anatomy::Newt},      // case does not matter
      {"Owlet", Anatomy::Owl},
      {"Cowl", std::nullopt},            // "owl" inside another word is no owl
      {"Newts", std::nullopt},           // nor is a plural the table lacks
      {"Glass Wombat", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(artgen::anatomyForKind(c.kind), c.anatomy);
  }
}

TEST(Anatomy, AnUnmappedKindIsReportedByItsWord) {
  static constexpr std::string_view kNoAttacks[] = {"Nip"};
  const catalogue::CatalogueEntry entries[] = {
      {7, "Brinnet", "Rill Otter", "1' 04''", "8.0 lb", "", "Tide", kNoAttacks, "None"},
      {200, "Woomble", "Glass Wombat", "1' 04''", "8.0 lb", "", "Tide", kNoAttacks, "None"},
  };
  const std::vector<std::string> missing = artgen::unmappedKinds(entries);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0], "entry 200 (\"Glass Wombat\"): wombat");
}

}  // namespace
