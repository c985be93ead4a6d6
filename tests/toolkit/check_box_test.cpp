// Check boxes: value and enabled state, a disabled box ignoring a real
// click, a user's click toggling between clear and checked, and the caption
// in the box's own text colour while enabled.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <array>

#include "toolkit/error.h"
#include "toolkit/form.h"
#include "widget_probe.h"

namespace {

using toolkit::Color;
using toolkit::ControlKind;
using toolkit::ControlSpec;

constexpr Color kRed{255, 0, 0};

const toolkit::FormSpec kForm{.name = "FRMChecks", .caption = "Checks", .clientWidth = 4500, .clientHeight = 3000};
const std::array kControls{
    // As the edition boxes: white, red text, disabled at start.
    ControlSpec{.name = "Check2",
                .kind = ControlKind::CheckBox,
                .caption = "Karn Version",
                .left = 150,
                .top = 150,
                .width = 1215,
                .height = 495,
                .tabIndex = 0,
                .backColor = toolkit::kWhite,
                .foreColor = kRed,
                .enabled = false},
};

class CheckBoxTest : public ::testing::Test {
 protected:
  CheckBoxTest() : form(kForm, kControls, {}), check(form.control<toolkit::CheckBox>("Check2")) {
    EXPECT_TRUE(toolkit_tests::showActive(form));
  }

  // A real click on the box's indicator, where a user would aim.
  QRect indicator() const {
    auto* widget = static_cast<QCheckBox*>(check.widget());
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
  }
  void clickBox() { QTest::mouseClick(check.widget(), Qt::LeftButton, {}, indicator().center()); }

  static int redPixels(const QImage& image) {
    return toolkit_tests::countPixels(image, [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; });
  }

  toolkit::Form form;
  toolkit::CheckBox& check;
};

TEST_F(CheckBoxTest, ADisabledBoxIgnoresARealClick) {
  ASSERT_FALSE(check.enabled());
  clickBox();
  EXPECT_EQ(check.value(), 0);
  check.setValue(1);
  clickBox();
  EXPECT_EQ(check.value(), 1);

  // The same click on the enabled box takes effect, so the click did land.
  check.setEnabled(true);
  clickBox();
  EXPECT_EQ(check.value(), 0);
}

TEST_F(CheckBoxTest, AUsersClickTogglesBetweenClearAndChecked) {
  struct Case {
    std::vector<int> setFirst;  // values set by code before the click
    int afterClick;
  };
  const Case cases[] = {
      {{0}, 1},
      {{1}, 0},
      {{2}, 1},
      // Having been greyed once does not make the box a three-state one.
      {{2, 0}, 1},
      {{2, 1}, 0},
  };
  check.setEnabled(true);
  for (const Case& c : cases) {
    for (int value : c.setFirst) check.setValue(value);
    SCOPED_TRACE(::testing::PrintToString(c.setFirst));
    clickBox();
    EXPECT_EQ(check.value(), c.afterClick);
  }
}

TEST_F(CheckBoxTest, ValueIsZeroOneOrTwo) {
  for (int value : {0, 1, 2, 0}) {
    check.setValue(value);
    EXPECT_EQ(check.value(), value);
  }
  for (int bad : {-1, 3}) {
    try {
      check.setValue(bad);
      ADD_FAILURE() << bad << " accepted";
    } catch (const toolkit::Error& error) {
      EXPECT_EQ(error.number(), 380);
    }
  }
  EXPECT_EQ(check.value(), 0);
}

TEST_F(CheckBoxTest, AnEnabledBoxShowsItsCaptionInItsOwnColourADisabledOneGreyed) {
  check.setEnabled(true);
  const int enabledRed = redPixels(toolkit_tests::drawn(check));
  check.setEnabled(false);
  const QImage greyed = toolkit_tests::drawn(check);
  const int disabledRed = redPixels(greyed);

  EXPECT_GT(enabledRed, 20) << "the caption in red";
  EXPECT_EQ(disabledRed, 0) << "no red while disabled";
  // Greyed, not gone: right of the box, the caption still leaves grey ink.
  const QImage caption = greyed.copy(greyed.rect().adjusted(indicator().right() + 2, 0, 0, 0));
  const int grey = toolkit_tests::countPixels(caption, [](QColor c) {
    return c.red() < 220 && std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16;
  });
  EXPECT_GT(grey, 20);
}

}  // namespace
