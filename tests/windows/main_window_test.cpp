// The main window itself: its caption, size, title-bar buttons, icon and
// background, the image over the background, and the menu bar with the
// handler behind each item.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/runtime.h"
#include "support/window_fixture.h"
#include "windows/frm_chart.h"

namespace windows_test {
namespace {

QMenuBar* menuBarOf(const FRMVelmora& form) { return static_cast<QMainWindow*>(form.window())->menuBar(); }

QImage resourceImage(std::string_view path) { return QImage(QString::fromUtf8(path.data(), path.size())); }

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, WindowHasItsCaptionSizeAndButtons) {
  QWidget* window = form.window();
  EXPECT_EQ(window->windowTitle().toStdString(), "Velmora 1.0");
  EXPECT_EQ(form.clientArea()->size(), QSize(527, 474));
  // The client area lies under the menu bar.
  EXPECT_EQ(form.clientArea()->geometry().top(), menuBarOf(form)->geometry().bottom() + 1);
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the border must stay resizable";
}

TEST_F(MainWindowTest, WindowRefusesToStayMaximized) {
  form.window()->setWindowState(Qt::WindowMaximized);
  // Polled, as the window manager may answer later; a plain QtTest macro
  // here would report to QtTest and leave the GoogleTest case passing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(form.window()->windowState() & Qt::WindowMaximized); }, 5000))
      << "the window stayed maximized";
}

TEST_F(MainWindowTest, WindowCarriesA32PixelIcon) {
  const QIcon icon = form.window()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
}

TEST_F(MainWindowTest, ResizingMovesNothingAndShowsTheDefaultColourBeyondTheBackground) {
  const QImage background = resourceImage(form.spec().background);
  ASSERT_EQ(background.size(), QSize(600, 480));
  std::vector<QRect> before;
  for (const auto& control : form.controls()) before.push_back(control->widget()->geometry());

  form.window()->resize(720, 620 + menuBarOf(form)->height());
  QApplication::processEvents();
  ASSERT_EQ(form.clientArea()->size(), QSize(720, 620));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(form.controls()[i]->widget()->geometry(), before[i]) << form.controls()[i]->name();
  }

  const QImage shot = form.clientArea()->grab().toImage();
  const QColor windowColour = QApplication::palette().color(QPalette::Window);
  // Points that no control covers: inside the picture it shows unscaled,
  // beyond it the window colour.
  for (QPoint p : {QPoint(560, 10), QPoint(599, 479), QPoint(10, 470), QPoint(540, 300)}) {
    EXPECT_EQ(shot.pixelColor(p), background.pixelColor(p)) << p.x() << ", " << p.y();
  }
  for (QPoint p : {QPoint(600, 10), QPoint(700, 479), QPoint(10, 480), QPoint(710, 610)}) {
    EXPECT_EQ(shot.pixelColor(p), windowColour) << p.x() << ", " << p.y();
  }
}

TEST_F(MainWindowTest, ImageShowsTheBackgroundThroughItsTransparentColour) {
  const QImage picture = resourceImage(form.Image1.spec().picture);
  ASSERT_EQ(picture.size(), QSize(123, 166));
  const QImage background = resourceImage(form.spec().background);
  ASSERT_FALSE(background.isNull());
  const QImage shot = form.clientArea()->grab().toImage();
  const QPoint origin = form.Image1.widget()->pos();
  int transparent = 0, opaque = 0;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) {
      const QPoint at = origin + QPoint(x, y);
      const QColor source = picture.pixelColor(x, y);
      if (source.alpha() == 0) {
        ++transparent;
        ASSERT_EQ(shot.pixelColor(at), background.pixelColor(at)) << "transparent at " << x << ", " << y;
      } else if (source.alpha() == 255) {
        ++opaque;
        ASSERT_EQ(shot.pixelColor(at), source.rgb()) << "opaque at " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(transparent, 0);
  EXPECT_GT(opaque, 0);
}

// The menu bar: captions in order, one drop-down, and each item bound to
// the handler that names it.
TEST_F(MainWindowTest, MenuBarHoldsItsItemsInOrder) {
  const QList<QAction*> bar = menuBarOf(form)->actions();
  std::vector<std::string> captions;
  for (QAction* action : bar) captions.push_back(action->text().toStdString());
  EXPECT_EQ(captions, (std::vector<std::string>{"Search", "Music", "Chart", "Random", "About", "Exit"}));
  for (QAction* action : bar) {
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->isVisible());
    EXPECT_FALSE(action->isCheckable());
    EXPECT_FALSE(action->isSeparator());
    EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_EQ(action->menu() != nullptr, action->text() == "Music");
  }
  QMenu* music = bar.size() > 1 ? bar[1]->menu() : nullptr;
  ASSERT_NE(music, nullptr);
  std::vector<std::string> items;
  for (QAction* action : music->actions()) {
    items.push_back(action->text().toStdString());
    EXPECT_FALSE(action->isSeparator());
    EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_TRUE(action->isEnabled());
    EXPECT_FALSE(action->isCheckable());
  }
  EXPECT_EQ(items, (std::vector<std::string>{"Play", "Stop", "Rewind"}));
}

QAction* menuAction(const FRMVelmora& form, const char* name) {
  return form.window()->findChild<QAction*>(QString::fromLatin1(name));
}

std::optional<std::string> lastCommand(const FRMVelmora& form) {
  const std::vector<std::string> commands = deviceCommands(form.MMControl1);
  if (commands.empty()) return std::nullopt;
  return commands.back();
}

TEST_F(MainWindowTest, MenuItemsRunTheirHandlers) {
  struct Row {
    const char* item;
    std::function<void()> prepare;
    std::function<void()> check;
  };
  const Row rows[] = {
      {"MNUSearch", [] {},
       [&] {
         ASSERT_FALSE(dialogs.calls.empty());
         EXPECT_EQ(dialogs.calls.front().kind, testing_support::DialogCall::Kind::Input);
         EXPECT_EQ(dialogs.calls.front().title, "Quorrel Search");
       }},
      {"MNUPlay", [] {}, [&] { EXPECT_EQ(lastCommand(form), "Play"); }},
      {"MNUStop", [] {}, [&] { EXPECT_EQ(lastCommand(form), "Stop"); }},
      {"MNURewind", [] {}, [&] { EXPECT_EQ(lastCommand(form), "Prev"); }},
      {"MNUChart", [] {},
       [&] {
         ASSERT_NE(form.chartWindow(), nullptr);
         EXPECT_TRUE(form.chartWindow()->isVisible());
       }},
      {"MNURandom", [] { toolkit::setRandomSource([] { return 0.0f; }); },
       [&] { EXPECT_EQ(form.List1.listIndex(), 0); }},
      {"MNUAbout", [] {},
       [&] {
         ASSERT_EQ(dialogs.calls.size(), 1u);
         EXPECT_EQ(dialogs.calls.front().title, "About");
       }},
      {"MNUExit", [&] { dialogs.messageAnswers = {toolkit::answer::kNo}; },
       [&] {
         ASSERT_EQ(dialogs.calls.size(), 1u);
         EXPECT_EQ(dialogs.calls.front().prompt, "Are You Sure You Want To Exit?");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    dialogs.calls.clear();
    QAction* action = menuAction(form, row.item);
    ASSERT_NE(action, nullptr);
    row.prepare();
    action->trigger();
    row.check();
  }
  if (form.chartWindow()) form.chartWindow()->close();
}

}  // namespace
}  // namespace windows_test
