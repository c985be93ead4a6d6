// What a screen reader is told as the window is used: the entry shown is
// said where the user is, a search from code claims no focus for the list,
// the frames hold the controls drawn on them, and a closed box gives the
// focus back to the control that had it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

#include "catalogue/catalogue.h"
#include "support/accessibility_events.h"
#include "support/window_fixture.h"
#include "toolkit/qt_text.h"
#include "toolkit/runtime.h"
#include "toolkit/widget_probe.h"

namespace windows_test {
namespace {

using testing_support::AccessibleEvents;
using testing_support::AccessibleEventSeen;

QString facts(int number) {
  const catalogue::CatalogueEntry& entry = catalogue::Catalogue::entry(number);
  QString type = toolkit::toQt(entry.type);
  type.replace(QLatin1Char('/'), QStringLiteral(" and "));
  return toolkit::toQt(entry.kind) + ", type " + type + ", number " + QString::number(number);
}
QString summary(int number) { return toolkit::toQt(catalogue::Catalogue::entry(number).name) + ", " + facts(number); }

QAccessibleInterface* accessibleOf(const toolkit::Control& control) {
  return QAccessible::queryAccessibleInterface(control.widget());
}

class ScreenReaderTest : public WindowTest {
 protected:
  bool focusClaimedFor(const toolkit::Control& control) const {
    for (const AccessibleEventSeen& event : events.ofType(QAccessible::Focus)) {
      if (event.object == control.widget()) return true;
    }
    return false;
  }
  AccessibleEvents events;
};

TEST_F(ScreenReaderTest, AQuickSearchSaysTheFoundEntryInItsBoxAndClaimsNoFocusForTheList) {
  const struct {
    toolkit::TextBox* box;
    std::string typed;
    int number;
  } searches[] = {{&form.Text1, nameOf(7), 7}, {&form.Text2, "112", 112}, {&form.Text1, nameOf(7), 7}};
  for (const auto& search : searches) {
    SCOPED_TRACE(search.typed);
    search.box->setFocus();
    type(*search.box, search.typed);
    events.clear();
    pressEnter(*search.box);
    ASSERT_EQ(form.List1.listIndex(), search.number - 1);
    EXPECT_FALSE(focusClaimedFor(form.List1)) << "the list was said to take the focus";
    EXPECT_EQ(QApplication::focusWidget(), search.box->widget());
    // Said once, also when the same entry is found again.
    EXPECT_EQ(events.said(), std::vector<QString>{summary(search.number)});
  }
  // Nothing found: the box that says so is all there is to hear.
  form.Text2.setFocus();
  type(form.Text2, "999");
  events.clear();
  pressEnter(form.Text2);
  EXPECT_TRUE(events.said().empty());
  EXPECT_EQ(messages().back(), kNotFound);
}

TEST_F(ScreenReaderTest, AnItemTakingTheFocusIsDescribedByItsEntry) {
  form.List1.setFocus();
  events.clear();
  QTest::keyClick(form.List1.widget(), Qt::Key_Down);
  QTest::keyClick(form.List1.widget(), Qt::Key_Down);
  ASSERT_EQ(form.List1.listIndex(), 1);
  const std::vector<AccessibleEventSeen> focus = events.ofType(QAccessible::Focus);
  ASSERT_FALSE(focus.empty());
  const AccessibleEventSeen& last = focus.back();
  EXPECT_EQ(last.object, form.List1.widget());
  EXPECT_EQ(last.child, 1);
  EXPECT_EQ(last.name.toStdString(), nameOf(2));
  EXPECT_EQ(last.description, facts(2));

  // The random pick gives the list the focus on the picked item.
  toolkit::setRandomSource([] { return 0.9f; });
  form.PICQuorrel.setFocus();
  events.clear();
  chooseMenu(form, "MNURandom");
  QCoreApplication::processEvents();
  const int picked = form.List1.listIndex();
  ASSERT_GE(picked, 0);
  const std::vector<AccessibleEventSeen> pickFocus = events.ofType(QAccessible::Focus);
  ASSERT_FALSE(pickFocus.empty());
  EXPECT_EQ(pickFocus.back().object, form.List1.widget());
  EXPECT_EQ(pickFocus.back().description, facts(picked + 1));
}

TEST_F(ScreenReaderTest, TheMenuSearchSaysTheEntryWhereTheFocusIsBack) {
  form.PICQuorrel.setFocus();
  dialogs.inputAnswers = {nameOf(40)};
  events.clear();
  chooseMenu(form, "MNUSearch");
  ASSERT_EQ(form.List1.listIndex(), 39);
  EXPECT_FALSE(focusClaimedFor(form.List1));
  EXPECT_EQ(QApplication::focusWidget(), form.PICQuorrel.widget());
  EXPECT_EQ(events.said(), std::vector<QString>{summary(40)});
  EXPECT_EQ(accessibleOf(form.PICQuorrel)->text(QAccessible::Description),
            "Picture of " + toolkit::toQt(nameOf(40)));
}

// A search whose window is not active when it shows the entry (its box
// has just closed, and the window manager has not given the window back
// the activation yet) is heard with the control once the focus is back.
TEST_F(ScreenReaderTest, AnEntryShownWhileTheWindowIsInactiveIsHeardWhenTheFocusComesBack) {
  form.Text1.setFocus();
  type(form.Text1, nameOf(40));
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(form.window()->isActiveWindow());
  events.clear();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(form.Text1.widget(), &enter);
  ASSERT_EQ(form.List1.listIndex(), 39);
  EXPECT_TRUE(events.said().empty()) << "said to a window that is not active";
  QApplication::setActiveWindow(form.window());
  ASSERT_EQ(QApplication::focusWidget(), form.Text1.widget());
  bool heard = false;
  for (const AccessibleEventSeen& event : events.ofType(QAccessible::Focus)) {
    heard = heard || (event.object == form.Text1.widget() && event.description == summary(40));
  }
  EXPECT_TRUE(heard) << "the box took the focus back without the entry";
  // Once the user moves on, the box is no longer described by it.
  QTest::keyClick(form.Text1.widget(), Qt::Key_Tab);
  EXPECT_TRUE(accessibleOf(form.Text1)->text(QAccessible::Description).isEmpty());
}

TEST_F(ScreenReaderTest, TheRestOfTheEntryIsHeardOneFactAtATimeWithoutLeavingTheList) {
  form.List1.setFocus();
  events.clear();
  // Before any entry is shown, Right does what it always did: it selects
  // the first item.
  QTest::keyClick(form.List1.widget(), Qt::Key_Right);
  EXPECT_TRUE(events.said().empty()) << "something said before any entry is shown";
  EXPECT_EQ(form.List1.listIndex(), 0);

  for (int i = 0; i < 2; ++i) QTest::keyClick(form.List1.widget(), Qt::Key_Down);
  ASSERT_EQ(form.List1.listIndex(), 2);
  events.clear();
  for (int i = 0; i < 7; ++i) QTest::keyClick(form.List1.widget(), Qt::Key_Right);
  QTest::keyClick(form.List1.widget(), Qt::Key_Left);
  const std::vector<QString> expected{
      "Height 6 feet 7 inches",
      "Weight 224.6 pounds",
      "Description: Saplings root along its back, so a whole thicket moves when it walks.  Wrens nest in its crown.",
      "Attacks: Leaf Flick, Root Grip, Sap Spit, Thorn Volley, LVL40 Creeper Snare, LVL48 Old Growth",
      "Evolution: None",
      "In the Vesh and Karn editions",
      "In the Vesh and Karn editions",  // the last stays the last
      "Evolution: None",
  };
  EXPECT_EQ(events.said(), expected);
  EXPECT_EQ(form.List1.listIndex(), 2) << "the keys moved in the list";
  EXPECT_EQ(QApplication::focusWidget(), form.List1.widget());
  QAccessibleInterface* item = accessibleOf(form.List1)->child(2);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(QAccessible::Description), facts(3));

  // The next entry starts again at its first fact.
  QTest::keyClick(form.List1.widget(), Qt::Key_Down);
  events.clear();
  QTest::keyClick(form.List1.widget(), Qt::Key_Right);
  EXPECT_EQ(events.said(), std::vector<QString>{"Height 1 foot 8 inches"});
}

// The editions are said as the boxes show them; from the picture box any
// arrow steps.
TEST_F(ScreenReaderTest, TheEditionsAreSaidAsTheBoxesShowThem) {
  const struct {
    int number;
    const char* said;
  } editions[] = {{27, "In the Vesh edition only"},
                  {23, "In the Karn edition only"},
                  {static_cast<int>(catalogue::Catalogue::kCount), "In neither edition"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.number);
    select(e.number);
    form.PICQuorrel.setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(form.PICQuorrel.widget(), i % 2 ? Qt::Key_Down : Qt::Key_Right);
    events.clear();
    QTest::keyClick(form.PICQuorrel.widget(), Qt::Key_Right);
    EXPECT_EQ(events.said(), std::vector<QString>{e.said});
    QTest::keyClick(form.Text1.widget(), Qt::Key_Tab);
  }
}

TEST_F(ScreenReaderTest, InASearchBoxDownAndUpStepWhileLeftAndRightStillMoveTheCursor) {
  form.Text1.setFocus();
  type(form.Text1, nameOf(21));
  pressEnter(form.Text1);
  ASSERT_EQ(form.List1.listIndex(), 20);
  events.clear();
  QTest::keyClick(form.Text1.widget(), Qt::Key_Down);
  QTest::keyClick(form.Text1.widget(), Qt::Key_Up);
  EXPECT_EQ(events.said(), (std::vector<QString>{"Height 8 inches", "Height 8 inches"}));
  type(form.Text1, "ab");
  events.clear();
  QTest::keyClick(form.Text1.widget(), Qt::Key_Left);
  EXPECT_TRUE(events.said().empty());
  EXPECT_EQ(accessibleOf(form.Text1)->textInterface()->cursorPosition(), 1);
}

// A walk of the window's accessible tree finds every child's parent to be
// the node it was reached from; the boxes drawn on a frame are the frame's.
TEST_F(ScreenReaderTest, TheFramesHoldTheControlsDrawnOnThem) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(form.window());
  std::vector<QObject*> reached;
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      reached.push_back(child->object());
      ASSERT_NE(child->parent(), nullptr);
      EXPECT_EQ(child->parent()->object(), node->object()) << child->text(QAccessible::Name).toStdString();
      EXPECT_EQ(node->indexOfChild(child), i);
      walk(child);
    }
  };
  walk(root);
  for (const auto& control : form.controls()) {
    if (!control->visible()) continue;
    EXPECT_EQ(std::count(reached.begin(), reached.end(), control->widget()), 1) << control->name();
  }

  const struct {
    const toolkit::Control* control;
    const char* frame;
  } held[] = {{&form.Text1, "Quick Search"}, {&form.Text2, "Quick Search"}, {&form.Text3, "Quick Search"},
              {&form.Text4, "Quick Search"}, {&form.Check1, "Version"},     {&form.Check2, "Version"}};
  for (const auto& h : held) {
    SCOPED_TRACE(std::string(h.control->name()));
    QAccessibleInterface* parent = accessibleOf(*h.control)->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->role(), QAccessible::Grouping);
    EXPECT_EQ(parent->text(QAccessible::Name), h.frame);
  }
  EXPECT_EQ(accessibleOf(form.List1)->parent()->object(), form.clientArea());

  // The boxes are still Qt's text boxes to a screen reader: their text is
  // read through them as typed.
  form.Text1.setFocus();
  type(form.Text1, "Mos");
  QAccessibleTextInterface* text = accessibleOf(form.Text1)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "Mos");
  EXPECT_EQ(text->cursorPosition(), 3);
}

// The real boxes, closed as a user closes them.
class FocusBackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(toolkit_tests::showActive(form)); }

  // Opens a box with `open` and closes it from inside its own loop; the
  // control must then have the focus back, and the reader be told so.
  void expectFocusBackAfter(const toolkit::Control& control, const std::function<void()>& open) {
    // Every box that opens is closed, as the menu search's cancelled input
    // box is followed by its "not found" box.
    int closed = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
        ++closed;
        dialog->reject();
      }
    });
    closer.start();
    events.clear();
    open();
    closer.stop();
    EXPECT_GT(closed, 0) << "no box opened";
    // As a window manager gives the activation back to the window under a
    // closed box (the offscreen platform does not always).
    if (QApplication::activeWindow() != form.window()) QApplication::setActiveWindow(form.window());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control.widget(); }, 2000))
        << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                               : std::string("nothing"));
    bool said = false;
    for (const AccessibleEventSeen& event : events.ofType(QAccessible::Focus)) {
      said = said || event.object == control.widget();
    }
    EXPECT_TRUE(said) << "the reader was not told where the focus is";
  }

  testing_support::DataFolder data;
  FRMVelmora form;
  AccessibleEvents events;
};

TEST_F(FocusBackTest, TheControlThatHadTheFocusHasItAgainAfterABoxCloses) {
  // About from the bar by a click, with the focus on the picture box.
  form.PICQuorrel.setFocus();
  expectFocusBackAfter(form.PICQuorrel, [&] { chooseMenu(form, "MNUAbout"); });

  // The input box of the menu search, cancelled, with the focus in the list.
  form.List1.setFocus();
  expectFocusBackAfter(form.List1, [&] { chooseMenu(form, "MNUSearch"); });

  // A message box raised from a key press: no number in the number box.
  form.Text2.setFocus();
  type(form.Text2, "x");
  expectFocusBackAfter(form.Text2, [&] { pressEnter(form.Text2); });

  // About from the menu bar by the keyboard: back where the user came from.
  form.Text1.setFocus();
  expectFocusBackAfter(form.Text1, [&] {
    ASSERT_EQ(QApplication::focusWidget(), form.Text1.widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(form.window()->findChild<QMenuBar*>()->activeAction()->text(), "About");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
}

}  // namespace
}  // namespace windows_test
