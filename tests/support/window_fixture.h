#pragma once

// The main window as the tests drive it: a Data folder of flat-colour
// pictures as the current directory, a scripted dialog host, the window
// shown and active, and a reading of everything one display writes.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "windows/frm_velmora.h"

class QListWidget;

namespace windows_test {

// The nine labels a display writes, in the order Shown keeps them.
inline constexpr std::array<const char*, 9> kShownLabels{"LBLNum",     "LBLName", "LBLKind",    "LBLHt", "LBLwt",
                                                         "LBLQuorrel", "LBLType", "LBLAttacks", "LBLEvo"};

// Everything the window shows of a selection, read from its controls.
struct Shown {
  std::int16_t listIndex = -1;
  std::string listText;
  std::array<std::string, 9> captions;  // as kShownLabels
  std::string hover;
  QRgb pictureCentre = 0;  // 0: no picture
  int check1 = 0, check2 = 0;
  bool check1Enabled = false, check2Enabled = false;
  friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& shown, std::ostream* out);

Shown shownOn(const FRMVelmora& form);

// What a complete display of entry `number` (1..151) shows, built from the
// catalogue and the picture file in the current directory.
Shown expectedShown(int number);

// How many entries the catalogue holds (151 once complete).
int catalogueCount();

// A caption as readable text: CR shown as \r.
std::string visible(const std::string& text);

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  QListWidget* listWidget() const;
  // A mouse click on the list item at `position`, as the user makes it.
  void clickItem(int position);
  // Selects without running the list's click handler, to run one display
  // step alone.
  void selectQuietly(std::int16_t position);

  testing_support::ScriptedDialogHost dialogs;
  FRMVelmora form;

 private:
  static std::unique_ptr<testing_support::DataFolder> data_;
};

// Skips a row whose entry the catalogue does not hold yet.
#define SKIP_UNLESS_IN_CATALOGUE(number)                                                        \
  do {                                                                                          \
    if ((number) > ::windows_test::catalogueCount())                                            \
      GTEST_SKIP() << "the catalogue holds " << ::windows_test::catalogueCount() << " entries"; \
  } while (0)

}  // namespace windows_test
