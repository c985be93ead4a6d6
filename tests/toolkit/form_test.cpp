// Windows built from a layout table: geometry in pixels, stacking and tab
// order, client size, border and title-bar buttons, resizing, the menu bar,
// and the load and unload events.

#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_folder.h"
#include "widget_probe.h"

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit::MenuSpec;

const std::array<std::string_view, 2> kItems{"Embergeist", "Tidewhelp"};
const toolkit::FormSpec kSizable{.name = "FRMLayout",
                                 .caption = "Layout 1.0",
                                 .clientWidth = 4500,
                                 .clientHeight = 3000,
                                 .minButton = true,
                                 .maxButton = false};
const toolkit::FormSpec kFixed{.name = "FRMFixed",
                               .caption = "Fixed",
                               .clientWidth = 3000,
                               .clientHeight = 1500,
                               .border = toolkit::FormBorder::FixedSingle,
                               .minButton = false,
                               .maxButton = false};
const std::array kControls{
    // First in the table, but a label lies below every windowed control.
    ControlSpec{.name = "LBLFirst",
                .kind = ControlKind::Label,
                .caption = "under the frame",
                .left = 3000,
                .top = 1800,
                .width = 1200,
                .height = 300,
                .tabIndex = 0},
    ControlSpec{.name = "TextA",
                .kind = ControlKind::TextBox,
                .caption = "",
                .left = 150,
                .top = 150,
                .width = 1500,
                .height = 375,
                .tabIndex = 3},
    ControlSpec{.name = "ListB",
                .kind = ControlKind::ListBox,
                .caption = "",
                .left = 750,
                .top = 75,
                .width = 1500,
                .height = 900,
                .tabIndex = 2,
                .items = kItems},
    ControlSpec{.name = "PICBox",
                .kind = ControlKind::PictureBox,
                .caption = "",
                .left = 2400,
                .top = 1650,
                .width = 900,
                .height = 900,
                .tabIndex = 1},
    ControlSpec{.name = "FRAGroup",
                .kind = ControlKind::Frame,
                .caption = "Group",
                .left = 0,
                .top = 1500,
                .width = 4500,
                .height = 1500,
                .tabIndex = 4},
};
const std::array kMenus{
    MenuSpec{.name = "MNUSearch", .caption = "Search"},
    MenuSpec{.name = "MNUMusic", .caption = "Music"},
    MenuSpec{.name = "MNUPlay", .caption = "Play", .parent = "MNUMusic"},
    MenuSpec{.name = "MNUStop", .caption = "Stop", .parent = "MNUMusic"},
    MenuSpec{.name = "MNUExit", .caption = "Exit"},
};

// The control whose widget is at a point of the client area, if any.
std::string controlAt(const toolkit::Form& form, QPoint at) {
  for (QWidget* w = form.clientArea()->childAt(at); w && w != form.clientArea(); w = w->parentWidget()) {
    for (const auto& control : form.controls()) {
      if (control->widget() == w) return std::string(control->name());
    }
  }
  return {};
}

TEST(FormLayout, PlacesEveryControlAtItsPixelsAndStacksThemInTableOrder) {
  toolkit::Form form(kSizable, kControls, kMenus);
  ASSERT_TRUE(toolkit_tests::showActive(form));
  for (const ControlSpec& spec : kControls) {
    SCOPED_TRACE(spec.name);
    EXPECT_EQ(form.control<toolkit::Control>(spec.name).widget()->geometry(),
              QRect(spec.left / 15, spec.top / 15, spec.width / 15, spec.height / 15));
  }
  EXPECT_EQ(form.clientArea()->size(), QSize(300, 200)) << "the client area, below the menu bar";
  EXPECT_EQ(form.window()->windowTitle(), "Layout 1.0");

  struct Probe {
    QPoint at;
    const char* control;
  };
  const Probe probes[] = {
      {{60, 20}, "TextA"},       // over the list: listed earlier, lies above
      {{120, 50}, "ListB"},      // the list alone
      {{170, 120}, "PICBox"},    // over the frame
      {{250, 130}, "FRAGroup"},  // the label listed first still lies below the frame
      {{20, 180}, "FRAGroup"},
  };
  for (const Probe& p : probes) EXPECT_EQ(controlAt(form, p.at), p.control) << p.at.x() << ", " << p.at.y();
}

TEST(FormLayout, TheFocusStartsAndMovesInTabIndexOrder) {
  toolkit::Form form(kSizable, kControls, kMenus);
  ASSERT_TRUE(toolkit_tests::showActive(form));
  auto focused = [&] {
    for (const auto& control : form.controls()) {
      if (control->widget() == QApplication::focusWidget()) return std::string(control->name());
    }
    return std::string("(none)");
  };
  std::vector<std::string> order{focused()};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(focused());
  }
  // Against the table's order; labels and frames take no focus; the order
  // wraps round.
  EXPECT_EQ(order, (std::vector<std::string>{"PICBox", "ListB", "TextA", "PICBox"}));
}

TEST(FormLayout, BorderAndTitleBarButtonsAreAsTheLayoutSays) {
  toolkit::Form sizable(kSizable, kControls, kMenus);
  toolkit::Form fixed(kFixed, {}, {});
  sizable.show();
  fixed.show();
  QApplication::processEvents();

  const Qt::WindowFlags sizableFlags = sizable.window()->windowFlags();
  EXPECT_TRUE(sizableFlags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(sizableFlags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(sizableFlags & Qt::WindowCloseButtonHint);
  EXPECT_NE(sizable.window()->minimumSize(), sizable.window()->maximumSize()) << "the user can resize it";

  const Qt::WindowFlags fixedFlags = fixed.window()->windowFlags();
  EXPECT_FALSE(fixedFlags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(fixedFlags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(fixedFlags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(fixed.clientArea()->size(), QSize(200, 100));
  const QSize before = fixed.window()->size();
  fixed.window()->resize(before + QSize(80, 60));
  EXPECT_EQ(fixed.window()->size(), before) << "a fixed border cannot be resized";
}

TEST(FormLayout, ResizingMovesNothingAndShowsTheWindowColourBeyondTheBackground) {
  testing_support::DataFolder data(false);
  QImage background(200, 150, QImage::Format_RGB32);
  background.fill(QColor(180, 20, 20));
  const std::string path = data.path("background.png").toStdString();
  ASSERT_TRUE(background.save(QString::fromStdString(path)));
  toolkit::FormSpec spec = kSizable;
  spec.background = path;

  toolkit::Form form(spec, kControls, kMenus);
  form.show();
  std::vector<QRect> before;
  for (const auto& control : form.controls()) before.push_back(control->widget()->geometry());
  form.window()->resize(form.window()->size() + QSize(200, 150));
  QApplication::processEvents();

  ASSERT_EQ(form.clientArea()->size(), QSize(500, 350));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(form.controls()[i]->widget()->geometry(), before[i]) << form.controls()[i]->name();
  }
  const QImage client = form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QColor window = form.clientArea()->palette().color(QPalette::Window);
  EXPECT_EQ(client.pixelColor(199, 20), QColor(180, 20, 20)) << "the picture, unscaled";
  EXPECT_EQ(client.pixelColor(200, 20), window);
  EXPECT_EQ(client.pixelColor(450, 300), window);
  EXPECT_EQ(client.pixelColor(100, 260), window);
}

TEST(FormMenus, CommandsActAtOnceAndOnlyADropDownOpens) {
  toolkit::Form form(kSizable, kControls, kMenus);
  ASSERT_TRUE(toolkit_tests::showActive(form));
  std::vector<std::string> chosen;
  for (const char* name : {"MNUSearch", "MNUPlay", "MNUStop", "MNUExit"}) {
    form.menu(name).onClick = [&chosen, name] { chosen.push_back(name); };
  }
  QMenuBar* bar = form.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> top = bar->actions();
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), "Search");
  EXPECT_EQ(top[1]->text(), "Music");
  EXPECT_EQ(top[2]->text(), "Exit");
  EXPECT_EQ(top[0]->menu(), nullptr);
  EXPECT_EQ(top[2]->menu(), nullptr);

  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[0]).center());
  EXPECT_EQ(chosen, std::vector<std::string>{"MNUSearch"}) << "no drop-down in between";

  QMenu* music = top[1]->menu();
  ASSERT_NE(music, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[1]).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return music->isVisible(); }, 2000));
  EXPECT_EQ(chosen.size(), 1u) << "opening the drop-down runs nothing";
  const QList<QAction*> items = music->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Play");
  EXPECT_EQ(items[1]->text(), "Stop");
  QTest::mouseClick(music, Qt::LeftButton, {}, music->actionGeometry(items[1]).center());
  EXPECT_EQ(chosen, (std::vector<std::string>{"MNUSearch", "MNUStop"}));

  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top[2]).center());
  EXPECT_EQ(chosen.back(), "MNUExit");
}

TEST(FormEvents, LoadRunsOnceBeforeTheFirstShowAndUnloadCanCancelAClose) {
  toolkit::Form form(kSizable, kControls, kMenus);
  std::vector<std::string> events;
  form.onLoad = [&] { events.push_back(form.isVisible() ? "load, already shown" : "load"); };
  std::int16_t answer = 1;
  form.onUnload = [&](std::int16_t& Cancel) {
    events.push_back("unload");
    Cancel = answer;
  };
  form.show();
  form.show();
  EXPECT_EQ(events, std::vector<std::string>{"load"});

  form.window()->close();  // as the window system's close box
  EXPECT_EQ(events.back(), "unload");
  EXPECT_TRUE(form.isVisible()) << "a cancelled unload keeps the window";
  answer = 0;
  form.window()->close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"load", "unload", "unload"}));
}

}  // namespace
