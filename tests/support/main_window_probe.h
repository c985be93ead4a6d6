#pragma once

// What the main window shows, captured as one value, so a test can say
// "nothing changed" or "the same as after clicking that entry" in one
// comparison; and the menu items reached as a user reaches them.

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "toolkit/events.h"
#include "windows/frm_velmora.h"

namespace testing_support {

struct WindowState {
  std::int16_t listIndex = -1;
  std::string listText;
  std::vector<std::string> captions;  // every label of the window, layout order
  std::string toolTip;
  int pictureNumber = 0;  // entry whose test picture is shown; 0 none, -1 another picture
  int check1 = 0, check2 = 0;
  bool check1Enabled = false, check2Enabled = false;
  std::string text1, text2;
  std::string windowCaption;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// The entry whose flat colour the picture has, nearest colour winning.
inline int shownPictureNumber(const QImage* image) {
  if (image == nullptr || image->isNull()) return 0;
  const QColor seen = image->pixelColor(image->width() / 2, image->height() / 2);
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (int n = 1; n <= 151; ++n) {
    if (!looksLikePicture(*image, n)) continue;
    const QColor want = DataFolder::colorOf(n);
    const int distance =
        std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) + std::abs(seen.blue() - want.blue());
    if (distance < bestDistance) {
      best = n;
      bestDistance = distance;
    }
  }
  return best;
}

inline WindowState captureState(const FRMVelmora& form) {
  WindowState state;
  state.listIndex = form.List1.listIndex();
  state.listText = form.List1.text();
  for (const auto& control : form.controls()) {
    if (auto* label = dynamic_cast<const toolkit::Label*>(control.get())) state.captions.push_back(label->caption());
  }
  state.toolTip = form.PICQuorrel.toolTipText();
  state.pictureNumber = shownPictureNumber(form.PICQuorrel.picture().image());
  state.check1 = form.Check1.value();
  state.check2 = form.Check2.value();
  state.check1Enabled = form.Check1.enabled();
  state.check2Enabled = form.Check2.enabled();
  state.text1 = form.Text1.text();
  state.text2 = form.Text2.text();
  state.windowCaption = form.window()->windowTitle().toStdString();
  return state;
}

// What a fresh window shows after the entry is selected in the list, for
// comparison with what a search shows.
inline WindowState stateAfterListClick(int number) {
  FRMVelmora reference;
  toolkit::runEvent([&] { reference.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
  return captureState(reference);
}

inline void PrintTo(const WindowState& s, std::ostream* os) {
  *os << "{index " << s.listIndex << " \"" << s.listText << "\", picture " << s.pictureNumber << ", tip \"" << s.toolTip
      << "\", checks " << s.check1 << (s.check1Enabled ? "+" : "-") << s.check2 << (s.check2Enabled ? "+" : "-")
      << ", Text1 \"" << s.text1 << "\", Text2 \"" << s.text2 << "\", captions:";
  for (const std::string& c : s.captions) *os << " [" << c << "]";
  *os << "}";
}

// A message box as the user saw it.
struct MessageSeen {
  std::string prompt;
  int style;
  std::string title;
  friend bool operator==(const MessageSeen&, const MessageSeen&) = default;
};

inline std::vector<MessageSeen> messagesSeen(const ScriptedDialogHost& host) {
  std::vector<MessageSeen> seen;
  for (const DialogCall& call : host.messages()) seen.push_back({call.prompt, call.style, call.title});
  return seen;
}

inline void PrintTo(const MessageSeen& m, std::ostream* os) {
  *os << "{\"" << m.prompt << "\", style " << m.style << ", \"" << m.title << "\"}";
}

// Chooses a menu item through its action in the window's menu bar, as a
// click on it does.
inline void chooseMenu(const toolkit::Form& form, const char* name) {
  for (QAction* action : form.window()->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String(name) && action->menu() == nullptr) {
      action->trigger();
      return;
    }
  }
  throw std::logic_error(std::string("no menu action ") + name);
}

}  // namespace testing_support
