// Every entry of the compiled catalogue against the field rules, and the
// counts, extremes and uniqueness that hold across the whole table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"

namespace catalogue {
namespace {

std::string who(const CatalogueEntry& e) {
  return "entry " + std::to_string(e.number) + " (" + std::string(e.name) + ")";
}

TEST(CatalogueTable, Holds151EntriesInNumberOrder) {
  const auto all = Catalogue::entries();
  ASSERT_EQ(all.size(), 151u);
  for (std::size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ(all[i].number, static_cast<int>(i) + 1) << who(all[i]) << ": number is not its position " << i + 1;
  EXPECT_EQ(&Catalogue::entry(1), &all[0]);
  EXPECT_EQ(&Catalogue::entry(151), &all[150]);
  EXPECT_THROW(Catalogue::entry(0), std::out_of_range);
  EXPECT_THROW(Catalogue::entry(152), std::out_of_range);
}

TEST(CatalogueTable, HalvesSplitAfter75) {
  const auto first = Catalogue::firstHalf();
  const auto second = Catalogue::secondHalf();
  ASSERT_EQ(first.size(), 75u);
  ASSERT_EQ(second.size(), 76u);
  EXPECT_EQ(first.front().number, 1);
  EXPECT_EQ(first.back().number, 75);
  EXPECT_EQ(second.front().number, 76);
  EXPECT_EQ(second.back().number, 151);
}

TEST(CatalogueTable, NamesAreTheListItemsInNumberOrder) {
  const auto names = Catalogue::names();
  ASSERT_EQ(names.size(), 151u);
  for (int n = 1; n <= 151; ++n) EXPECT_EQ(names[n - 1], Catalogue::entry(n).name) << "list item " << n - 1;
}

TEST(CatalogueTable, PictureNamesArePaddedNumbers) {
  const std::pair<int, const char*> expected[] = {{1, "Data\\001.jpg"},   {9, "Data\\009.jpg"},
                                                  {75, "Data\\075.jpg"},  {76, "Data\\076.jpg"},
                                                  {100, "Data\\100.jpg"}, {151, "Data\\151.jpg"}};
  for (const auto& [number, picture] : expected) {
    EXPECT_EQ(pictureFileName(number), picture);
    EXPECT_EQ(Catalogue::entry(number).picture(), picture);
  }
  std::set<std::string> seen;
  for (const CatalogueEntry& e : Catalogue::entries())
    EXPECT_TRUE(seen.insert(e.picture()).second) << who(e) << ": picture repeats";
}

TEST(CatalogueFields, EveryEntryFollowsTheFieldRules) {
  for (const CatalogueEntry& e : Catalogue::entries()) {
    const std::pair<const char*, std::string> checks[] = {
        {"name", rules::checkName(e.name)},
        {"kind", rules::checkKind(e.kind)},
        {"height", rules::checkHeight(e.height)},
        {"weight", rules::checkWeight(e.weight)},
        {"description", rules::checkDescription(e.description)},
        {"type", rules::checkType(e.type)},
        {"attacks", rules::checkAttacks(e.attacks)},
        {"evolution", rules::checkEvolution(e.evolution)},
    };
    for (const auto& [field, problem] : checks) EXPECT_EQ(problem, "") << who(e) << ", " << field;
  }
}

TEST(CatalogueNames, AreUniqueEvenIgnoringCase) {
  std::map<std::string, int> byUpper;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    const auto [it, fresh] = byUpper.emplace(rules::upper(e.name), e.number);
    EXPECT_TRUE(fresh) << who(e) << ": name differs only in case from entry " << it->second;
  }
}

TEST(CatalogueNames, HaveTheAgreedShapes) {
  std::size_t longest = 0;
  int lettersOnly = 0, innerCapital = 0;
  std::map<char, int> punctuation;
  std::map<std::string, std::vector<int>> bySuffixStem;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    longest = std::max(longest, e.name.size());
    if (std::all_of(e.name.begin(), e.name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
      ++lettersOnly;
    if (std::any_of(e.name.begin() + 1, e.name.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) ++innerCapital;
    for (char c : {' ', '(', '\'', '.'})
      if (e.name.find(c) != std::string_view::npos) ++punctuation[c];
    if (e.name.ends_with(")")) {
      const std::size_t open = e.name.rfind(" (");
      if (open != std::string_view::npos) bySuffixStem[std::string(e.name.substr(0, open))].push_back(e.number);
    }
  }
  EXPECT_EQ(longest, 16u) << "the longest name";
  EXPECT_GT(lettersOnly, 151 / 2) << "most names are letters only";
  EXPECT_GE(innerCapital, 1) << "a name with a capital after its first letter";
  for (char c : {' ', '(', '\'', '.'}) EXPECT_GE(punctuation[c], 1) << "a name holding '" << c << "'";
  int pairs = 0;
  for (const auto& [stem, numbers] : bySuffixStem) {
    EXPECT_LE(numbers.size(), 2u) << stem << ": more than two suffixed forms";
    if (numbers.size() == 2) ++pairs;
  }
  for (const CatalogueEntry& e : Catalogue::entries())
    EXPECT_EQ(bySuffixStem.count(std::string(e.name)), 0u) << who(e) << ": another name is this one plus a suffix";
  EXPECT_EQ(pairs, 1) << "names that differ only in a parenthesised suffix";
}

TEST(CatalogueMeasures, ExtremesOccurOnce) {
  int lightest = 0, heaviest = 0, minFeet = 99, maxFeet = 0;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    if (!rules::checkWeight(e.weight).empty() || !rules::checkHeight(e.height).empty())
      continue;  // reported by the field rules
    const int tenths = rules::weightTenths(e.weight);
    lightest += tenths == 2;
    heaviest += tenths == 10140;
    const int feet = rules::heightInches(e.height) / 12;
    minFeet = std::min(minFeet, feet);
    maxFeet = std::max(maxFeet, feet);
  }
  EXPECT_EQ(lightest, 1) << "entries weighing 0.2 lb";
  EXPECT_EQ(heaviest, 1) << "entries weighing 1014.0 lb";
  EXPECT_EQ(minFeet, 0) << "the shortest height's feet";
  EXPECT_EQ(maxFeet, 28) << "the tallest height's feet";
}

TEST(CatalogueDescriptions, ExactlyFiveHoldOneCr) {
  std::vector<int> withCr;
  for (const CatalogueEntry& e : Catalogue::entries())
    if (e.description.find('\r') != std::string_view::npos) withCr.push_back(e.number);
  EXPECT_EQ(withCr.size(), 5u) << testing::PrintToString(withCr);
}

TEST(CatalogueAttacks, LevelsAndLengthsSpanTheAgreedRange) {
  int minLevel = 99, maxLevel = 0, blankLed = 0;
  std::size_t longest = 0;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    for (std::string_view line : e.attacks) {
      longest = std::max(longest, line.size());
      blankLed += line.starts_with(' ');
      if (const int level = rules::attackLevel(line); level > 0) {
        minLevel = std::min(minLevel, level);
        maxLevel = std::max(maxLevel, level);
      }
    }
  }
  EXPECT_EQ(minLevel, 5);
  EXPECT_EQ(maxLevel, 81);
  EXPECT_EQ(longest, 20u) << "the longest attack line";
  EXPECT_GE(blankLed, 1) << "a later attack line led by a blank";
}

TEST(CatalogueFields, NoneIsEmpty) {
  for (const CatalogueEntry& e : Catalogue::entries()) {
    EXPECT_FALSE(e.kind.empty()) << who(e) << ": empty kind";
    EXPECT_FALSE(e.type.empty()) << who(e) << ": empty type";
    EXPECT_FALSE(e.evolution.empty()) << who(e) << ": empty evolution";
  }
}

}  // namespace
}  // namespace catalogue
