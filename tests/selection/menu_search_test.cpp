// The menu search: a name typed into the input box selects and shows the
// entry it names, typed as listed or with only its first letter in lower case.

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include "support/window_fixture.h"

namespace windows_test {
namespace {

using SearchWindowTest = WindowTest;

constexpr const char* kPrompt =
    "Enter the name of the Quorrel you would like to search for.  Don't forget to check the spelling.";
constexpr int kPreselected = 42;

// The first listed name with a capital after a lower-case letter, such as a
// clan prefix.
int nameWithInnerCapital() {
  for (const auto& entry : catalogue::Catalogue::entries()) {
    const std::string_view name = entry.name;
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (std::islower(static_cast<unsigned char>(name[i - 1])) && std::isupper(static_cast<unsigned char>(name[i]))) {
        return entry.number;
      }
    }
  }
  return 0;
}

enum class Typed { Exact, FirstLower, AllCapitals, BlankBefore, BlankAfter, InnerLower };

std::string typedForm(std::string name, Typed how) {
  switch (how) {
    case Typed::Exact:
      return name;
    case Typed::FirstLower:
      name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
      return name;
    case Typed::AllCapitals:
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return name;
    case Typed::BlankBefore:
      return " " + name;
    case Typed::BlankAfter:
      return name + " ";
    case Typed::InnerLower:
      for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
      return name;
  }
  return name;
}

constexpr int kInnerCapital = -1;  // resolved to nameWithInnerCapital()

struct MenuRow {
  const char* name;
  int number;
  Typed how;
  bool found;
};

const MenuRow kMenuRows[] = {
    {"exact_first_half", 12, Typed::Exact, true},
    {"exact_second_half", 140, Typed::Exact, true},
    {"first_letter_lower_case", 12, Typed::FirstLower, true},
    {"first_letter_lower_case_second_half", 140, Typed::FirstLower, true},
    {"all_capitals", 12, Typed::AllCapitals, false},
    {"blank_before", 12, Typed::BlankBefore, false},
    {"blank_after", 140, Typed::BlankAfter, false},
    {"inner_capital_as_listed", kInnerCapital, Typed::Exact, true},
    {"inner_capital_with_first_lower", kInnerCapital, Typed::FirstLower, true},
    {"inner_capital_typed_lower", kInnerCapital, Typed::InnerLower, false},
};

void PrintTo(const MenuRow& row, std::ostream* os) { *os << row.name; }

class MenuSearch : public WindowTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MenuSearch, FindsOnlyTheListedSpelling) {
  const MenuRow& row = GetParam();
  const int number = row.number == kInnerCapital ? nameWithInnerCapital() : row.number;
  ASSERT_GT(number, 0) << "the catalogue has no name with a capital inside it";
  const std::string answer = typedForm(nameOf(number), row.how);
  if (!row.found) {
    ASSERT_NE(answer, nameOf(number)) << "the variant must differ from the listed name";
  }

  select(kPreselected);
  const Shown before = shown();
  dialogs.inputAnswers = {answer};
  chooseMenu(form, "MNUSearch");

  ASSERT_EQ(dialogs.calls.size(), row.found ? 1u : 2u);
  EXPECT_EQ(dialogs.calls[0].kind, testing_support::DialogCall::Kind::Input);
  EXPECT_EQ(dialogs.calls[0].prompt, kPrompt);
  EXPECT_EQ(dialogs.calls[0].title, "Quorrel Search");
  if (row.found) {
    EXPECT_EQ(shown(), shownAfterListClick(number)) << "typed \"" << answer << "\"";
    EXPECT_EQ(form.LBLName.caption(), "Name - " + nameOf(number));
    EXPECT_EQ(form.LBLNum.caption(), "# " + std::to_string(number));
    EXPECT_EQ(shown().picture, number);
  } else {
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound}) << "typed \"" << answer << "\"";
    EXPECT_EQ(shown(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuSearch, ::testing::ValuesIn(kMenuRows),
                         [](const ::testing::TestParamInfo<MenuRow>& info) { return std::string(info.param.name); });

// Cancel gives the empty answer; neither it nor OK on an empty box finds
// anything, and the entry shown before stays.
TEST_F(SearchWindowTest, MenuSearchCancelAndEmptyAnswerFindNothing) {
  select(7);
  const Shown before = shown();
  for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    SCOPED_TRACE(answer ? "OK on empty" : "Cancel");
    dialogs.calls.clear();
    dialogs.inputAnswers = {answer};
    chooseMenu(form, "MNUSearch");
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
    EXPECT_EQ(shown(), before);
  }
}

}  // namespace
}  // namespace windows_test
