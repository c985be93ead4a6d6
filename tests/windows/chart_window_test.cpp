// The chart window: one modeless instance, unloaded when closed and built
// again unchanged, its fixed frame, its legend and key.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/window_fixture.h"
#include "windows/frm_chart.h"

namespace windows_test {
namespace {

constexpr int kClientWidth = 373;
constexpr int kClientHeight = 453;

class ChartTest : public WindowTest {
 protected:
  FRMChart& chooseChart() {
    chooseMenu(form, "MNUChart");
    FRMChart* chart = form.chartWindow();
    if (chart == nullptr) throw std::logic_error("Chart opened no window");
    return *chart;
  }
  static int chartWindowsAlive() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("FRMChart")) ++count;
    }
    return count;
  }
  static QImage look(const FRMChart& chart) { return chart.window()->grab().toImage(); }
  static std::vector<std::string> captions(const FRMChart& chart) {
    return {chart.Label1.caption(), chart.Label2.caption(), chart.Label3.caption(), chart.Label4.caption()};
  }
  // Lets the deferred destruction of a closed window run.
  static bool waitUntilGone(const QPointer<QWidget>& window) {
    return QTest::qWaitFor([&] { return window.isNull(); }, 2000);
  }
};

TEST_F(ChartTest, ChosenTwiceIsOneModelessWindowWithoutOwner) {
  FRMChart& first = chooseChart();
  EXPECT_TRUE(first.isVisible());
  EXPECT_EQ(first.window()->parentWidget(), nullptr);
  EXPECT_EQ(first.window()->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(form.window()->isEnabled());

  // The second choice, with the main window in front, brings the same
  // window to the front.
  QApplication::setActiveWindow(form.window());
  ASSERT_EQ(QApplication::activeWindow(), form.window());
  FRMChart& second = chooseChart();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(chartWindowsAlive(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == first.window(); }, 2000));
}

TEST_F(ChartTest, ClosedItUnloadsAndComesBackUnchanged) {
  FRMChart& first = chooseChart();
  QTest::qWait(0);
  const QImage seen = look(first);
  const auto texts = captions(first);
  const QPointer<QWidget> window = first.window();

  window->close();
  ASSERT_TRUE(waitUntilGone(window)) << "the closed chart window was not unloaded";
  EXPECT_EQ(form.chartWindow(), nullptr);
  EXPECT_EQ(chartWindowsAlive(), 0);
  // Closing the chart is no business of the main window's.
  EXPECT_TRUE(form.isVisible());
  const auto commands = deviceCommands(form.MMControl1);
  EXPECT_EQ(std::find(commands.begin(), commands.end(), "Close"), commands.end());

  FRMChart& again = chooseChart();
  QTest::qWait(0);
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(chartWindowsAlive(), 1);
  EXPECT_EQ(captions(again), texts);
  EXPECT_EQ(look(again), seen) << "the chart window looks different the second time";
}

// Chosen again before the closed window is gone (both in one turn of the
// event loop): a new window, and the dying one takes nothing with it.
TEST_F(ChartTest, ChosenAgainRightAfterClosingGetsANewWindow) {
  FRMChart& first = chooseChart();
  const QPointer<QWidget> dying = first.window();
  dying->close();
  FRMChart& again = chooseChart();
  const QPointer<QWidget> fresh = again.window();
  EXPECT_NE(fresh.data(), dying.data());
  ASSERT_TRUE(waitUntilGone(dying));
  ASSERT_FALSE(fresh.isNull());
  EXPECT_EQ(form.chartWindow(), &again);
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(chartWindowsAlive(), 1);
}

// The main window takes clicks, keys and menu choices while the chart is open.
TEST_F(ChartTest, MainWindowKeepsWorkingWhileItIsOpen) {
  FRMChart& chart = chooseChart();
  QTest::qWait(0);
  const QImage chartLook = look(chart);

  auto* list = qobject_cast<QListWidget*>(form.List1.widget());
  ASSERT_NE(list, nullptr);
  list->scrollToItem(list->item(9));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(9)).center());
  EXPECT_EQ(shown(), shownAfterListClick(10));

  QTest::keyClicks(form.Text1.widget(), QString::fromUtf8(catalogue::Catalogue::entry(88).name.data()));
  QTest::keyClick(form.Text1.widget(), Qt::Key_Return);
  EXPECT_EQ(shown(), shownAfterListClick(88));

  QTest::keyClicks(form.Text2.widget(), "120");
  QTest::keyClick(form.Text2.widget(), Qt::Key_Return);
  EXPECT_EQ(shown(), shownAfterListClick(120));

  chooseMenu(form, "MNUPlay");
  EXPECT_EQ(form.MMControl1.mode(), audio::MMControl::Mode::Playing);
  chooseMenu(form, "MNUStop");

  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_TRUE(chart.isVisible());
  EXPECT_EQ(look(chart), chartLook);
}

TEST_F(ChartTest, FixedFrameWithCloseButtonOnly) {
  FRMChart& chart = chooseChart();
  QWidget* window = chart.window();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorrel Chart"));

  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Window));
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "without it the window system adds its own buttons";
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  const QSize client(kClientWidth, kClientHeight);
  EXPECT_EQ(chart.clientArea()->size(), client);
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user could resize it";
  window->resize(600, 700);
  EXPECT_EQ(chart.clientArea()->size(), client);
  window->setWindowState(Qt::WindowMaximized);
  QTest::qWait(20);
  EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(chart.clientArea()->size(), client);
}

TEST_F(ChartTest, ControlsStandWhereTheLayoutPutsThem) {
  FRMChart& chart = chooseChart();
  struct Place {
    const toolkit::Control& control;
    QRect pixels;
  };
  const Place places[] = {
      {chart.Picture1, {8, 8, 345, 305}}, {chart.Label4, {16, 400, 329, 41}}, {chart.Label3, {16, 368, 345, 17}},
      {chart.Label2, {16, 344, 337, 17}}, {chart.Label1, {16, 320, 337, 17}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(std::string(place.control.name()));
    EXPECT_EQ(place.control.widget()->geometry(), place.pixels);
    EXPECT_TRUE(place.control.visible());
  }
}

}  // namespace
}  // namespace windows_test
