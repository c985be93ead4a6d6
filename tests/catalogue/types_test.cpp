// The fifteen element types, the type text of every entry, and the chart's
// grade table.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "catalogue/rules.h"

namespace catalogue {
namespace {

TEST(ElementTypes, AreFifteenCapitalisedWordsInChartOrder) {
  const auto types = elementTypes();
  ASSERT_EQ(types.size(), 15u);
  std::set<std::string_view> names;
  std::set<std::tuple<int, int, int>> colors;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const ElementType& t = types[i];
    EXPECT_EQ(t.number, static_cast<int>(i) + 1) << t.name;
    EXPECT_GE(t.name.size(), 3u) << t.name;
    EXPECT_LE(t.name.size(), 8u) << t.name;
    EXPECT_TRUE(t.name[0] >= 'A' && t.name[0] <= 'Z') << t.name;
    for (char c : t.name.substr(1)) EXPECT_TRUE(c >= 'a' && c <= 'z') << t.name << ": not one word";
    EXPECT_TRUE(names.insert(t.name).second) << t.name << ": repeated";
    EXPECT_TRUE(colors.insert({t.color.r, t.color.g, t.color.b}).second)
        << t.name << ": colour shared with another type";
    EXPECT_EQ(typeNumber(t.name), t.number) << t.name;
    EXPECT_EQ(&elementType(t.number), &t) << t.name;
  }
  EXPECT_EQ(typeNumber("cinder"), 0) << "names match case and all";
  EXPECT_EQ(typeNumber(""), 0);
  EXPECT_THROW(elementType(0), std::out_of_range);
  EXPECT_THROW(elementType(16), std::out_of_range);
}

TEST(ElementTypes, EachIsUsedBySeveralCreatures) {
  std::map<int, int> uses;
  for (const CatalogueEntry& e : Catalogue::entries())
    for (std::string_view name : rules::typeNames(e.type)) ++uses[typeNumber(name)];
  for (const ElementType& t : elementTypes()) EXPECT_GE(uses[t.number], 4) << t.name << ": creatures of this type";
}

TEST(Grades, TableIsFifteenByFifteenWithTheKeysExample) {
  EXPECT_EQ(grade(3, 2), Grade::Great) << "type 3 against type 2";
  EXPECT_THROW(grade(0, 1), std::out_of_range);
  EXPECT_THROW(grade(1, 16), std::out_of_range);
  EXPECT_EQ(gradeName(Grade::Great), "great");
  EXPECT_EQ(gradeName(Grade::Good), "good");
  EXPECT_EQ(gradeName(Grade::Poor), "poor");
  EXPECT_EQ(gradeName(Grade::Bad), "bad");
}

TEST(Grades, MakeACoherentDesign) {
  std::map<Grade, int> count;
  bool symmetric = true;
  for (int a = 1; a <= kTypeCount; ++a) {
    int strengths = 0, limits = 0, weaknesses = 0, resists = 0;
    for (int d = 1; d <= kTypeCount; ++d) {
      ++count[grade(a, d)];
      symmetric = symmetric && grade(a, d) == grade(d, a);
      strengths += grade(a, d) == Grade::Great;
      limits += grade(a, d) == Grade::Poor || grade(a, d) == Grade::Bad;
      weaknesses += grade(d, a) == Grade::Great;
      resists += grade(d, a) == Grade::Poor || grade(d, a) == Grade::Bad;
    }
    const std::string_view name = elementType(a).name;
    EXPECT_GE(strengths, 1) << name << ": great against nothing";
    EXPECT_GE(limits, 1) << name << ": poor or bad against nothing";
    EXPECT_GE(weaknesses, 1) << name << ": nothing is great against it";
    EXPECT_GE(resists, 1) << name << ": it resists nothing";
  }
  EXPECT_FALSE(symmetric);
  EXPECT_GT(count[Grade::Good], kTypeCount * kTypeCount / 2) << "most cells good";
  for (Grade g : {Grade::Great, Grade::Poor, Grade::Bad}) EXPECT_GE(count[g], 1) << gradeName(g) << " is used";
}

}  // namespace
}  // namespace catalogue
