#include "selection/number_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <optional>
#include <string>

namespace {

using selection::leadingNumber;
using selection::NumberSearch;
using selection::readCatalogueNumber;
using selection::toInteger16;
using selection::wholeNumber;
using Outcome = NumberSearch::Outcome;

struct CatalogueRow {
  const char* name;
  std::string text;
  Outcome outcome;
  int position;  // checked only for Outcome::Position
};

const CatalogueRow kCatalogueRows[] = {
    {"first entry", "1", Outcome::Position, 0},
    {"last entry", "151", Outcome::Position, 150},
    {"one past the last", "152", Outcome::NotFound, 0},
    {"2.5: position 1.5 rounds up to even", "2.5", Outcome::Position, 2},
    {"3.5: position 2.5 rounds down to even", "3.5", Outcome::Position, 2},
    {"1.5: position 0.5 rounds down to even", "1.5", Outcome::Position, 0},
    {"0.5: position -0.5 rounds to 0", "0.5", Outcome::Position, 0},
    {"150.6 shows the last", "150.6", Outcome::Position, 150},
    {"151.4 is above the limit", "151.4", Outcome::NotFound, 0},
    {"just above 151", "151.000001", Outcome::NotFound, 0},
    {"blanks around", "   7  ", Outcome::Position, 6},
    {"empty", "", Outcome::NotANumber, 0},
    {"blanks only", "   ", Outcome::NotANumber, 0},
    {"digits then letters", "12abc", Outcome::NotANumber, 0},
    {"letters only", "abc", Outcome::NotANumber, 0},
    {"very large", "1e10", Outcome::NotFound, 0},
    {"plus sign", "+5", Outcome::Position, 4},
    {"minus sign", "-5", Outcome::NotFound, 0},
    {"two signs", "+-5", Outcome::NotANumber, 0},
    {"blank after the sign", "- 5", Outcome::NotANumber, 0},
    {"sign alone", "-", Outcome::NotANumber, 0},
    {"exponent", "1e2", Outcome::Position, 99},
    {"capital exponent with sign", "1.5E+1", Outcome::Position, 14},
    {"negative exponent", "25e-1", Outcome::Position, 2},
    {"exponent without digits", "1e", Outcome::NotANumber, 0},
    {"exponent sign without digits", "1e+", Outcome::NotANumber, 0},
    {"exponent alone", "e5", Outcome::NotANumber, 0},
    {"leading decimal point", ".5", Outcome::Position, 0},
    {"leading decimal point and exponent", ".5e1", Outcome::Position, 4},
    {"trailing decimal point", "5.", Outcome::Position, 4},
    {"decimal point alone", ".", Outcome::NotANumber, 0},
    {"two decimal points", "1.2.3", Outcome::NotANumber, 0},
    {"zero", "0", Outcome::NotFound, 0},
    {"just below one half", "0.4", Outcome::NotFound, 0},
    {"negative zero", "-0", Outcome::NotFound, 0},
    {"negative one half", "-0.5", Outcome::NotFound, 0},
    {"lowest position that fits 16 bits", "-32767", Outcome::NotFound, 0},
    {"rounds back into 16 bits", "-32767.5", Outcome::NotFound, 0},
    {"position -32769 overflows", "-32768", Outcome::NotANumber, 0},
    {"rounds out of 16 bits", "-32768.4", Outcome::NotANumber, 0},
    {"far below 16 bits", "-40000", Outcome::NotANumber, 0},
    {"too large for a double", "1e400", Outcome::NotANumber, 0},
    {"too large negative", "-1e400", Outcome::NotANumber, 0},
    {"too small for a double reads as 0", "1e-400", Outcome::NotFound, 0},
    {"comma as decimal mark", "1,5", Outcome::NotANumber, 0},
    {"blank inside", "1 5", Outcome::NotANumber, 0},
    {"tab before", "\t5", Outcome::NotANumber, 0},
    {"line feed after", "5\n", Outcome::NotANumber, 0},
    {"hexadecimal", "0x1A", Outcome::NotANumber, 0},
    {"infinity", "inf", Outcome::NotANumber, 0},
    {"infinity spelt out", "-Infinity", Outcome::NotANumber, 0},
    {"not a number", "nan", Outcome::NotANumber, 0},
    {"Arabic-Indic five", "\xD9\xA5", Outcome::NotANumber, 0},
    {"full-width five", "\xEF\xBC\x95", Outcome::NotANumber, 0},
    {"NUL after the digits", std::string("5\0", 2), Outcome::NotANumber, 0},
};

void expectRow(const CatalogueRow& row) {
  const NumberSearch got = readCatalogueNumber(row.text);
  EXPECT_EQ(got.outcome, row.outcome) << row.name << " [" << row.text << "]";
  if (row.outcome == Outcome::Position && got.outcome == Outcome::Position) {
    EXPECT_EQ(got.position, row.position) << row.name << " [" << row.text << "]";
  }
}

TEST(ReadCatalogueNumber, Table) {
  for (const CatalogueRow& row : kCatalogueRows) expectRow(row);
}

TEST(ReadCatalogueNumber, LimitFollowsTheItemCount) {
  EXPECT_EQ(readCatalogueNumber("10", 10).outcome, Outcome::Position);
  EXPECT_EQ(readCatalogueNumber("9.6", 10).position, 9);
  EXPECT_EQ(readCatalogueNumber("10.4", 10).outcome, Outcome::NotFound);
  EXPECT_EQ(readCatalogueNumber("10.6", 10).outcome, Outcome::NotFound);
  EXPECT_EQ(readCatalogueNumber("1", 0).outcome, Outcome::NotFound);
}

// A de_DE or fr_FR locale writes 2,5; the reader must still read 2.5 and
// refuse 2,5, whatever the C and C++ locales are.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    savedC_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        std::locale::global(std::locale(name));
        active_ = name;
        break;
      }
    }
    if (active_.empty()) {
      GTEST_SKIP() << "no locale with a comma decimal mark is installed "
                      "(scripts/install-deps installs locales-all)";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << active_;
  }
  void TearDown() override {
    std::setlocale(LC_ALL, savedC_.c_str());
    std::locale::global(std::locale::classic());
  }

  std::string savedC_;
  std::string active_;
};

TEST_F(CommaLocale, ReadsTheFullStopOnly) {
  // Proof that the locale bites: the C library now stops at the full stop.
  EXPECT_EQ(std::strtod("2.5", nullptr), 2.0);

  for (const CatalogueRow& row : kCatalogueRows) expectRow(row);
  EXPECT_EQ(wholeNumber("2.5"), 2.5);
  EXPECT_EQ(wholeNumber("2,5"), std::nullopt);
  EXPECT_EQ(leadingNumber("2.5"), 2.5);
  EXPECT_EQ(leadingNumber("2,5"), 2.0);
}

TEST(WholeNumber, Values) {
  struct Row {
    const char* text;
    std::optional<double> expected;
  };
  const Row rows[] = {
      {"42", 42.0},
      {"  -3.25  ", -3.25},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"007", 7.0},
      {"1E3", 1000.0},
      {"2e-3", 0.002},
      {"1e-400", 0.0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.8e308", std::nullopt},
      {"0e999999999999999999999", 0.0},
      {"1 2", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(wholeNumber(row.text), row.expected) << "[" << row.text << "]";
  }
}

TEST(LeadingNumber, SkipsBlanksTabsAndLineFeedsAndStopsAtTheRest) {
  struct Row {
    const char* text;
    double expected;
  };
  const Row rows[] = {
      {"12abc", 12.0},
      {" 1 2 . 5 ", 12.5},
      {"\t\n3", 3.0},
      {"- \t4", -4.0},
      {"1 e 2", 100.0},
      {"1e", 1.0},
      {"1e+x", 1.0},
      {"2.5.7", 2.5},
      {"1,5", 1.0},
      {"0x10", 0.0},
      {"\r5", 0.0},
      {"abc", 0.0},
      {"", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {".e5", 0.0},
      {".25", 0.25},
      {"1e-400", 0.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(leadingNumber(row.text), row.expected) << "[" << row.text << "]";
  }
  EXPECT_EQ(leadingNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

TEST(ToInteger16, RoundsHalfToEvenAndRefusesOverflow) {
  struct Row {
    double value;
    std::optional<std::int16_t> expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.6, 3},
      {-2.6, -3},
      {2.4, 2},
      {0.49999999999999994, 0},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {-32769.0, std::nullopt},
      {1e300, std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(toInteger16(row.value), row.expected) << row.value;
  }
}

// Pasted texts a megabyte long are read in one pass and read right.
TEST(ReadCatalogueNumber, VeryLongTexts) {
  constexpr std::size_t kMega = 1 << 20;
  const std::string zeros(kMega, '0');
  const std::string blanks(kMega, ' ');
  const CatalogueRow rows[] = {
      {"leading zeros", zeros + "1.5", Outcome::Position, 0},
      {"leading zeros, 3.5", zeros + "3.5", Outcome::Position, 2},
      {"leading zeros, too small for a double", zeros + "1e-400", Outcome::NotFound, 0},
      {"long fraction", "42." + zeros + "1", Outcome::Position, 41},
      {"long mantissa, exponent brings it back", "1" + zeros + "e-1048574",
       Outcome::Position, 99},
      {"tiny mantissa, exponent brings it back", "0." + zeros + "1e1048579",
       Outcome::Position, 99},
      {"a megabyte of nines", std::string(kMega, '9'), Outcome::NotANumber, 0},
      {"a megabyte of blanks", blanks, Outcome::NotANumber, 0},
      {"blanks around", blanks + "7" + blanks, Outcome::Position, 6},
      {"long exponent", "1e" + zeros + "2", Outcome::Position, 99},
      {"huge exponent digits", "1e" + std::string(kMega, '9'), Outcome::NotANumber, 0},
      {"huge negative exponent", "5e-" + std::string(kMega, '9'), Outcome::NotFound, 0},
      {"letters at the end", zeros + "5x", Outcome::NotANumber, 0},
  };
  for (const CatalogueRow& row : rows) {
    const NumberSearch got = readCatalogueNumber(row.text);
    EXPECT_EQ(got.outcome, row.outcome) << row.name;
    if (row.outcome == Outcome::Position && got.outcome == Outcome::Position) {
      EXPECT_EQ(got.position, row.position) << row.name;
    }
  }
  const std::string spread = [&] {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += " \t\n";
    return s + "8" + std::string(100000, '\n') + ".5";
  }();
  EXPECT_EQ(leadingNumber(spread), 8.5);
}

}  // namespace
