#pragma once

// The main window as the tests drive it: a Data folder of flat-colour
// pictures and a short theme tune as the current directory, a scripted
// dialog host, an end of the program that only throws (so that a faulty
// Exit cannot end the test program), the window shown and active; and a
// reading of everything it shows, as one value, so that a test can say
// "nothing changed" or "the same as after clicking that entry" in one
// comparison.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "windows/frm_velmora.h"

class QListWidget;

namespace windows_test {

// The nine labels a display writes, in the order Shown keeps them.
inline constexpr std::array<const char*, 9> kShownLabels{"LBLNum",     "LBLName", "LBLKind",    "LBLHt", "LBLwt",
                                                         "LBLQuorrel", "LBLType", "LBLAttacks", "LBLEvo"};

// Everything the main window shows, read from its controls.
struct Shown {
  std::int16_t listIndex = -1;
  std::string listText;
  std::array<std::string, 9> captions;  // as kShownLabels
  std::string note;                     // Label1, which nothing should write
  std::string hover;
  int picture = 0;  // the entry whose test picture shows; 0 none, -1 another picture
  int check1 = 0, check2 = 0;
  bool check1Enabled = false, check2Enabled = false;
  std::string text1, text2;
  std::string windowCaption;
  friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& shown, std::ostream* out);

Shown shownOn(const FRMVelmora& form);

// What a fresh window shows once entry `number` is selected in its list:
// what a search or a pick must show as well.
Shown shownAfterListClick(int number);

// The entry whose flat test colour the picture has, nearest colour winning;
// 0 for no picture, -1 for a picture of no entry.
int shownPictureNumber(const QImage* image);

// A message box as the user saw it.
struct MessageSeen {
  std::string prompt;
  int style;
  std::string title;
  friend bool operator==(const MessageSeen&, const MessageSeen&) = default;
};
void PrintTo(const MessageSeen& message, std::ostream* out);
std::vector<MessageSeen> messagesSeen(const testing_support::ScriptedDialogHost& host);

inline const MessageSeen kNotFound{"Quorrel not Found", 0, "Search Failure"};
inline const MessageSeen kNotANumber{"You Must Type a Number", 0, "Error"};

std::string nameOf(int number);  // the catalogue's name of entry `number`

// A caption as readable text: CR shown as \r.
std::string visible(const std::string& text);

// The window driven as a user drives it.
// A mouse click on the list item at `position`.
void clickItem(FRMVelmora& form, int position);
// A menu item chosen through its action in the menu bar, as a click does.
void chooseMenu(const toolkit::Form& form, const char* name);
// Key by key; a character that no key of the keyboard types comes as a key
// event carrying only its text, as from an input method.
void type(toolkit::TextBox& box, const std::string& text);
void pressEnter(toolkit::TextBox& box);

// The commands the music device was given so far, in order.
std::vector<std::string> deviceCommands(const audio::MMControl& device);

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  QListWidget* listWidget() const;
  void clickItem(int position) { windows_test::clickItem(form, position); }
  // Selects entry `number` as a click on it in the list does.
  void select(int number);
  // Selects without running the list's click handler, to run one display
  // step alone.
  void selectQuietly(std::int16_t position);
  Shown shown() const { return shownOn(form); }
  std::vector<MessageSeen> messages() const { return messagesSeen(dialogs); }
  // Takes entry `number`'s picture away until the end of the test.
  void removePicture(int number);
  static const testing_support::DataFolder& data() { return *data_; }

  testing_support::ScriptedDialogHost dialogs;
  int programEnds = 0;
  std::size_t callsWhenEnded = 0;  // dialog calls made when the program ended
  FRMVelmora form;

 private:
  static std::unique_ptr<testing_support::DataFolder> data_;
  std::vector<int> removed_;
};

}  // namespace windows_test
