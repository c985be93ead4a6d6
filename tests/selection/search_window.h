#pragma once

// The main window with the test pictures, scripted dialogs and its searches
// driven by real key presses and menu choices.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "support/data_folder.h"
#include "support/main_window_probe.h"
#include "support/scripted_dialogs.h"
#include "toolkit/events.h"
#include "windows/frm_velmora.h"

namespace search_window {

using testing_support::MessageSeen;
using testing_support::stateAfterListClick;
using testing_support::WindowState;

inline const MessageSeen kNotFound{"Quorrel not Found", 0, "Search Failure"};
inline const MessageSeen kNotANumber{"You Must Type a Number", 0, "Error"};

inline std::string nameOf(int number) { return std::string(catalogue::Catalogue::entry(number).name); }

class SearchWindowTest : public ::testing::Test {
 protected:
  SearchWindowTest() { form.show(); }

  // As a user's click in the list.
  void select(int number) {
    toolkit::runEvent([&] { form.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
  }
  // Key by key; a character that no key of the keyboard types comes as a
  // key event carrying only its text, as from an input method.
  static void type(toolkit::TextBox& box, const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(box.widget(), c.toLatin1());
      } else {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box.widget(), &press);
        QApplication::sendEvent(box.widget(), &release);
      }
    }
  }
  static void pressEnter(toolkit::TextBox& box) { QTest::keyClick(box.widget(), Qt::Key_Return); }
  WindowState state() const { return testing_support::captureState(form); }
  std::vector<MessageSeen> messages() const { return testing_support::messagesSeen(dialogs); }

  testing_support::DataFolder data;
  testing_support::ScriptedDialogHost dialogs;
  FRMVelmora form;
};

}  // namespace search_window
