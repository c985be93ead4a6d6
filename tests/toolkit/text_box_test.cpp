// Text boxes: the key-press event sees KeyAscii before the key takes effect,
// Enter (either key) as 13, and may swallow or replace the key; locked boxes
// take the focus but cannot be edited.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_dialogs.h"
#include "toolkit/error.h"
#include "toolkit/form.h"
#include "widget_probe.h"

namespace {

using toolkit::BorderStyle;
using toolkit::ControlKind;
using toolkit::ControlSpec;

const toolkit::FormSpec kForm{.name = "FRMText", .caption = "Text", .clientWidth = 4500, .clientHeight = 3000};
const std::array kControls{
    ControlSpec{.name = "Text1",
                .kind = ControlKind::TextBox,
                .caption = "",
                .left = 150,
                .top = 150,
                .width = 1800,
                .height = 375,
                .tabIndex = 0},
    ControlSpec{.name = "TextMulti",
                .kind = ControlKind::TextBox,
                .caption = "",
                .left = 150,
                .top = 750,
                .width = 1800,
                .height = 900,
                .tabIndex = 2,
                .multiLine = true},
    ControlSpec{.name = "Text3",
                .kind = ControlKind::TextBox,
                .caption = "Search By Name :",
                .left = 2400,
                .top = 150,
                .width = 855,
                .height = 495,
                .tabIndex = 1,
                .backColor = toolkit::kWhite,
                .border = BorderStyle::None,
                .multiLine = true,
                .locked = true},
};

struct Press {
  std::int16_t keyAscii;
  std::string textBefore;  // the box's text when the handler ran
  friend bool operator==(const Press&, const Press&) = default;
};

void PrintTo(const Press& press, std::ostream* os) {
  *os << "{" << press.keyAscii << ", \"" << press.textBefore << "\"}";
}

class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() : form(kForm, kControls, {}) { EXPECT_TRUE(toolkit_tests::showActive(form)); }

  toolkit::TextBox& box(std::string_view name) { return form.control<toolkit::TextBox>(name); }
  // Records every key press; `rewrite` may change KeyAscii as a handler would.
  void record(toolkit::TextBox& target, std::function<void(std::int16_t&)> rewrite = {}) {
    target.onKeyPress = [this, &target, rewrite](std::int16_t& KeyAscii) {
      presses.push_back({KeyAscii, target.text()});
      if (rewrite) rewrite(KeyAscii);
    };
    target.setFocus();
  }

  testing_support::ScriptedDialogHost dialogs;
  toolkit::Form form;
  std::vector<Press> presses;
};

TEST_F(TextBoxTest, KeyAsciiArrivesBeforeTheKeyTakesEffect) {
  toolkit::TextBox& text1 = box("Text1");
  record(text1);
  QTest::keyClicks(text1.widget(), "Ab1");
  EXPECT_EQ(presses, (std::vector<Press>{{'A', ""}, {'b', "A"}, {'1', "Ab"}}));
  EXPECT_EQ(text1.text(), "Ab1");

  QTest::keyClick(text1.widget(), Qt::Key_Backspace);
  EXPECT_EQ(presses.back(), (Press{8, "Ab1"}));
  EXPECT_EQ(text1.text(), "Ab");
}

TEST_F(TextBoxTest, EnterAndKeypadEnterArriveAs13) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
  toolkit::TextBox& text1 = box("Text1");
  record(text1);
  text1.setText("Embergeist");
  for (const auto& [key, modifiers] : enters) {
    SCOPED_TRACE(key);
    presses.clear();
    QTest::keyClick(text1.widget(), key, modifiers);
    EXPECT_EQ(presses, (std::vector<Press>{{13, "Embergeist"}}));
    EXPECT_EQ(text1.text(), "Embergeist");

    // The key makes it 13, not the text the platform sends with it.
    presses.clear();
    for (QString text : {QString(), QStringLiteral("\n")}) {
      QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
      QApplication::sendEvent(text1.widget(), &press);
    }
    EXPECT_EQ(presses, (std::vector<Press>{{13, "Embergeist"}, {13, "Embergeist"}}));
  }
}

TEST_F(TextBoxTest, AHandlerCanSwallowOrReplaceTheKey) {
  struct Case {
    const char* name;
    const char* box;
    Qt::Key key;
    std::int16_t setTo;
    std::string after;  // the box's text after "ab" and then the key
  };
  const Case cases[] = {
      {"a letter swallowed", "Text1", Qt::Key_X, 0, "ab"},
      {"Enter swallowed in a multi-line box", "TextMulti", Qt::Key_Return, 0, "ab"},
      {"keypad Enter swallowed in a multi-line box", "TextMulti", Qt::Key_Enter, 0, "ab"},
      {"Enter kept in a multi-line box", "TextMulti", Qt::Key_Return, 13, "ab\n"},
      {"a letter replaced by its capital", "Text1", Qt::Key_X, 'X', "abX"},
      {"Backspace swallowed", "Text1", Qt::Key_Backspace, 0, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toolkit::TextBox& target = box(c.box);
    target.setText("");
    QTest::keyClicks(target.widget(), "ab");
    std::int16_t seen = -1;
    target.onKeyPress = [&](std::int16_t& KeyAscii) {
      seen = KeyAscii;
      KeyAscii = c.setTo;
    };
    target.setFocus();
    const Qt::KeyboardModifiers modifiers = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target.widget(), c.key, modifiers);
    EXPECT_NE(seen, -1) << "the handler ran";
    EXPECT_EQ(target.text(), c.after);
    target.onKeyPress = nullptr;
  }
}

TEST_F(TextBoxTest, AnErrorInTheKeyHandlerIsReportedAndTheBoxStaysUsable) {
  toolkit::TextBox& text1 = box("Text1");
  text1.onKeyPress = [](std::int16_t& KeyAscii) {
    if (KeyAscii == 13) throw toolkit::Error(toolkit::errors::kInvalidPicture, "Invalid picture: Data\\002.jpg");
  };
  text1.setFocus();
  QTest::keyClick(text1.widget(), Qt::Key_Return);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages().front().prompt.find("Data\\002.jpg"), std::string::npos);
  QTest::keyClicks(text1.widget(), "ok");
  EXPECT_EQ(text1.text(), "ok");
}

TEST_F(TextBoxTest, ALockedMultiLineBoxTakesTheFocusButCannotBeEdited) {
  toolkit::TextBox& locked = box("Text3");
  // The tab key reaches it like any box, and moves on from it.
  box("Text1").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), locked.widget());
  QTest::keyClicks(locked.widget(), "typed");
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space}) {
    QTest::keyClick(locked.widget(), key);
  }
  EXPECT_EQ(locked.text(), "Search By Name :");
  QTest::keyClick(locked.widget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), box("TextMulti").widget());
  EXPECT_EQ(locked.text(), "Search By Name :");
}

}  // namespace
