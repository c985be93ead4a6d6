// Evolution families: the targets of every evolution text, the stages they
// make, and the edition groups that have to fall on whole families.

#include <gtest/gtest.h>

#include <map>

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"

namespace catalogue {
namespace {

std::string who(const CatalogueEntry& e) {
  return "entry " + std::to_string(e.number) + " (" + std::string(e.name) + ")";
}

const CatalogueEntry* findByUpperName(std::string_view upperName) {
  for (const CatalogueEntry& e : Catalogue::entries())
    if (rules::upper(e.name) == upperName) return &e;
  return nullptr;
}

TEST(Evolution, TargetsAreTheNextStageOfTheSameFamily) {
  for (const CatalogueEntry& e : Catalogue::entries()) {
    if (!rules::checkEvolution(e.evolution).empty()) continue;  // format test
    for (const std::string& target : rules::evolutionTargets(e.evolution)) {
      const CatalogueEntry* next = findByUpperName(target);
      if (next == nullptr) {
        ADD_FAILURE() << who(e) << ": evolves into unknown " << target;
        continue;
      }
      EXPECT_EQ(rules::upper(next->name), target) << who(e) << ": target keeps the name's punctuation";
      EXPECT_GT(next->number, e.number) << who(e) << ": evolves backwards";
      EXPECT_EQ(familyOf(next->number).first, familyOf(e.number).first)
          << who(e) << ": " << target << " is not in its family";
      EXPECT_EQ(stageOf(next->number), stageOf(e.number) + 1) << who(e) << ": " << target << " is not the next stage";
      EXPECT_GT(rules::heightInches(next->height), rules::heightInches(e.height))
          << who(e) << ": " << target << " is not taller";
      EXPECT_GT(rules::weightTenths(next->weight), rules::weightTenths(e.weight))
          << who(e) << ": " << target << " is not heavier";
    }
  }
}

TEST(Evolution, FamiliesAreConsecutiveWithStagesInOrder) {
  int number = 1;
  while (number <= Catalogue::kCount) {
    const Family f = familyOf(number);
    ASSERT_EQ(f.first, number) << "family starting at entry " << number;
    ASSERT_GE(f.size, 1);
    int maxStage = 0;
    for (int n = f.first; n < f.first + f.size; ++n) {
      const CatalogueEntry& e = Catalogue::entry(n);
      EXPECT_EQ(familyOf(n).first, f.first) << who(e) << ": family start";
      EXPECT_EQ(familyOf(n).size, f.size) << who(e) << ": family size";
      EXPECT_GE(stageOf(n), maxStage) << who(e) << ": stage out of order";
      maxStage = std::max(maxStage, stageOf(n));
    }
    EXPECT_EQ(stageOf(f.first), 1) << "entry " << f.first << ": family base";
    EXPECT_LE(maxStage, 3) << "family at entry " << f.first;
    for (int n = f.first; n < f.first + f.size; ++n) {
      const CatalogueEntry& e = Catalogue::entry(n);
      const bool last = stageOf(n) == maxStage;
      EXPECT_EQ(e.evolution == "None", last) << who(e) << ": \"None\" exactly for the family's last stage";
    }
    number = f.first + f.size;
  }
}

TEST(Evolution, EveryLaterStageHasExactlyOneParent) {
  std::map<std::string, int> parents;
  for (const CatalogueEntry& e : Catalogue::entries())
    for (const std::string& target : rules::evolutionTargets(e.evolution)) ++parents[target];
  for (const CatalogueEntry& e : Catalogue::entries())
    EXPECT_EQ(parents[rules::upper(e.name)], stageOf(e.number) > 1 ? 1 : 0) << who(e) << ": steps that evolve into it";
}

TEST(Evolution, OneBaseBranchesIntoThreeFormsThatFollowIt) {
  int branching = 0;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    const auto targets = rules::evolutionTargets(e.evolution);
    if (targets.size() != 3) continue;
    ++branching;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(targets[i], rules::upper(Catalogue::entry(e.number + 1 + i).name))
          << who(e) << ": step " << i + 1 << " is not the entry that follows";
  }
  EXPECT_GE(branching, 1);
}

TEST(Evolution, StepsUseLevelsTradesAndItems) {
  int byLevel = 0, byTrade = 0, byItem = 0;
  for (const CatalogueEntry& e : Catalogue::entries())
    for (std::string_view step : rules::evolutionSteps(e.evolution)) {
      const bool level = step.starts_with("LVL");
      const bool trade = step.starts_with("Trade-");
      byLevel += level;
      byTrade += trade;
      byItem += !level && !trade;
    }
  EXPECT_GE(byLevel, 1);
  EXPECT_GE(byTrade, 1);
  EXPECT_GE(byItem, 1);
}

// The edition groups, read from the catalogue. Its exclusive creatures and
// the one found in neither are whole families, or the check boxes would
// split a family between editions.
TEST(EditionGroups, FallOnWholeFamilies) {
  for (const CatalogueEntry& e : Catalogue::entries()) {
    const int first = familyOf(e.number).first;
    EXPECT_EQ(editionOf(e.number), editionOf(first)) << who(e) << ": not in the editions of its family's base";
  }
}

TEST(EditionGroups, HoldElevenElevenAndOne) {
  std::map<Edition, int> count;
  for (const CatalogueEntry& e : Catalogue::entries()) ++count[editionOf(e.number)];
  EXPECT_EQ(count[Edition::VeshOnly], 11);
  EXPECT_EQ(count[Edition::KarnOnly], 11);
  EXPECT_EQ(count[Edition::Neither], 1);
  EXPECT_EQ(count[Edition::Both], Catalogue::kCount - 23);
}

// A number outside the catalogue, 0 with nothing selected among them,
// falls in no group.
TEST(EditionGroups, NumbersOutsideTheCatalogueAreInBoth) {
  for (int number : {0, -1, 152, 32767, -32768}) EXPECT_EQ(editionOf(number), Edition::Both) << number;
}

TEST(EditionGroups, TheOneInNeitherIsOneOfAKind) {
  const CatalogueEntry* neither = nullptr;
  for (const CatalogueEntry& e : Catalogue::entries())
    if (editionOf(e.number) == Edition::Neither) neither = &e;
  ASSERT_NE(neither, nullptr);
  EXPECT_EQ(neither->number, Catalogue::kCount) << "the last entry is the one found in neither";
  EXPECT_EQ(familyOf(neither->number).size, 1);
  EXPECT_EQ(neither->evolution, "None");
  for (const CatalogueEntry& e : Catalogue::entries()) {
    if (&e == neither) continue;
    EXPECT_NE(e.kind, neither->kind) << who(e) << ": shares the kind of " << who(*neither);
    EXPECT_NE(e.type, neither->type) << who(e) << ": shares the type of " << who(*neither);
  }
}

}  // namespace
}  // namespace catalogue
