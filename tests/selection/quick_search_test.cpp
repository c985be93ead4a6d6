// The quick searches, driven by real key presses in Text1 and Text2.

#include <cctype>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace windows_test {
namespace {

using SearchWindowTest = WindowTest;

TEST_F(SearchWindowTest, NameBoxShowsTheFoundEntryAndEmptiesTheBox) {
  struct Row {
    const char* name;
    int number;
    std::string typed;
  };
  std::string lowered = nameOf(140);
  lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
  const Row rows[] = {
      {"first half as listed", 12, nameOf(12)},
      {"second half, first letter in lower case", 140, lowered},
      {"last entry", 151, nameOf(151)},
  };
  select(42);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    type(form.Text1, row.typed);
    ASSERT_EQ(form.Text1.text(), row.typed);
    pressEnter(form.Text1);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(form.Text1.text(), "");
    EXPECT_EQ(shown(), shownAfterListClick(row.number));
    EXPECT_EQ(shown().picture, row.number);
  }
}

// Nothing found: the message, with the box already empty while it shows,
// and the entry shown before still shown.
TEST_F(SearchWindowTest, NotFoundKeepsTheDisplay) {
  std::string capitals = nameOf(12);
  for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Row {
    toolkit::TextBox& box;
    std::string typed;
  };
  const Row rows[] = {
      {form.Text1, ""},       {form.Text1, capitals}, {form.Text1, nameOf(12) + " "},
      {form.Text1, "Nobody"}, {form.Text2, "152"},
  };
  select(42);
  const Shown before = shown();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.box.name()) + " typed \"" + row.typed + "\"");
    dialogs.calls.clear();
    std::string boxWhileShown = "(no message)";
    dialogs.onCall = [&](const testing_support::DialogCall&) { boxWhileShown = row.box.text(); };
    type(row.box, row.typed);
    pressEnter(row.box);
    EXPECT_EQ(messages(), std::vector<MessageSeen>{kNotFound});
    EXPECT_EQ(boxWhileShown, "");
    EXPECT_EQ(shown(), before);
  }
}

// Every key but Enter goes into the box as typed and searches nothing,
// even when the box then holds a name or a number that would be found.
TEST_F(SearchWindowTest, KeysOtherThanEnterOnlyType) {
  select(42);
  Shown expected = shown();
  type(form.Text1, nameOf(12) + "x");
  QTest::keyClick(form.Text1.widget(), Qt::Key_Backspace);
  type(form.Text2, "7");
  expected.text1 = nameOf(12);
  expected.text2 = "7";
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(shown(), expected);

  // The keypad's Enter is Enter too.
  QTest::keyClick(form.Text2.widget(), Qt::Key_Enter);
  Shown found = shownAfterListClick(7);
  found.text1 = nameOf(12);
  EXPECT_EQ(shown(), found);
}

// The name search traps nothing: a picture that cannot be loaded goes to the
// default error report, and the run ends before the box is cleared.
TEST_F(SearchWindowTest, NameBoxMissingPictureGoesToTheErrorReport) {
  select(42);
  removePicture(12);
  type(form.Text1, nameOf(12));
  pressEnter(form.Text1);
  const auto seen = messages();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].style, toolkit::style::kCritical);
  EXPECT_NE(seen[0].prompt.find("53"), std::string::npos) << seen[0].prompt;
  EXPECT_EQ(form.Text1.text(), nameOf(12));
  EXPECT_EQ(shown().picture, 42);
}

}  // namespace
}  // namespace windows_test
