// The real message and input boxes, driven once each from inside their own
// event loop: buttons, default, title, line breaks, answers, modality; and
// the seam that answers them from a script instead.

#include "toolkit/dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "support/scripted_dialogs.h"
#include "widget_probe.h"

namespace {

using toolkit_tests::ModalDriver;

// What the box looked like while it was up.
struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool modal = false;
};

enum class Act { ClickOk, ClickYes, ClickNo, PressEnter };

SeenBox look(QMessageBox& box) {
  SeenBox seen;
  seen.title = box.windowTitle();
  seen.text = box.text();
  seen.format = box.textFormat();
  seen.buttons = box.standardButtons();
  if (QPushButton* def = box.defaultButton()) seen.defaultButton = box.standardButton(def);
  seen.modal = box.isModal() && QApplication::activeModalWidget() == &box;
  return seen;
}

void act(QMessageBox& box, Act what) {
  auto click = [&](QMessageBox::StandardButton which) {
    QAbstractButton* button = box.button(which);
    if (!button) {
      ADD_FAILURE() << "no such button";
      box.reject();
      return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
  };
  switch (what) {
    case Act::ClickOk:
      click(QMessageBox::Ok);
      break;
    case Act::ClickYes:
      click(QMessageBox::Yes);
      break;
    case Act::ClickNo:
      click(QMessageBox::No);
      break;
    case Act::PressEnter:
      QTest::keyClick(&box, Qt::Key_Return);
      break;
  }
}

TEST(RealMessageBox, ShowsItsStyleTitleAndTextAndReturnsTheAnswer) {
  struct Case {
    const char* name;
    const char* prompt;
    int style;
    const char* title;
    Act act;
    int answer;
    QString shownTitle;
    QString shownText;
    QMessageBox::StandardButtons buttons;
  };
  const auto ok = QMessageBox::StandardButtons(QMessageBox::Ok);
  const auto yesNo = QMessageBox::Yes | QMessageBox::No;
  const Case cases[] = {
      {"style 0 without a title", "Quorrel not Found", 0, "", Act::ClickOk, 1, "Velmora", "Quorrel not Found", ok},
      {"style 0 with a title", "You Must Type a Number", 0, "Error", Act::PressEnter, 1, "Error",
       "You Must Type a Number", ok},
      {"style 4, Yes clicked", "Are You Sure You Want To Exit?", 4, "Exit", Act::ClickYes, 6, "Exit",
       "Are You Sure You Want To Exit?", yesNo},
      {"style 4, No clicked", "Are You Sure You Want To Exit?", 4, "Exit", Act::ClickNo, 7, "Exit",
       "Are You Sure You Want To Exit?", yesNo},
      {"style 4, Enter takes the default", "Sure?", 4, "", Act::PressEnter, 6, "Velmora", "Sure?", yesNo},
      {"a CR breaks the line, markup stays text", "One\rTwo <b>3</b> & four\r", 0, "About", Act::ClickOk, 1, "About",
       "One\nTwo <b>3</b> & four\n", ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeenBox seen;
    ModalDriver driver([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) {
        ADD_FAILURE() << "the modal widget is no message box";
        return;
      }
      seen = look(*box);
      act(*box, c.act);
    });
    const int answer = toolkit::msgBox(c.prompt, c.style, c.title);
    ASSERT_TRUE(driver.acted());
    EXPECT_FALSE(driver.gaveUp());
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(seen.title, c.shownTitle);
    EXPECT_EQ(seen.text, c.shownText);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.style == 4 ? QMessageBox::Yes : QMessageBox::Ok);
    EXPECT_TRUE(seen.modal);
  }
}

TEST(RealInputBox, GivesTheTypedTextOnOkAndNothingOnCancel) {
  struct Case {
    const char* name;
    const char* typed;
    bool ok;
    std::string answer;
  };
  const Case cases[] = {
      {"OK", "Embergeist", true, "Embergeist"},
      {"OK with blanks kept", " Mr. Rime ", true, " Mr. Rime "},
      {"OK on an empty box", "", true, ""},
      {"Cancel after typing", "Embergeist", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString title, label;
    ModalDriver driver([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      if (!dialog) {
        ADD_FAILURE() << "the modal widget is no input box";
        return;
      }
      title = dialog->windowTitle();
      label = dialog->labelText();
      auto* edit = dialog->findChild<QLineEdit*>();
      if (!edit) {
        ADD_FAILURE() << "no text field";
        dialog->reject();
        return;
      }
      QTest::keyClicks(edit, c.typed);
      QTest::keyClick(edit, c.ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    const std::string answer =
        toolkit::inputBox("Enter the name of the Quorrel\ryou would like to search for.", "Quorrel Search");
    ASSERT_TRUE(driver.acted());
    EXPECT_FALSE(driver.gaveUp());
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(title, "Quorrel Search");
    EXPECT_EQ(label, "Enter the name of the Quorrel\nyou would like to search for.");
  }
}

TEST(DialogSeam, AScriptedHostAnswersWhileItLivesThenTheRealBoxesReturn) {
  {
    testing_support::ScriptedDialogHost script;
    script.messageAnswers = {toolkit::answer::kNo};
    script.inputAnswers = {std::string("Tidewhelp")};
    // Should a real box come up after all, close it rather than hang.
    bool realBox = false;
    ModalDriver guard([&](QWidget* modal) {
      realBox = true;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    EXPECT_EQ(toolkit::msgBox("Are You Sure You Want To Exit?", 4, "Exit"), toolkit::answer::kNo);
    EXPECT_EQ(toolkit::inputBox("Name?", "Quorrel Search"), "Tidewhelp");
    EXPECT_EQ(toolkit::inputBox("Name?", "Quorrel Search"), "") << "Cancel once the script runs out";
    EXPECT_EQ(toolkit::msgBox("Thank you"), toolkit::answer::kOk);
    EXPECT_FALSE(realBox);
    ASSERT_EQ(script.calls.size(), 4u);
    EXPECT_EQ(script.calls[0].style, 4);
    EXPECT_EQ(script.calls[0].title, "Exit");
    EXPECT_EQ(script.calls[3].title, "Velmora") << "the host gets the resolved title";
  }
  ModalDriver driver([](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(toolkit::msgBox("Back to the real box"), toolkit::answer::kOk);
  EXPECT_TRUE(driver.acted());
}

}  // namespace
