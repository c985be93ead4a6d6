// The program's lifetime around the chart window, in a real event loop:
// closing the main window with the chart open leaves the program running
// until the chart window is closed too.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "windows/frm_chart.h"

namespace windows_test {
namespace {

constexpr int kWhileRunningMs = 300;
constexpr int kGiveUpMs = 10000;
constexpr int kGaveUp = 99;

struct Timeline {
  bool lastWindowClosed = false;
  bool runningAfterMainClosed = false;
  bool chartShownAfterMainClosed = false;
  bool lastClosedBeforeChartClosed = false;
  qint64 loopEndedAfterChartCloseMs = -1;
};

class Lifetime : public WindowTest {
 protected:
  // Runs the event loop until it ends, with the steps queued as timers.
  int runLoop() {
    QTimer::singleShot(kGiveUpMs, qApp, [] { QCoreApplication::exit(kGaveUp); });
    return QApplication::exec();
  }
};

TEST_F(Lifetime, MainClosedWithChartOpenRunsUntilTheChartIsClosed) {
  ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
  chooseMenu(form, "MNUChart");
  ASSERT_NE(form.chartWindow(), nullptr);
  const QPointer<QWidget> chart = form.chartWindow()->window();

  Timeline seen;
  QElapsedTimer sinceChartClosed;
  const auto connection =
      QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { seen.lastWindowClosed = true; });
  QTimer::singleShot(0, qApp, [&] { form.close(); });
  QTimer::singleShot(kWhileRunningMs, qApp, [&] {
    seen.runningAfterMainClosed = true;
    seen.chartShownAfterMainClosed = !chart.isNull() && chart->isVisible();
    seen.lastClosedBeforeChartClosed = seen.lastWindowClosed;
    sinceChartClosed.start();
    if (!chart.isNull()) chart->close();
  });
  const int code = runLoop();
  seen.loopEndedAfterChartCloseMs = sinceChartClosed.isValid() ? sinceChartClosed.elapsed() : -1;
  QObject::disconnect(connection);

  EXPECT_NE(code, kGaveUp) << "closing the chart window did not end the program";
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(seen.runningAfterMainClosed) << "the program ended with the main window";
  EXPECT_TRUE(seen.chartShownAfterMainClosed);
  EXPECT_FALSE(seen.lastClosedBeforeChartClosed);
  EXPECT_TRUE(seen.lastWindowClosed);
  EXPECT_GE(seen.loopEndedAfterChartCloseMs, 0);
  EXPECT_LT(seen.loopEndedAfterChartCloseMs, 1000);
  // Closed as the last window, the chart was still unloaded.
  EXPECT_TRUE(chart.isNull());
  EXPECT_EQ(form.chartWindow(), nullptr);
  // The main window was unloaded as a close unloads it.
  const auto commands = deviceCommands(form.MMControl1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "Close"), 1);
  EXPECT_FALSE(form.isVisible());
}

// Without the chart, closing the main window ends the program: the loop
// above would notice an early end.
TEST_F(Lifetime, MainClosedAloneEndsTheProgram) {
  bool running = false;
  QTimer::singleShot(0, qApp, [&] { form.close(); });
  QTimer::singleShot(kWhileRunningMs, qApp, [&] { running = true; });
  EXPECT_EQ(runLoop(), 0);
  EXPECT_FALSE(running);
}

}  // namespace
}  // namespace windows_test
