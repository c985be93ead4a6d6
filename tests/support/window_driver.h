#pragma once

// Driving the real main window as a user does, and what it shows of the
// selected entry, for the bad-file tables.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "windows/frm_velmora.h"

namespace robustness {

// A mouse click on the list item at `row`.
inline void clickListRow(FRMVelmora& form, int row) {
  auto* list = qobject_cast<QListWidget*>(form.List1.widget());
  if (list == nullptr || row < 0 || row >= list->count()) throw std::logic_error("no such list row");
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Chooses a menu item as a click on it in the menu bar does.
inline void chooseMenu(FRMVelmora& form, const char* name) {
  for (QAction* action : form.window()->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String(name) && action->menu() == nullptr) {
      action->trigger();
      return;
    }
  }
  throw std::logic_error(std::string("no menu item ") + name);
}

// Everything a display writes: the labels, the hover text, the picture
// (the very image object, so "kept" means not even reloaded) and the
// edition check boxes.
struct Shown {
  std::vector<std::string> captions;
  std::string toolTip;
  const QImage* picture = nullptr;
  int check1 = 0;
  int check2 = 0;
  friend bool operator==(const Shown&, const Shown&) = default;
};

inline Shown shown(const FRMVelmora& form) {
  Shown s;
  for (const auto& control : form.controls()) {
    if (auto* label = dynamic_cast<const toolkit::Label*>(control.get())) s.captions.push_back(label->caption());
  }
  s.toolTip = form.PICQuorrel.toolTipText();
  s.picture = form.PICQuorrel.picture().image();
  s.check1 = form.Check1.value();
  s.check2 = form.Check2.value();
  return s;
}

}  // namespace robustness
