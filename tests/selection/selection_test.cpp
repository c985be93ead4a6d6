// Selecting an entry: the random pick, a click on the picture, the keyboard
// in the list, and the focus passing through the list.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <string>

#include "catalogue/catalogue.h"
#include "toolkit/runtime.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

// The index a draw must pick: r times the count, formed in double precision
// and rounded down.
int pickFor(float r, int count) { return static_cast<int>(std::floor(static_cast<double>(r) * count)); }

// A draw just below k / count whose product rounds up to k in single
// precision: it tells a double-precision product from a float one. 0 when
// the count has none.
float drawBelowAStep(int count) {
  for (int k = 1; k < count; ++k) {
    float r = static_cast<float>(k) / static_cast<float>(count);
    while (static_cast<double>(r) * count >= k) r = std::nextafter(r, 0.0f);
    const volatile float product = r * static_cast<float>(count);
    if (product >= static_cast<float>(k)) return r;
  }
  return 0.0f;
}

enum class Draw { Zero, LargestBelowOne, Half, BelowAStep };

struct RandomRow {
  const char* name;
  Draw draw;
  friend void PrintTo(const RandomRow& row, std::ostream* out) { *out << row.name; }
};

float drawValue(Draw draw) {
  switch (draw) {
    case Draw::Zero:
      return 0.0f;
    case Draw::LargestBelowOne:
      return std::nextafter(1.0f, 0.0f);
    case Draw::Half:
      return 0.5f;
    case Draw::BelowAStep:
      return drawBelowAStep(catalogue::Catalogue::kCount);
  }
  return 0.0f;
}

class RandomPickTest : public WindowTest {
 protected:
  void pickFromTheMenu() { form.window()->findChild<QAction*>("MNURandom")->trigger(); }
};

class RandomPick : public RandomPickTest, public ::testing::WithParamInterface<RandomRow> {};

TEST_P(RandomPick, ShowsOneWholeEntryAndGivesTheListTheFocus) {
  const float r = drawValue(GetParam().draw);
  if (GetParam().draw == Draw::BelowAStep) {
    ASSERT_NE(r, 0.0f) << "no draw below a step for 151 entries";
  }
  const int count = catalogue::Catalogue::kCount;
  const int k = pickFor(r, count);
  ASSERT_GE(k, 0);
  ASSERT_LT(k, count);
  int draws = 0;
  toolkit::setRandomSource([&] {
    ++draws;
    return r;
  });
  form.List1.setListIndex(4);
  form.PICQuorrel.setFocus();

  pickFromTheMenu();

  EXPECT_EQ(draws, 1);
  EXPECT_EQ(form.List1.listIndex(), k);
  EXPECT_EQ(listWidget()->currentRow(), k);
  ASSERT_EQ(listWidget()->selectedItems().size(), 1);
  EXPECT_EQ(listWidget()->selectedItems().front()->text().toStdString(), catalogue::Catalogue::entry(k + 1).name);
  EXPECT_EQ(shownOn(form), shownAfterListClick(k + 1));
  EXPECT_EQ(QApplication::focusWidget(), form.List1.widget());
  EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomPick,
                         ::testing::Values(RandomRow{"zero_picks_the_first", Draw::Zero},
                                           RandomRow{"largest_below_one_picks_the_last", Draw::LargestBelowOne},
                                           RandomRow{"half", Draw::Half},
                                           RandomRow{"just_below_a_step", Draw::BelowAStep}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomPickTest, PickOfTheEntryShownKeepsItShown) {
  toolkit::setRandomSource([] { return 0.0f; });
  form.List1.setListIndex(0);
  const Shown before = shownOn(form);
  pickFromTheMenu();
  EXPECT_EQ(shownOn(form), before);
  EXPECT_EQ(shownOn(form), shownAfterListClick(1));
}

TEST_F(RandomPickTest, ReseedsFromTheTimeOfDayAtEveryPick) {
  const int count = catalogue::Catalogue::kCount;
  int checked = 0;
  for (int round = 0; round < 100 && checked < 10; ++round) {
    QTest::qWait(9);  // the clock moves on between picks
    const float before = toolkit::timer();
    form.MNURandom_Click();
    if (toolkit::timer() != before) continue;  // the seed is not known
    const int picked = form.List1.listIndex();
    toolkit::randomize(before);
    EXPECT_EQ(picked, pickFor(toolkit::rnd(), count)) << "seed " << before;
    ++checked;
  }
  EXPECT_GE(checked, 3) << "the clock never held still over a pick";
}

// --- a click on the picture

using PictureClick = WindowTest;

TEST_F(PictureClick, CopiesTheListTextIntoTheHoverTextAndNothingElse) {
  struct Row {
    const char* what;
    int position;  // -1: nothing selected
  };
  for (const Row& row : {Row{"before any selection", -1}, Row{"after a display", 6}}) {
    SCOPED_TRACE(row.what);
    if (row.position >= 0) form.List1.setListIndex(static_cast<std::int16_t>(row.position));
    form.PICQuorrel.setToolTipText("left over");
    Shown want = shownOn(form);
    want.hover = row.position < 0 ? "" : std::string(catalogue::Catalogue::entry(row.position + 1).name);
    QTest::mouseClick(form.PICQuorrel.widget(), Qt::LeftButton, {}, QPoint(90, 100));
    EXPECT_EQ(shownOn(form), want);
  }
}

// --- the keyboard in the list

struct KeyRow {
  const char* name;
  int from;
  Qt::Key key;
  int to;  // -1: the last item
  friend void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }
};

class KeyboardMove : public WindowTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyboardMove, ShowsTheEntryAsAClickDoes) {
  const KeyRow& row = GetParam();
  const int to = row.to < 0 ? catalogue::Catalogue::kCount - 1 : row.to;
  clickItem(row.from);
  QTest::keyClick(listWidget(), row.key);
  ASSERT_EQ(form.List1.listIndex(), to);
  const Shown byKey = shownOn(form);
  EXPECT_EQ(byKey, shownAfterListClick(to + 1));

  clickItem(to == 0 ? 1 : 0);
  clickItem(to);
  EXPECT_EQ(shownOn(form), byKey);
  EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardMove,
                         ::testing::Values(KeyRow{"down", 3, Qt::Key_Down, 4}, KeyRow{"up", 3, Qt::Key_Up, 2},
                                           KeyRow{"home", 40, Qt::Key_Home, 0}, KeyRow{"end", 3, Qt::Key_End, -1},
                                           KeyRow{"down_across_the_halves", 74, Qt::Key_Down, 75},
                                           KeyRow{"up_across_the_halves", 75, Qt::Key_Up, 74}),
                         [](const auto& info) { return std::string(info.param.name); });

using ListFocus = WindowTest;

TEST_F(ListFocus, TakingTheFocusSelectsNothing) {
  const Shown atStart = shownOn(form);
  ASSERT_EQ(QApplication::focusWidget(), form.PICQuorrel.widget());
  QTest::keyClick(form.PICQuorrel.widget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.List1.widget());
  EXPECT_EQ(shownOn(form), atStart);
  EXPECT_TRUE(listWidget()->selectedItems().isEmpty());
  EXPECT_TRUE(dialogs.calls.empty());

  // An arrow key then selects a name, and that entry shows in full.
  QTest::keyClick(listWidget(), Qt::Key_Down);
  ASSERT_GE(form.List1.listIndex(), 0);
  EXPECT_EQ(listWidget()->currentRow(), form.List1.listIndex());
  EXPECT_EQ(shownOn(form), shownAfterListClick(form.List1.listIndex() + 1));
}

}  // namespace
}  // namespace windows_test
