// The quick search by number: what each typed text brings, read as the
// window reads it, and the failure path when a display step fails.

#include <QElapsedTimer>
#include <string>
#include <vector>

#include "selection/number_rows.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

using SearchWindowTest = WindowTest;

constexpr int kPreselected = 42;
// Longer texts are put into the box at once; typing them key by key would
// only make the test slow.
constexpr std::size_t kLongestTyped = 64;

const NumberRow kRows[] = {
    {"one_shows_the_first", "1", 1},
    {"last", "151", 151},
    {"one_past_the_last", "152", kNoEntry},
    {"two_and_a_half_rounds_to_even_up", "2.5", 3},
    {"three_and_a_half_rounds_to_even_down", "3.5", 3},
    {"one_and_a_half_rounds_to_even_down", "1.5", 1},
    {"one_half_rounds_to_the_first", "0.5", 1},
    {"just_below_the_last", "150.6", 151},
    {"just_above_the_last", "151.4", kNoEntry},
    {"blanks_around", "  7  ", 7},
    {"empty", "", kNoNumber},
    {"blanks_only", "   ", kNoNumber},
    {"digits_then_letters", "12abc", kNoNumber},
    {"very_large", "1e10", kNoEntry},
    {"plus_sign", "+5", 5},
    {"exponent", "1e2", 100},
    {"exponent_with_sign_and_decimals", "1.5E+1", 15},
    {"negative_exponent", "25e-1", 3},
    {"exponent_without_digits", "1e", kNoNumber},
    {"leading_decimal_point", ".5", 1},
    {"leading_decimal_point_and_exponent", ".5e1", 5},
    {"trailing_decimal_point", "9.", 9},
    {"zero", "0", kNoEntry},
    {"just_below_one_half", "0.4", kNoEntry},
    {"negative", "-5", kNoEntry},
    {"lowest_position_in_16_bits", "-32767", kNoEntry},
    {"position_overflows_16_bits", "-32768", kNoNumber},
    {"too_large_for_a_double", "1e400", kNoNumber},
    {"comma_as_decimal_mark", "2,5", kNoNumber},
    {"blank_inside", "1 5", kNoNumber},
    {"hexadecimal", "0x1A", kNoNumber},
    {"infinity", "inf", kNoNumber},
    {"not_a_number_word", "nan", kNoNumber},
    {"digits_of_another_script", "\xd9\xa3", kNoNumber},  // ARABIC-INDIC DIGIT THREE
    {"fullwidth_digit", "\xef\xbc\x93", kNoNumber},
    {"long_run_of_leading_zeros", std::string(30000, '0') + "7", 7},
    {"long_blanks_around", std::string(15000, ' ') + "8" + std::string(15000, ' '), 8},
    {"long_digits_too_large", std::string(30000, '9'), kNoNumber},
    {"long_digits_then_letters", "7" + std::string(30000, 'x'), kNoNumber},
};

class NumberSearch : public WindowTest, public ::testing::WithParamInterface<NumberRow> {};

TEST_P(NumberSearch, ShowsTheEntryOrSaysWhy) {
  const NumberRow& row = GetParam();
  select(kPreselected);
  const Shown before = shown();
  if (row.typed.size() <= kLongestTyped) {
    type(form.Text2, row.typed);
    ASSERT_EQ(form.Text2.text(), row.typed);
  } else {
    // As pasted.
    form.Text2.setText(row.typed);
    ASSERT_EQ(form.Text2.text(), row.typed);
  }
  QElapsedTimer clock;
  clock.start();
  pressEnter(form.Text2);
  EXPECT_LT(clock.elapsed(), 2000) << "the search took " << clock.elapsed() << " ms";

  EXPECT_EQ(form.Text2.text(), "");
  switch (row.outcome) {
    case kNoEntry:
      EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
      EXPECT_EQ(shown(), before);
      break;
    case kNoNumber:
      EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotANumber});
      EXPECT_EQ(shown(), before);
      break;
    default:
      EXPECT_TRUE(dialogs.calls.empty());
      EXPECT_EQ(shown(), shownAfterListClick(row.outcome));
      EXPECT_EQ(shown().picture, row.outcome);
      EXPECT_EQ(form.LBLNum.caption(), "# " + std::to_string(row.outcome));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberSearch, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<NumberRow>& info) { return std::string(info.param.name); });

// A paste longer than the box holds is cut to what it holds (here only
// zeros) and read as that.
TEST_F(SearchWindowTest, NumberBoxPasteBeyondItsLimit) {
  select(kPreselected);
  const Shown before = shown();
  form.Text2.setText(std::string(100000, '0') + "7");
  ASSERT_LT(form.Text2.text().size(), 100000u);
  pressEnter(form.Text2);
  EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
  EXPECT_EQ(shown(), before);
}

// A number below one half names no entry: with nothing selected before,
// nothing is selected or shown after.
TEST_F(SearchWindowTest, NumberBelowOneHalfSelectsNothing) {
  const Shown start = shown();
  for (const char* typed : {"0.4", "-5", "-32767"}) {
    SCOPED_TRACE(typed);
    dialogs.calls.clear();
    type(form.Text2, typed);
    pressEnter(form.Text2);
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
    EXPECT_EQ(form.List1.listIndex(), -1);
    EXPECT_EQ(shown(), start);
  }
}

// A display step that fails (the entry's picture is missing) takes the
// number search's own failure path; the selection it made stays, and the
// display keeps what it showed before the failing step.
TEST_F(SearchWindowTest, NumberSearchFailingDisplayStepSaysTypeANumber) {
  select(kPreselected);
  const Shown before = shown();
  for (int missing : {12, 140}) {
    SCOPED_TRACE(missing);
    dialogs.calls.clear();
    removePicture(missing);
    type(form.Text2, std::to_string(missing));
    pressEnter(form.Text2);
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotANumber});
    EXPECT_EQ(form.Text2.text(), "");
    Shown expected = before;
    expected.listIndex = static_cast<std::int16_t>(missing - 1);
    expected.listText = nameOf(missing);
    if (missing > catalogue::Catalogue::kFirstHalfLast) {
      // The first half's step found nothing to load and wrote the number
      // label and hover text before the second half's step failed.
      expected.hover = nameOf(missing);
      for (std::string& caption : expected.captions) {
        if (caption == "# " + std::to_string(kPreselected)) caption = "# " + std::to_string(missing);
      }
    }
    EXPECT_EQ(shown(), expected);
  }
  // The window goes on working: an entry whose picture is there is shown.
  dialogs.calls.clear();
  type(form.Text2, "13");
  pressEnter(form.Text2);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(shown(), shownAfterListClick(13));
}

}  // namespace
}  // namespace windows_test
