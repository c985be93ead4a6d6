// The number search in a program started under a locale whose decimal mark
// is a comma (this suite runs with LC_ALL=de_DE.UTF-8): the full stop stays
// the decimal point and the comma stays refused.

#include <QLocale>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "selection/number_rows.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

const NumberRow kRows[] = {
    {"two_and_a_half", "2.5", 3},
    {"just_below_the_last", "150.6", 151},
    {"just_above_the_last", "151.4", kNoEntry},
    {"leading_decimal_point_and_exponent", ".5e1", 5},
    {"comma_decimal", "2,5", kNoNumber},
    {"comma_decimal_with_exponent", "1,5e1", kNoNumber},
    {"comma_only_after_digits", "7,", kNoNumber},
};

class CommaLocaleNumberSearch : public WindowTest, public ::testing::WithParamInterface<NumberRow> {
 protected:
  void SetUp() override {
    // QApplication took the C library's locale from the environment.
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
      GTEST_SKIP() << "LC_ALL=de_DE.UTF-8 gave no comma decimal mark; is the locale installed?";
    }
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    WindowTest::SetUp();
  }
};

TEST_P(CommaLocaleNumberSearch, ReadsTheFullStop) {
  const NumberRow& row = GetParam();
  select(42);
  const Shown before = shown();
  type(form.Text2, row.typed);
  pressEnter(form.Text2);
  EXPECT_EQ(form.Text2.text(), "");
  if (row.outcome == kNoEntry) {
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
    EXPECT_EQ(shown(), before);
  } else if (row.outcome == kNoNumber) {
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotANumber});
    EXPECT_EQ(shown(), before);
  } else {
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(shown(), shownAfterListClick(row.outcome));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommaLocaleNumberSearch, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<NumberRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windows_test
