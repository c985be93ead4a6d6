#include "selection/name_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using selection::capitalised;
using selection::matchesName;

TEST(Capitalised, UpperCasesOnlyAnAsciiLowerCaseFirstLetter) {
  struct Row {
    const char* name;
    std::string typed;
    std::string expected;
  };
  const Row rows[] = {
      {"empty", "", ""},
      {"one lower-case letter", "q", "Q"},
      {"one capital", "Q", "Q"},
      {"first letter lower", "brambletoad", "Brambletoad"},
      {"only the first letter changes", "bRAMBLE toad", "BRAMBLE toad"},
      {"already capital, rest lower stays", "Brambletoad", "Brambletoad"},
      {"blank first", " brambletoad", " brambletoad"},
      {"digit first", "7abc", "7abc"},
      {"a and z are the edges", "zeta", "Zeta"},
      {"backquote just before a", "`x", "`x"},
      {"brace just after z", "{x", "{x"},
      {"non-ASCII first letter untouched", "\xC3\xA9lan", "\xC3\xA9lan"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(capitalised(row.typed), row.expected) << row.name;
  }
}

TEST(MatchesName, ExactOrWithOnlyTheFirstLetterLowered) {
  struct Row {
    const char* name;
    std::string item;
    std::string typed;
    bool expected;
  };
  const Row rows[] = {
      {"exact", "Brambletoad", "Brambletoad", true},
      {"first letter lower", "Brambletoad", "brambletoad", true},
      {"all capitals", "Brambletoad", "BRAMBLETOAD", false},
      {"all lower but one", "Brambletoad", "bRambletoad", false},
      {"blank before", "Brambletoad", " Brambletoad", false},
      {"blank after", "Brambletoad", "Brambletoad ", false},
      {"prefix only", "Brambletoad", "Bramble", false},
      {"longer than the item", "Brambletoad", "Brambletoads", false},
      {"inner capital typed as capital", "DuoFlit", "duoFlit", true},
      {"inner capital typed lower", "DuoFlit", "duoflit", false},
      {"inner capital lower, first right", "DuoFlit", "Duoflit", false},
      {"lower-case item, typed exactly", "quill", "quill", true},
      {"lower-case item, typed capitalised", "quill", "Quill", false},
      {"empty typed text", "Brambletoad", "", false},
      {"empty typed text, empty item", "", "", false},
      {"typed has an embedded NUL", "Bramble", std::string("Bramble\0", 8), false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(matchesName(row.item, row.typed), row.expected) << row.name;
  }
}

}  // namespace
