// The list box: its index, count and texts, the click event raised by code
// (nested, every time, errors reaching the caller) and by the user (once per
// mouse click or keyboard move), and selecting by text ignoring case.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/scripted_dialogs.h"
#include "toolkit/error.h"
#include "toolkit/form.h"
#include "widget_probe.h"

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;

const std::array<std::string_view, 8> kItems{
    "Alder", "birch", "Cedar Tree", "DOGWOOD", "elm", "ELM", "Mr. Fir", "Oak (old)",
};

const toolkit::FormSpec kForm{.name = "FRMList", .caption = "List", .clientWidth = 4500, .clientHeight = 4500};
const std::array kControls{
    ControlSpec{.name = "PICFirst",
                .kind = ControlKind::PictureBox,
                .caption = "",
                .left = 2400,
                .top = 150,
                .width = 1500,
                .height = 1500,
                .tabIndex = 0},
    // Tall enough to show every item with room below the last.
    ControlSpec{.name = "List1",
                .kind = ControlKind::ListBox,
                .caption = "",
                .left = 150,
                .top = 150,
                .width = 1800,
                .height = 3600,
                .tabIndex = 1,
                .items = kItems},
};

struct Click {
  std::int16_t index;
  std::string text;
  friend bool operator==(const Click&, const Click&) = default;
};

void PrintTo(const Click& click, std::ostream* os) { *os << "{" << click.index << ", \"" << click.text << "\"}"; }

class ListBoxTest : public ::testing::Test {
 protected:
  ListBoxTest() : form(kForm, kControls, {}), list(form.control<toolkit::ListBox>("List1")) {
    list.onClick = [this] { clicks.push_back({list.listIndex(), list.text()}); };
    EXPECT_TRUE(toolkit_tests::showActive(form));
  }

  QListWidget& widget() { return *static_cast<QListWidget*>(list.widget()); }
  QPoint centreOfRow(int row) { return widget().visualItemRect(widget().item(row)).center(); }
  void clickRow(int row) { QTest::mouseClick(widget().viewport(), Qt::LeftButton, {}, centreOfRow(row)); }

  testing_support::ScriptedDialogHost dialogs;
  toolkit::Form form;
  toolkit::ListBox& list;
  std::vector<Click> clicks;
};

TEST_F(ListBoxTest, StartsWithNothingSelected) {
  static_assert(std::is_same_v<decltype(list.listIndex()), std::int16_t>);
  static_assert(std::is_same_v<decltype(list.listCount()), std::int16_t>);
  EXPECT_EQ(list.listCount(), static_cast<std::int16_t>(kItems.size()));
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.text(), "");
  for (std::int16_t i = 0; i < list.listCount(); ++i) EXPECT_EQ(list.list(i), kItems[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, SettingTheIndexRunsTheClickBeforeReturningEveryTime) {
  list.setListIndex(2);
  ASSERT_EQ(clicks, (std::vector<Click>{{2, "Cedar Tree"}})) << "the handler saw the new selection";
  list.setListIndex(2);
  EXPECT_EQ(clicks.size(), 2u) << "also for the item already selected";
  list.setListIndex(7);
  EXPECT_EQ(clicks.back(), (Click{7, "Oak (old)"}));
  EXPECT_EQ(clicks.size(), 3u) << "one click per set, none from the widget on top";
  ASSERT_EQ(widget().selectedItems().size(), 1);
  EXPECT_EQ(widget().row(widget().selectedItems().front()), 7) << "the screen shows the selection";

  list.setListIndex(-1);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.text(), "");
  EXPECT_TRUE(widget().selectedItems().isEmpty());
}

TEST_F(ListBoxTest, AnErrorInTheNestedClickReachesTheCodeThatSetTheIndex) {
  std::vector<std::string> steps;
  list.onClick = [&] {
    steps.push_back("click " + list.text());
    throw toolkit::Error(toolkit::errors::kFileNotFound, "File not found: Data\\004.jpg");
    steps.push_back("after the failing step");
  };
  try {
    list.setListIndex(3);
    ADD_FAILURE() << "the set returned normally";
  } catch (const toolkit::Error& error) {
    EXPECT_EQ(error.number(), toolkit::errors::kFileNotFound);
    EXPECT_EQ(error.description(), "File not found: Data\\004.jpg");
  }
  EXPECT_EQ(steps, std::vector<std::string>{"click DOGWOOD"});
  EXPECT_EQ(list.listIndex(), 3) << "the selection made before the failure stays";
  EXPECT_TRUE(dialogs.calls.empty()) << "a click raised by code is not the dispatcher's to report";
}

TEST_F(ListBoxTest, AnIndexOutsideTheListIsRefusedWithoutAClick) {
  list.setListIndex(1);
  clicks.clear();
  for (std::int16_t bad : {std::int16_t{-2}, std::int16_t{8}, std::int16_t{32767}, std::int16_t{-32768}}) {
    SCOPED_TRACE(bad);
    try {
      list.setListIndex(bad);
      ADD_FAILURE() << "accepted";
    } catch (const toolkit::Error& error) {
      EXPECT_EQ(error.number(), 380);
    }
    EXPECT_EQ(list.listIndex(), 1);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, AMouseClickRaisesTheClickExactlyOnce) {
  clickRow(4);
  EXPECT_EQ(clicks, (std::vector<Click>{{4, "elm"}}));
  clickRow(1);
  EXPECT_EQ(clicks, (std::vector<Click>{{4, "elm"}, {1, "birch"}}));

  // Below the last item there is nothing to select.
  const QRect last = widget().visualItemRect(widget().item(7));
  QTest::mouseClick(widget().viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_EQ(list.listIndex(), 1);

  // A ctrl-click must not clear the one selection behind the index's back.
  QTest::mouseClick(widget().viewport(), Qt::LeftButton, Qt::ControlModifier, centreOfRow(1));
  EXPECT_EQ(list.listIndex(), 1);
  EXPECT_EQ(widget().selectedItems().size(), 1);
}

TEST_F(ListBoxTest, AKeyboardMoveRaisesTheClickExactlyOncePerMove) {
  struct Move {
    Qt::Key key;
    std::int16_t to;
  };
  list.setListIndex(2);  // keys move on from a selection made by code
  clicks.clear();
  list.setFocus();
  const Move moves[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_End, 7}, {Qt::Key_Home, 0}};
  for (const Move& move : moves) {
    SCOPED_TRACE(move.key);
    const std::size_t before = clicks.size();
    QTest::keyClick(&widget(), move.key);
    ASSERT_EQ(clicks.size(), before + 1);
    EXPECT_EQ(clicks.back(), (Click{move.to, std::string(kItems[static_cast<std::size_t>(move.to)])}));
  }
  // Home again changes nothing and raises nothing.
  QTest::keyClick(&widget(), Qt::Key_Home);
  EXPECT_EQ(clicks.size(), std::size(moves));
}

TEST_F(ListBoxTest, TabbingIntoTheListSelectsNothing) {
  form.control<toolkit::PictureBox>("PICFirst").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &widget());
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.text(), "");

  // The first move then selects the first item, once.
  QTest::keyClick(&widget(), Qt::Key_Down);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks.front().index, 0);
  EXPECT_EQ(list.listIndex(), clicks.front().index);
  EXPECT_EQ(list.text(), clicks.front().text);
  EXPECT_EQ(widget().selectedItems().size(), 1);
}

TEST_F(ListBoxTest, SettingTheTextSelectsTheFirstItemEqualToItIgnoringCase) {
  struct Case {
    std::string_view text;
    std::int16_t index;
  };
  const Case cases[] = {
      {"alder", 0}, {"BIRCH", 1}, {"cedar tree", 2}, {"dogwood", 3}, {"Elm", 4}, {"ELM", 4}, {"MR. FIR", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    clicks.clear();
    list.setText(c.text);
    EXPECT_EQ(list.listIndex(), c.index);
    EXPECT_EQ(clicks, (std::vector<Click>{{c.index, std::string(kItems[static_cast<std::size_t>(c.index)])}}));
  }
  // Nothing equal: no item is chosen for it, and no click.
  for (std::string_view text : {"Cedar", "Cedar Tree ", "Oak", ""}) {
    SCOPED_TRACE(text);
    clicks.clear();
    list.setText(text);
    EXPECT_EQ(list.listIndex(), 6);
    EXPECT_TRUE(clicks.empty());
  }
}

}  // namespace
