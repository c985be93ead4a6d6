// The menu bar from the keyboard alone: F10, or Alt pressed and released
// alone, reaches it; the arrows, Enter and Escape work it; the focus comes
// back where it was. Keys are sent as the window system sends them, to the
// control that has the focus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/runtime.h"

#include "support/window_fixture.h"

namespace windows_test {
namespace {

class MenuKeysTest : public WindowTest {
 protected:
  QMenuBar* bar() const { return form.window()->findChild<QMenuBar*>(); }
  QWidget* focused() const { return QApplication::focusWidget(); }
  QString highlighted() const {
    QAction* action = bar()->activeAction();
    return action ? action->text() : QString();
  }
  QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // A key pressed and released where the focus is.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    QTest::keyClick(target, k, modifiers);
  }
  // Alt alone, as a keyboard sends it: the press carries no Alt yet, the
  // release does.
  void altAlone() {
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::NoModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::AltModifier);
  }

  // Starts at a control and goes to the bar by `reach`; the bar must then
  // hold the focus with Search highlighted.
  template <class Reach>
  void reachBarFrom(toolkit::Control& start, Reach reach) {
    start.setFocus();
    ASSERT_EQ(focused(), start.widget());
    reach();
    ASSERT_EQ(focused(), bar()) << "the bar did not take the focus";
    EXPECT_EQ(highlighted(), "Search");
  }
};

TEST_F(MenuKeysTest, F10AndAltAloneReachTheBarAndEscapeGivesTheFocusBack) {
  for (toolkit::Control* start : std::initializer_list<toolkit::Control*>{&form.PICQuorrel, &form.List1, &form.Text1}) {
    SCOPED_TRACE(std::string(start->name()));
    reachBarFrom(*start, [&] { key(Qt::Key_F10); });
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), start->widget());
    EXPECT_EQ(bar()->activeAction(), nullptr);

    reachBarFrom(*start, [&] { altAlone(); });
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), start->widget());

    // F10 again leaves as well.
    reachBarFrom(*start, [&] { key(Qt::Key_F10); });
    key(Qt::Key_F10);
    EXPECT_EQ(focused(), start->widget());
  }
  EXPECT_EQ(form.Text1.text(), "") << "a key reached the box it was pressed in";
}

// Whatever style the program runs with: some styles turn Qt's own Alt
// navigation off.
TEST_F(MenuKeysTest, TheBarIsReachedInEveryStyle) {
  QStyle* before = QApplication::style();
  const QString beforeName = before->name();
  for (const QString& name : QStyleFactory::keys()) {
    SCOPED_TRACE(name.toStdString());
    FRMVelmora styled;
    QApplication::setStyle(QStyleFactory::create(name));
    styled.show();
    QApplication::setActiveWindow(styled.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(styled.window()));
    auto* styledBar = styled.window()->findChild<QMenuBar*>();
    for (bool useAlt : {false, true}) {
      styled.List1.setFocus();
      if (useAlt) {
        QTest::keyPress(focused(), Qt::Key_Alt, Qt::NoModifier);
        QTest::keyRelease(focused(), Qt::Key_Alt, Qt::AltModifier);
      } else {
        QTest::keyClick(focused(), Qt::Key_F10);
      }
      EXPECT_EQ(focused(), styledBar) << (useAlt ? "Alt" : "F10");
      QTest::keyClick(focused(), Qt::Key_Escape);
      EXPECT_EQ(focused(), styled.List1.widget());
    }
  }
  QApplication::setStyle(QStyleFactory::create(beforeName));
}

// One key event as the platform hands it over, with the modifier state it
// reports: QTest would add presses of its own for the modifiers.
void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent event(type, key, modifiers);
  QApplication::sendEvent(target, &event);
}

// Alt held for another key, or around a click, is not a way to the bar.
// An Alt alone is one, whether its press carries the Alt bit or not (the
// platforms differ).
TEST_F(MenuKeysTest, AltWithAnotherKeyOrClickDoesNotReachTheBar) {
  const struct {
    const char* what;
    std::function<void()> between;
  } cases[] = {
      {"Alt+F4", [] {
         sendKey(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
         sendKey(QEvent::KeyRelease, Qt::Key_F4, Qt::AltModifier);
       }},
      {"Alt+Shift", [] {
         sendKey(QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier);
         sendKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier);
       }},
      {"Alt and a click", [&] { QTest::mouseClick(form.LBLName.widget(), Qt::LeftButton, Qt::AltModifier); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.PICQuorrel.setFocus();
    sendKey(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    c.between();
    sendKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_NE(focused(), bar());
    EXPECT_EQ(bar()->activeAction(), nullptr);
  }
  for (Qt::KeyboardModifiers onPress : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
    form.PICQuorrel.setFocus();
    sendKey(QEvent::KeyPress, Qt::Key_Alt, onPress);
    sendKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(focused(), bar()) << "Alt alone, the press reported with modifiers " << onPress;
    key(Qt::Key_Escape);
  }
}

TEST_F(MenuKeysTest, ArrowsMoveAlongTheBarAndEnterActsOnACommand) {
  reachBarFrom(form.PICQuorrel, [&] { key(Qt::Key_F10); });
  key(Qt::Key_Right);
  EXPECT_EQ(highlighted(), "Music");
  key(Qt::Key_Right);
  EXPECT_EQ(highlighted(), "Chart");
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  EXPECT_EQ(highlighted(), "Search");
  key(Qt::Key_Left);
  EXPECT_EQ(highlighted(), "Exit") << "Left from the first item wraps to the last";

  // About, by Enter: its box opens; when it closes, the focus is back on
  // the picture box the user came from.
  key(Qt::Key_Left);
  EXPECT_EQ(highlighted(), "About");
  key(Qt::Key_Return);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].title, "About");
  EXPECT_EQ(focused(), form.PICQuorrel.widget());
  EXPECT_EQ(bar()->activeAction(), nullptr);

  // Random, by Enter: the pick gives the list the focus, as published.
  toolkit::setRandomSource([] { return 0.5f; });
  reachBarFrom(form.PICQuorrel, [&] { key(Qt::Key_F10); });
  for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
  ASSERT_EQ(highlighted(), "Random");
  key(Qt::Key_Return);
  EXPECT_EQ(form.List1.listIndex(), 75);
  EXPECT_EQ(focused(), form.List1.widget());
}

// The item the keyboard is on is marked on the bar, as a sighted user must
// see where Enter will act; nothing is marked once the bar is left.
TEST_F(MenuKeysTest, TheItemTheKeyboardIsOnIsDrawnMarked) {
  auto markedPixels = [&](const QString& caption) {
    QAction* item = nullptr;
    for (QAction* action : bar()->actions()) {
      if (action->text() == caption) item = action;
    }
    if (!item) {
      ADD_FAILURE() << "no bar item " << caption.toStdString();
      return -1;
    }
    const QImage drawn = bar()->grab(bar()->actionGeometry(item)).toImage();
    const QColor mark = bar()->palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) count += drawn.pixelColor(x, y) == mark;
    }
    return count;
  };
  const int itemArea = bar()->actionGeometry(bar()->actions().at(1)).width() * bar()->height();

  reachBarFrom(form.List1, [&] { key(Qt::Key_F10); });
  key(Qt::Key_Right);
  ASSERT_EQ(highlighted(), "Music");
  EXPECT_GT(markedPixels("Music"), itemArea / 3) << "Music, where the keyboard is, is not marked";
  EXPECT_EQ(markedPixels("Chart"), 0);
  key(Qt::Key_Right);
  EXPECT_EQ(markedPixels("Music"), 0);
  EXPECT_GT(markedPixels("Chart"), itemArea / 3);
  key(Qt::Key_Escape);
  for (QAction* action : bar()->actions()) EXPECT_EQ(markedPixels(action->text()), 0) << action->text().toStdString();
}

TEST_F(MenuKeysTest, DownOrEnterOpensMusicAndEscapeStepsBack) {
  for (Qt::Key opener : {Qt::Key_Down, Qt::Key_Return}) {
    reachBarFrom(form.Text2, [&] { key(Qt::Key_F10); });
    key(Qt::Key_Right);
    key(opener);
    QMenu* music = openMenu();
    ASSERT_NE(music, nullptr) << "Music did not open";
    ASSERT_NE(music->activeAction(), nullptr);
    EXPECT_EQ(music->activeAction()->text(), "Play") << "the first item is highlighted";
    key(Qt::Key_Escape);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(highlighted(), "Music") << "Escape in the drop-down goes back to the bar";
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), form.Text2.widget());
  }

  // Play from the drop-down: the device is told, and the focus is back.
  reachBarFrom(form.Text2, [&] { key(Qt::Key_F10); });
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  ASSERT_NE(openMenu(), nullptr);
  const std::size_t before = deviceCommands(form.MMControl1).size();
  key(Qt::Key_Return);
  const std::vector<std::string> commands = deviceCommands(form.MMControl1);
  ASSERT_EQ(commands.size(), before + 1);
  EXPECT_EQ(commands.back(), "Play");
  EXPECT_EQ(openMenu(), nullptr);
  EXPECT_EQ(focused(), form.Text2.widget());
}

// The menus keep their captions, with no access key or shortcut.
TEST_F(MenuKeysTest, TheMenusHaveNoAccessKeysOrShortcuts) {
  std::vector<QAction*> actions;
  for (QAction* top : bar()->actions()) {
    actions.push_back(top);
    if (top->menu()) {
      for (QAction* sub : top->menu()->actions()) actions.push_back(sub);
    }
  }
  QStringList captions;
  for (QAction* action : actions) {
    captions << action->text();
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    EXPECT_FALSE(action->text().contains(QRegularExpression("&[^&]"))) << action->text().toStdString();
  }
  EXPECT_EQ(captions, QStringList({"Search", "Music", "Play", "Stop", "Rewind", "Chart", "Random", "About", "Exit"}));
}

}  // namespace
}  // namespace windows_test
