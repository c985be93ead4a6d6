// A second window: one instance, made on first use, modeless and without an
// owner, brought to the front when shown again, unloaded when the user
// closes it; and the program running until its last window is closed.

#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "widget_probe.h"

namespace {

const toolkit::FormSpec kMainSpec{.name = "FRMMain", .caption = "Main", .clientWidth = 4500, .clientHeight = 3000};
const toolkit::FormSpec kChartSpec{.name = "FRMSecond",
                                   .caption = "Second",
                                   .clientWidth = 3000,
                                   .clientHeight = 3000,
                                   .border = toolkit::FormBorder::FixedSingle,
                                   .minButton = false,
                                   .maxButton = false};

class SecondWindow : public toolkit::Form {
 public:
  SecondWindow() : Form(kChartSpec, {}, {}) {
    ++made;
    onLoad = [] { ++loads; };
    onUnload = [](std::int16_t&) { ++unloads; };
  }
  ~SecondWindow() override { ++destroyed; }

  static inline int made = 0;
  static inline int loads = 0;
  static inline int unloads = 0;
  static inline int destroyed = 0;
};

class SecondWindowTest : public ::testing::Test {
 protected:
  SecondWindowTest() { SecondWindow::made = SecondWindow::loads = SecondWindow::unloads = SecondWindow::destroyed = 0; }
  // Lets the deferred destruction of a closed window run.
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

TEST_F(SecondWindowTest, OneInstanceMadeOnFirstUseModelessWithoutOwner) {
  toolkit::Form main(kMainSpec, {}, {});
  ASSERT_TRUE(toolkit_tests::showActive(main));
  toolkit::SingleForm<SecondWindow> second;
  EXPECT_EQ(second.ifLoaded(), nullptr);
  EXPECT_EQ(SecondWindow::made, 0) << "nothing made before it is first shown";

  second.show();
  SecondWindow* first = second.ifLoaded();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SecondWindow::made, 1);
  EXPECT_EQ(SecondWindow::loads, 1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->window()->parentWidget(), nullptr) << "no owner window";
  EXPECT_EQ(first->window()->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(main.window()->isEnabled()) << "the main window stays usable";

  // The main window comes forward; showing the second again brings the
  // same window back to the front.
  auto inFront = [](const toolkit::Form& form) {
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.window()->windowHandle(); }, 2000);
  };
  main.window()->activateWindow();
  ASSERT_TRUE(inFront(main));
  second.show();
  EXPECT_EQ(second.ifLoaded(), first);
  EXPECT_EQ(SecondWindow::made, 1);
  EXPECT_EQ(SecondWindow::loads, 1);
  EXPECT_TRUE(inFront(*first));
}

TEST_F(SecondWindowTest, ClosedByTheUserItIsUnloadedAndMadeAfreshNextTime) {
  toolkit::SingleForm<SecondWindow> second;
  second.show();
  SecondWindow* first = second.ifLoaded();
  ASSERT_NE(first, nullptr);

  first->window()->close();  // the close box
  EXPECT_EQ(SecondWindow::unloads, 1);
  settle();
  EXPECT_EQ(SecondWindow::destroyed, 1);
  EXPECT_EQ(second.ifLoaded(), nullptr);

  second.show();
  ASSERT_NE(second.ifLoaded(), nullptr);
  EXPECT_EQ(SecondWindow::made, 2);
  EXPECT_EQ(SecondWindow::loads, 2) << "a new instance loads again";
  EXPECT_TRUE(second.ifLoaded()->isVisible());
}

TEST_F(SecondWindowTest, AWindowReopenedAtOnceSurvivesTheOldOnesDeferredDestruction) {
  // Closing and reopening within one event: the old instance is destroyed
  // later, and must not take the new one with it.
  toolkit::SingleForm<SecondWindow> second;
  second.show();
  second.ifLoaded()->window()->close();
  second.show();
  SecondWindow* reopened = second.ifLoaded();
  settle();
  EXPECT_EQ(second.ifLoaded(), reopened);
  EXPECT_EQ(SecondWindow::destroyed, 1);
  EXPECT_TRUE(reopened->isVisible());
}

TEST_F(SecondWindowTest, TheProgramRunsUntilItsLastWindowIsClosed) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    ASSERT_FALSE(top->isVisible()) << "a window left over from another test: " << top->objectName().toStdString();
  }
  toolkit::Form main(kMainSpec, {}, {});
  toolkit::SingleForm<SecondWindow> second;
  main.show();
  second.show();

  std::vector<std::string> seen;
  QTimer closeMain, closeSecond, guard;
  for (QTimer* t : {&closeMain, &closeSecond, &guard}) t->setSingleShot(true);
  QObject::connect(&closeMain, &QTimer::timeout, [&] {
    main.close();
    seen.push_back("main closed");
    closeSecond.start(100);
  });
  QObject::connect(&closeSecond, &QTimer::timeout, [&] {
    seen.push_back(second.ifLoaded() && second.ifLoaded()->isVisible() ? "still running, second open" : "?");
    second.ifLoaded()->close();
  });
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(3); });
  closeMain.start(0);
  guard.start(10000);
  QCoreApplication::removePostedEvents(qApp, QEvent::Quit);

  EXPECT_EQ(QApplication::exec(), 0) << "ended by the last window, not by the guard";
  EXPECT_EQ(seen, (std::vector<std::string>{"main closed", "still running, second open"}));
  settle();
}

}  // namespace
