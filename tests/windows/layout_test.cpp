// The built main window held against its published layout: every control's
// pixel rectangle, caption, stacking, tab order, visibility, enabled state,
// fonts, colours and borders, the list's items and the state at start.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "toolkit/controls.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

constexpr const char* kNote =
    "Please Ignore Some of the Names that Appear Above.They were orginal ideas that were later changed to the "
    "current name.";

struct ControlRow {
  const char* name;
  const char* caption;
  QRect pixels;
  int tabIndex;  // -1: none
  bool visible = true;
  bool enabled = true;
};

// Top of the stack first, as published.
const std::vector<ControlRow>& layoutRows() {
  static const std::vector<ControlRow> rows{
      {"Check2", "Karn Version", {200, 240, 81, 33}, 20, true, false},
      {"Check1", "Vesh Version", {200, 208, 81, 33}, 19, true, false},
      {"Text4", "Search By Number :", {24, 248, 57, 33}, 18},
      {"Text3", "Search By Name :", {24, 200, 57, 33}, 17},
      {"Text2", "", {88, 248, 81, 25}, 14},
      {"Text1", "", {88, 200, 81, 25}, 13},
      {"List1", "", {32, 16, 97, 134}, 12},
      {"MMControl1", "", {208, 328, 106, 33}, 8, false},
      {"CMDQuorrel", "Get Info", {224, 288, 81, 33}, 2, false},
      {"PICQuorrel", "", {328, 184, 185, 209}, 0},
      {"FRAQSearch", "Quick Search", {16, 176, 161, 113}, 16},
      {"Frame1", "Version", {192, 192, 113, 89}, 21},
      {"Image1", "", {104, 296, 123, 166}, -1},
      {"LBLEvo", "Evolution - ", {192, 152, 329, 25}, 11},
      {"LBLNum", "#", {328, 64, 41, 25}, 15},
      {"LBLAttacks", "Attacks - ", {368, 8, 153, 145}, 10},
      {"LBLType", "Quorrel Type - ", {192, 64, 137, 25}, 9},
      {"Label1", kNote, {312, 424, 209, 41}, 7},
      {"LBLwt", "Weight - ", {280, 40, 89, 25}, 6},
      {"LBLHt", "Height - ", {192, 40, 89, 25}, 5},
      {"LBLKind", "Kind of Quorrel- ", {280, 8, 89, 33}, 4},
      {"LBLName", "Name - ", {192, 8, 89, 33}, 3},
      {"LBLQuorrel", "Description - ", {192, 88, 177, 65}, 1},
  };
  return rows;
}

bool isWindowlessKind(std::string_view name) { return name.starts_with("LBL") || name == "Label1" || name == "Image1"; }

// The text a control shows, whatever its kind.
std::string shownCaption(const toolkit::Control& control) {
  QWidget* w = control.widget();
  if (auto* label = dynamic_cast<const toolkit::Label*>(&control)) return label->caption();
  if (auto* box = qobject_cast<QAbstractButton*>(w)) return box->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText().toStdString();
  if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title().toStdString();
  return {};
}

QColor pixelAt(QWidget* widget, QPoint point) { return widget->grab().toImage().pixelColor(point); }

bool near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

using LayoutTest = WindowTest;

TEST_F(LayoutTest, ControlsStandAsPublished) {
  const auto& rows = layoutRows();
  ASSERT_EQ(form.controls().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    SCOPED_TRACE(row.name);
    const toolkit::Control& control = *form.controls()[i];
    EXPECT_EQ(control.name(), row.name) << "layout order";
    QWidget* w = control.widget();
    EXPECT_EQ(w->parentWidget(), form.clientArea());
    EXPECT_EQ(w->geometry(), row.pixels);
    EXPECT_EQ(control.spec().tabIndex, row.tabIndex);
    EXPECT_EQ(control.visible(), row.visible);
    EXPECT_EQ(!w->isHidden(), row.visible);
    EXPECT_EQ(w->isEnabled(), row.enabled);
    EXPECT_EQ(shownCaption(control), row.caption);
  }
  EXPECT_EQ(form.Label1.caption(), kNote);
}

TEST_F(LayoutTest, EarlierControlsLieAboveLaterOnesAndWindowlessOnesLieBelowAll) {
  // Published order, top first: the windowed controls, then the labels and
  // the image.
  std::vector<QWidget*> expected;
  for (const auto& row : layoutRows()) {
    if (!isWindowlessKind(row.name)) expected.push_back(form.control<toolkit::Control>(row.name).widget());
  }
  for (const auto& row : layoutRows()) {
    if (isWindowlessKind(row.name)) expected.push_back(form.control<toolkit::Control>(row.name).widget());
  }
  std::vector<QWidget*> stack;  // the client area's children, top first
  const QObjectList children = form.clientArea()->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (auto* w = qobject_cast<QWidget*>(*it)) stack.push_back(w);
  }
  ASSERT_EQ(stack.size(), expected.size());
  for (std::size_t i = 0; i < stack.size(); ++i) {
    EXPECT_EQ(stack[i]->objectName(), expected[i]->objectName()) << "place " << i << " from the top";
  }

  // And as the pointer meets them: at each control's centre the topmost
  // visible control of that order whose rectangle holds the point.
  for (const auto& row : layoutRows()) {
    if (!row.visible) continue;
    const QPoint centre = row.pixels.center();
    QWidget* want = nullptr;
    for (QWidget* w : expected) {
      if (!w->isHidden() && w->geometry().contains(centre)) {
        want = w;
        break;
      }
    }
    QWidget* hit = form.clientArea()->childAt(centre);
    while (hit && hit->parentWidget() != form.clientArea()) hit = hit->parentWidget();
    ASSERT_NE(hit, nullptr) << row.name;
    EXPECT_EQ(hit->objectName(), want->objectName()) << "at the centre of " << row.name;
  }
}

TEST_F(LayoutTest, FocusStartsOnThePictureAndTabFollowsTheTabIndices) {
  EXPECT_EQ(QApplication::focusWidget(), form.PICQuorrel.widget());

  auto tabCycle = [&] {
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) break;
      seen.push_back(focus->objectName().toStdString());
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
  };
  // The check boxes take the focus only while enabled.
  const std::vector<std::string> disabledChecks{"PICQuorrel", "List1", "Text1", "Text2", "Text3", "Text4"};
  std::vector<std::string> cycle = tabCycle();
  ASSERT_GE(cycle.size(), 2 * disabledChecks.size());
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    EXPECT_EQ(cycle[i], disabledChecks[i % disabledChecks.size()]) << "tab stop " << i;
  }
  // Passing through the list selects nothing.
  EXPECT_EQ(form.List1.listIndex(), -1);
  EXPECT_TRUE(dialogs.calls.empty());

  form.List1.setListIndex(0);  // entry 1 is in both editions
  form.PICQuorrel.setFocus();
  const std::vector<std::string> enabledChecks{"PICQuorrel", "List1", "Text1",  "Text2",
                                               "Text3",      "Text4", "Check1", "Check2"};
  cycle = tabCycle();
  ASSERT_GE(cycle.size(), enabledChecks.size());
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    EXPECT_EQ(cycle[i], enabledChecks[i % enabledChecks.size()]) << "tab stop " << i;
  }
}

TEST_F(LayoutTest, FontsColoursAndBordersFollowTheLayout) {
  const QFont base = form.window()->font();
  for (const auto& control : form.controls()) {
    const std::string_view name = control->name();
    const QFont font = control->widget()->font();
    SCOPED_TRACE(std::string(name));
    if (name == "LBLName") {
      EXPECT_TRUE(font.bold());
      EXPECT_EQ(font.pixelSize(), base.pixelSize());  // 8.25 points, the default size
    } else if (name == "FRAQSearch") {
      EXPECT_TRUE(font.underline());
      EXPECT_FALSE(font.bold());
      EXPECT_GT(font.pixelSize(), base.pixelSize());  // 9.75 points
    } else {
      EXPECT_EQ(font, base);
    }
  }

  // White behind every control that the layout paints white: sampled on
  // screen at a spot the control leaves blank.
  const QColor white(255, 255, 255);
  struct Blank {
    const char* name;
    QPoint at;  // in the control
  };
  const Blank blanks[] = {{"Check2", {78, 2}},
                          {"Check1", {78, 2}},
                          {"Text4", {54, 30}},
                          {"Text3", {54, 30}},
                          {"PICQuorrel", {90, 100}},
                          // A frame's title band; the style tints the inside of its box.
                          {"FRAQSearch", {150, 4}},
                          {"Frame1", {100, 4}},
                          {"LBLEvo", {300, 12}},
                          {"LBLNum", {30, 12}},
                          {"LBLAttacks", {100, 100}},
                          {"LBLType", {120, 12}},
                          {"Label1", {205, 38}},
                          {"LBLwt", {80, 20}},
                          {"LBLHt", {80, 20}},
                          {"LBLKind", {80, 25}},
                          {"LBLName", {80, 25}},
                          {"LBLQuorrel", {150, 50}}};
  for (const Blank& blank : blanks) {
    EXPECT_EQ(pixelAt(form.control<toolkit::Control>(blank.name).widget(), blank.at), white) << blank.name;
  }

  // The caption colours of the two editions, drawn while enabled.
  form.List1.setListIndex(0);
  const QColor red(255, 0, 0), blue(0, 0, 255);
  EXPECT_EQ(form.Check2.widget()->palette().color(QPalette::Active, QPalette::WindowText), red);
  EXPECT_EQ(form.Check1.widget()->palette().color(QPalette::Active, QPalette::WindowText), blue);
  auto hasInk = [](QWidget* w, QColor ink) {
    const QImage shot = w->grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (near(shot.pixelColor(x, y), ink, 60)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasInk(form.Check2.widget(), red));
  EXPECT_TRUE(hasInk(form.Check1.widget(), blue));

  // A single-line border on the fact labels, none on the note; none on the
  // two caption boxes of the quick search.
  const QColor ink = form.window()->palette().color(QPalette::WindowText);
  for (const char* name :
       {"LBLEvo", "LBLNum", "LBLAttacks", "LBLType", "LBLwt", "LBLHt", "LBLKind", "LBLName", "LBLQuorrel"}) {
    QWidget* w = form.control<toolkit::Control>(name).widget();
    EXPECT_TRUE(near(pixelAt(w, {0, w->height() / 2}), ink, 40)) << name << " left border";
    EXPECT_TRUE(near(pixelAt(w, {w->width() - 1, w->height() - 1}), ink, 40)) << name << " bottom border";
  }
  for (const char* name : {"Label1", "Text3", "Text4"}) {
    QWidget* w = form.control<toolkit::Control>(name).widget();
    EXPECT_EQ(pixelAt(w, {0, w->height() - 1}), white) << name;
  }
}

TEST_F(LayoutTest, ListHoldsTheCatalogueNamesInOrderAndNothingSelected) {
  QListWidget* list = listWidget();
  const auto names = catalogue::Catalogue::names();
  ASSERT_EQ(list->count(), static_cast<int>(names.size()));
  ASSERT_EQ(form.List1.listCount(), static_cast<int>(names.size()));
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_EQ(list->item(i)->text().toStdString(), names[static_cast<std::size_t>(i)]) << "item " << i;
    EXPECT_EQ(form.List1.list(static_cast<std::int16_t>(i)), names[static_cast<std::size_t>(i)]) << "item " << i;
  }
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(list->item(0)->text().toStdString(), names.front());
  EXPECT_EQ(list->indexAt(QPoint(5, 2)).row(), 0) << "the first name at the top";
  EXPECT_EQ(form.List1.listIndex(), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(form.List1.listCount(), 151);
}

TEST_F(LayoutTest, StartsWithTheDesignTimeState) {
  for (const auto& row : layoutRows()) {
    if (std::string_view(row.name).starts_with("LBL")) {
      EXPECT_EQ(form.control<toolkit::Label>(row.name).caption(), row.caption) << row.name;
    }
  }
  EXPECT_TRUE(form.PICQuorrel.picture().isNull());
  EXPECT_EQ(form.PICQuorrel.toolTipText(), "");
  const QImage box = form.PICQuorrel.widget()->grab().toImage();
  const QRect inside = static_cast<QFrame*>(form.PICQuorrel.widget())->contentsRect();
  for (int y = inside.top(); y <= inside.bottom(); y += 7) {
    for (int x = inside.left(); x <= inside.right(); x += 7) {
      ASSERT_EQ(box.pixelColor(x, y), QColor(Qt::white)) << "picture box at " << x << ", " << y;
    }
  }
  EXPECT_EQ(form.Text1.text(), "");
  EXPECT_EQ(form.Text2.text(), "");
  for (toolkit::CheckBox* box : {&form.Check1, &form.Check2}) {
    EXPECT_EQ(box->value(), 0) << box->name();
    EXPECT_FALSE(box->enabled()) << box->name();
    // Disabled: a click changes nothing.
    QTest::mouseClick(box->widget(), Qt::LeftButton, {}, QPoint(6, box->widget()->height() / 2));
    EXPECT_EQ(box->value(), 0) << box->name();
  }
  // No Get Info button anywhere, not even after a display.
  form.List1.setListIndex(3);
  for (QPushButton* button : form.window()->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
  }
  EXPECT_FALSE(form.CMDQuorrel.visible());
  EXPECT_FALSE(form.control<toolkit::Control>("MMControl1").visible());
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(LayoutTest, CaptionBoxesOfTheQuickSearchAreReadOnly) {
  for (toolkit::TextBox* box : {&form.Text3, &form.Text4}) {
    const std::string before = box->text();
    box->widget()->setFocus();
    QTest::keyClicks(box->widget(), "abc");
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), before) << box->name();
  }
  // The input boxes beside them take typing.
  QTest::keyClicks(form.Text1.widget(), "abc");
  EXPECT_EQ(form.Text1.text(), "abc");
}

}  // namespace
}  // namespace windows_test
