// The field rules must reject what they are there to catch; otherwise the
// content checks that use them would pass on anything.

#include "catalogue/rules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace catalogue::rules {
namespace {

struct FieldCase {
  const char* label;
  std::function<std::string(std::string_view)> rule;
  std::string_view text;
  bool valid;
};

// Descriptions at and around the length limits.
constexpr std::string_view kD83 =
    "It hums a low note through the reeds at dusk.  Frogs fall silent when "
    "they hear it.";
constexpr std::string_view kD104 =
    "It hums a low note through the reeds at night.  Frogs fall silent when "
    "they hear it, and so do the owls.";
static_assert(kD83.size() == 83 && kD104.size() == 104);

class FieldRuleTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldRuleTest, AcceptsOrRejects) {
  const FieldCase& c = GetParam();
  const std::string problem = c.rule(c.text);
  if (c.valid)
    EXPECT_EQ(problem, "") << c.label << ": \"" << c.text << "\"";
  else
    EXPECT_NE(problem, "") << c.label << ": \"" << c.text << "\"";
}

const FieldCase kFieldCases[] = {
    {"name, plain", checkName, "Tendrel", true},
    {"name, blank and parentheses", checkName, "Pellick (Dune)", true},
    {"name, apostrophe and period", checkName, "O'Brisk St.Vane", true},
    {"name, 16 long", checkName, "Abcdefghijklmnop", true},
    {"name, 17 long", checkName, "Abcdefghijklmnopq", false},
    {"name, 2 long", checkName, "Ab", false},
    {"name, lower-case start", checkName, "tendrel", false},
    {"name, digit", checkName, "Tendrel2", false},
    {"name, unclosed parenthesis", checkName, "Pellick (Dune", false},
    {"name, trailing blank", checkName, "Tendrel ", false},
    {"kind, one word", checkKind, "Wolverine", true},
    {"kind, two words of 10", checkKind, "Grove Newt", true},
    {"kind, 11 long", checkKind, "Brook Otter", false},
    {"kind, three words", checkKind, "A Big Cat", false},
    {"kind, lower-case word", checkKind, "Seed newt", false},
    {"kind, empty", checkKind, "", false},
    {"height, zero feet", checkHeight, "0'03''", true},
    {"height, 28 feet", checkHeight, "28'11''", true},
    {"height, 29 feet", checkHeight, "29'00''", false},
    {"height, one-digit inches", checkHeight, "5'3''", false},
    {"height, 12 inches", checkHeight, "5'12''", false},
    {"height, leading zero feet", checkHeight, "05'03''", false},
    {"height, double quote", checkHeight, "5'03\"", false},
    {"weight, lightest", checkWeight, "0.2 lb", true},
    {"weight, heaviest", checkWeight, "1014.0 lb", true},
    {"weight, too light", checkWeight, "0.1 lb", false},
    {"weight, too heavy", checkWeight, "1014.1 lb", false},
    {"weight, two decimals", checkWeight, "12.50 lb", false},
    {"weight, no decimal", checkWeight, "12 lb", false},
    {"weight, leading zero", checkWeight, "012.5 lb", false},
    {"weight, unit", checkWeight, "12.5 kg", false},
    {"description, 83 long", checkDescription, kD83, true},
    {"description, 104 long", checkDescription, kD104, true},
    {"description, CR for the first blank", checkDescription,
     "It hums a low note through the reeds at dusk.\r Frogs fall silent when "
     "they hear it.",
     true},
    {"description, 82 long", checkDescription,
     "It hums a low note through the reeds at dusk.  Frogs fall silent when "
     "they see it.",
     false},
    {"description, 105 long", checkDescription,
     "It hums a low note through the reeds at night.  Frogs fall silent when "
     "they hear it, and the owls do too.",
     false},
    {"description, one blank between sentences", checkDescription,
     "It hums a low note through the reeds at night. Frogs fall silent when "
     "they hear it.",
     false},
    {"description, CR for the second blank", checkDescription,
     "It hums a low note through the reeds at dusk. \rFrogs fall silent when "
     "they hear it.",
     false},
    {"description, no final period", checkDescription,
     "It hums a low note through the reeds at dusk.  Frogs fall silent when "
     "they hear it!",
     false},
    {"description, two CRs", checkDescription,
     "It hums a low note.\r It hums through the reeds at night.\r Frogs fall "
     "silent when they hear.",
     false},
    {"description, four sentences", checkDescription,
     "It hums a low note.  It hums at night.  It hums in the reeds.  Frogs "
     "fall silent when they hear.",
     false},
    {"type, one", checkType, "Bramble", true},
    {"type, two", checkType, "Bramble/Loam", true},
    {"type, unknown", checkType, "Plasma", false},
    {"type, blank around slash", checkType, "Bramble / Loam", false},
    {"type, repeated", checkType, "Loam/Loam", false},
    {"type, three", checkType, "Tide/Rime/Loam", false},
    {"evolution, none", checkEvolution, "None", true},
    {"evolution, level", checkEvolution, "LVL16-TENDRASK", true},
    {"evolution, trade", checkEvolution, "Trade-SOMNIVAR", true},
    {"evolution, item of two words", checkEvolution, "Flue Brick-SOOTREVEL", true},
    {"evolution, three steps", checkEvolution, "Kiln Ash-GLINTEMBER / Brine Pearl-GLINTMERE / Dusk Lantern-GLINTSHADE",
     true},
    {"evolution, level with leading zero", checkEvolution, "LVL07-TENDRASK", false},
    {"evolution, target not in capitals", checkEvolution, "LVL16-Tendrask", false},
    {"evolution, steps without blanks", checkEvolution, "Trade-SOMNIVAR/Trade-SOMNOLAN", false},
    {"evolution, item of three words", checkEvolution, "Old Flue Brick-SOOTREVEL", false},
    {"evolution, four steps", checkEvolution, "Trade-A / Trade-B / Trade-C / Trade-D", false},
};

INSTANTIATE_TEST_SUITE_P(Fields, FieldRuleTest, testing::ValuesIn(kFieldCases));

struct AttackCase {
  const char* label;
  std::vector<std::string_view> lines;
  bool valid;
};

TEST(AttackRules, AcceptsOrRejects) {
  const AttackCase cases[] = {
      {"plain, then ascending levels", {"Jab", "LVL05 Gust", "LVL81 Halo"}, true},
      {"only level lines", {"LVL07 Jab", "LVL12 Thump"}, true},
      {"later line led by a blank", {"Jab", " LVL12 Thump"}, true},
      {"exactly 20 characters", {"LVL40 Kiln Stampedes"}, true},
      {"ten lines", {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1", "I1", "J1"}, true},
      {"no lines", {}, false},
      {"eleven lines", {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1", "I1", "J1", "K1"}, false},
      {"first line led by a blank", {" Jab"}, false},
      {"two leading blanks", {"Jab", "  LVL12 Thump"}, false},
      {"21 characters", {"LVL40 Kiln Stampedess"}, false},
      {"level of one digit", {"LVL5 Gust"}, false},
      {"level below 05", {"LVL04 Gust"}, false},
      {"level above 81", {"LVL82 Gust"}, false},
      {"levels descending", {"LVL12 Thump", "LVL07 Jab"}, false},
      {"plain after level", {"LVL07 Jab", "Thump"}, false},
      {"no blank after level", {"LVL07Jab"}, false},
  };
  for (const AttackCase& c : cases) {
    const std::string problem = checkAttacks(c.lines);
    EXPECT_EQ(problem.empty(), c.valid) << c.label << ": " << problem;
  }
}

TEST(ParsedValues, ComeFromTheText) {
  EXPECT_EQ(heightInches("0'03''"), 3);
  EXPECT_EQ(heightInches("28'11''"), 28 * 12 + 11);
  EXPECT_EQ(weightTenths("0.2 lb"), 2);
  EXPECT_EQ(weightTenths("1014.0 lb"), 10140);
  EXPECT_EQ(attackLevel(" LVL12 Thump"), 12);
  EXPECT_EQ(attackLevel("Thump"), 0);
  EXPECT_EQ(evolutionTargets("None"), std::vector<std::string>{});
  EXPECT_EQ(evolutionTargets("Kiln Ash-A B / Trade-C (D) / LVL9-E'F"),
            (std::vector<std::string>{"A B", "C (D)", "E'F"}));
  EXPECT_EQ(upper("Pellick (Dune) O'x"), "PELLICK (DUNE) O'X");
}

}  // namespace
}  // namespace catalogue::rules
