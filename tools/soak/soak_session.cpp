#include "soak_session.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <numeric>

#include "toolkit/runtime.h"
#include "windows/frm_chart.h"

namespace soak {

namespace {

constexpr const char* kNotFound = "Quorrel not Found";
constexpr const char* kNotANumber = "You Must Type a Number";
constexpr std::size_t kFailuresKept = 10;

// How often each action comes up, out of the sum.
constexpr std::array<int, static_cast<std::size_t>(Action::kCount)> kWeights = {25, 20, 10, 10, 10, 10, 10, 5};

void chooseMenu(const toolkit::Form& form, const char* name) {
  for (QAction* action : form.window()->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String(name) && action->menu() == nullptr) {
      action->trigger();
      return;
    }
  }
}

QWidget* widgetOf(const toolkit::Control& control) { return control.widget(); }

}  // namespace

std::string_view actionName(Action action) {
  switch (action) {
    case Action::ListClick: return "list clicks";
    case Action::KeyMove: return "keyboard moves";
    case Action::RandomPick: return "random picks";
    case Action::MenuSearch: return "menu searches";
    case Action::NameSearch: return "name searches";
    case Action::NumberSearch: return "number searches";
    case Action::Music: return "music commands";
    case Action::Chart: return "chart open and close";
    case Action::kCount: break;
  }
  return "?";
}

Session::Session(FRMVelmora& form, testing_support::ScriptedDialogHost& dialogs, std::uint32_t seed)
    : form_(form), dialogs_(dialogs), random_(seed) {
  for (std::int16_t i = 0; i < form_.List1.listCount(); ++i) names_.push_back(form_.List1.list(i));
}

int Session::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

void Session::step() {
  int roll = pick(std::accumulate(kWeights.begin(), kWeights.end(), 0));
  std::size_t chosen = 0;
  while (roll >= kWeights[chosen]) roll -= kWeights[chosen++];
  const auto action = static_cast<Action>(chosen);
  ++counts_[chosen];
  dialogs_.calls.clear();
  switch (action) {
    case Action::ListClick: listClick(); break;
    case Action::KeyMove: keyMove(); break;
    case Action::RandomPick: randomPick(); break;
    case Action::MenuSearch: menuSearch(); break;
    case Action::NameSearch: nameSearch(); break;
    case Action::NumberSearch: numberSearch(); break;
    case Action::Music: music(); break;
    case Action::Chart: chart(); break;
    case Action::kCount: break;
  }
  dialogsShown_ += static_cast<long>(dialogs_.calls.size());
  dialogs_.calls.clear();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Session::listClick() {
  auto* list = qobject_cast<QListWidget*>(widgetOf(form_.List1));
  const int row = pick(list->count());
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  expectMessages("a list click", {});
  expectSelected("a list click", row);
}

void Session::keyMove() {
  static constexpr std::array<Qt::Key, 6> kKeys = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                                   Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
  QWidget* list = widgetOf(form_.List1);
  const int before = form_.List1.listIndex();
  const Qt::Key key = kKeys[static_cast<std::size_t>(pick(static_cast<int>(kKeys.size())))];
  QTest::keyClick(list, key);
  expectMessages("a key in the list", {});
  const int last = form_.List1.listCount() - 1;
  if (key == Qt::Key_Down && before >= 0) expectSelected("the Down key", std::min(before + 1, last));
  if (key == Qt::Key_Up && before >= 0) expectSelected("the Up key", std::max(before - 1, 0));
  // With nothing selected yet, any move key selects the first item.
  if (key == Qt::Key_Home || before < 0) expectSelected("a first move key", 0);
  else if (key == Qt::Key_End) expectSelected("the End key", last);
  expectShown("a key in the list");
}

void Session::randomPick() {
  chooseMenu(form_, "MNURandom");
  expectMessages("a random pick", {});
  if (form_.List1.listIndex() < 0) fail("a random pick selected nothing");
  expectShown("a random pick");
}

Session::Typed Session::typedName() {
  const int row = pick(static_cast<int>(names_.size()));
  std::string name = names_[static_cast<std::size_t>(row)];
  switch (pick(4)) {
    case 0: return {name, row};
    case 1:
      if (name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
      return {name, row};
    case 2: {
      std::string shouted = name;
      std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                     [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
      return {shouted, shouted == name ? row : -1};
    }
    default: return {" " + name, -1};
  }
}

void Session::menuSearch() {
  const bool cancel = pick(8) == 0;
  const Typed typed = cancel ? Typed{"", -1} : typedName();
  dialogs_.inputAnswers.clear();
  if (!cancel) dialogs_.inputAnswers.push_back(typed.text);
  chooseMenu(form_, "MNUSearch");
  if (dialogs_.calls.empty() || dialogs_.calls.front().kind != testing_support::DialogCall::Kind::Input) {
    fail("the menu search asked nothing");
    return;
  }
  dialogs_.calls.erase(dialogs_.calls.begin());
  if (typed.expectedRow < 0) {
    expectMessages("a menu search for \"" + typed.text + "\"", {kNotFound});
  } else {
    expectMessages("a menu search for \"" + typed.text + "\"", {});
    expectSelected("a menu search for \"" + typed.text + "\"", typed.expectedRow);
  }
}

void Session::nameSearch() {
  const Typed typed = pick(10) == 0 ? Typed{"", -1} : typedName();
  QWidget* box = widgetOf(form_.Text1);
  QTest::keyClicks(box, QString::fromStdString(typed.text));
  QTest::keyClick(box, Qt::Key_Return);
  const std::string what = "a name search for \"" + typed.text + "\"";
  if (typed.expectedRow < 0) {
    expectMessages(what, {kNotFound});
  } else {
    expectMessages(what, {});
    expectSelected(what, typed.expectedRow);
  }
  if (!form_.Text1.text().empty()) fail(what + " left text in its box");
}

void Session::numberSearch() {
  struct Typed {
    std::string text;
    const char* message;  // nullptr when an entry is shown
    int row;
  };
  static const std::array<Typed, 8> kBad = {{{"152", kNotFound, -1},
                                             {"1e10", kNotFound, -1},
                                             {"0.4", kNotFound, -1},
                                             {"12abc", kNotANumber, -1},
                                             {"", kNotANumber, -1},
                                             {"seven", kNotANumber, -1},
                                             {"2.5", nullptr, 2},
                                             {" 75 ", nullptr, 74}}};
  Typed typed;
  if (pick(2) == 0) {
    typed = kBad[static_cast<std::size_t>(pick(static_cast<int>(kBad.size())))];
  } else {
    const int number = 1 + pick(form_.List1.listCount());
    typed = {std::to_string(number), nullptr, number - 1};
  }
  QWidget* box = widgetOf(form_.Text2);
  QTest::keyClicks(box, QString::fromStdString(typed.text));
  QTest::keyClick(box, Qt::Key_Return);
  const std::string what = "a number search for \"" + typed.text + "\"";
  if (typed.message != nullptr) {
    expectMessages(what, {typed.message});
  } else {
    expectMessages(what, {});
    expectSelected(what, typed.row);
  }
  if (!form_.Text2.text().empty()) fail(what + " left text in its box");
}

void Session::music() {
  static constexpr std::array<const char*, 3> kItems = {"MNUPlay", "MNUStop", "MNURewind"};
  chooseMenu(form_, kItems[static_cast<std::size_t>(pick(static_cast<int>(kItems.size())))]);
  expectMessages("a music command", {});
}

void Session::chart() {
  chooseMenu(form_, "MNUChart");
  FRMChart* chart = form_.chartWindow();
  if (chart == nullptr || !chart->isVisible()) {
    fail("the chart did not open");
    return;
  }
  QApplication::processEvents();
  chart->close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (form_.chartWindow() != nullptr) fail("the closed chart is still there");
  expectMessages("the chart", {});
}

void Session::expectShown(std::string_view what) {
  const std::string& text = form_.List1.text();
  if (text.empty()) return;
  if (form_.LBLName.caption() != "Name - " + text) {
    fail(std::string(what) + ": the name shows \"" + form_.LBLName.caption() + "\" for \"" + text + "\"");
  }
  if (form_.LBLNum.caption() != "#" + toolkit::str(form_.List1.listIndex() + 1)) {
    fail(std::string(what) + ": the number shows \"" + form_.LBLNum.caption() + "\"");
  }
}

void Session::expectSelected(std::string_view what, int row) {
  if (form_.List1.listIndex() != row) {
    fail(std::string(what) + ": selected " + std::to_string(form_.List1.listIndex()) + ", not " +
         std::to_string(row));
  }
  expectShown(what);
}

void Session::expectMessages(std::string_view what, std::vector<std::string> prompts) {
  std::vector<std::string> seen;
  for (const auto& call : dialogs_.calls) seen.push_back(call.prompt);
  if (seen != prompts) {
    std::string got;
    for (const auto& prompt : seen) got += " [" + prompt + "]";
    fail(std::string(what) + ": boxes shown:" + (got.empty() ? " none" : got));
  }
}

void Session::fail(std::string what) {
  ++failureCount_;
  if (failures_.size() < kFailuresKept) failures_.push_back(std::move(what));
}

}  // namespace soak
