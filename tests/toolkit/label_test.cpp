// Labels as the window shows them: captions kept verbatim, a CR alone
// breaking the line on screen, plain text, wrapping and clipping, border and
// background from the layout.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/widgets.h"
#include "widget_probe.h"

namespace {

using toolkit::BorderStyle;
using toolkit::Color;
using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit_tests::drawn;
using toolkit_tests::inkBounds;
using toolkit_tests::inkRows;

constexpr Color kGreen{10, 200, 30};

const toolkit::FormSpec kForm{.name = "FRMLabels", .caption = "Labels", .clientWidth = 4500, .clientHeight = 3000};
const std::array kControls{
    // 150 x 60 pixels, white, single-line border.
    ControlSpec{.name = "LBLBoxed",
                .kind = ControlKind::Label,
                .caption = "Name - ",
                .left = 225,
                .top = 225,
                .width = 2250,
                .height = 900,
                .tabIndex = 0,
                .backColor = toolkit::kWhite,
                .border = BorderStyle::FixedSingle},
    // 150 x 30 pixels, green, no border.
    ControlSpec{.name = "LBLPlain",
                .kind = ControlKind::Label,
                .caption = "",
                .left = 225,
                .top = 1500,
                .width = 2250,
                .height = 450,
                .tabIndex = 1,
                .backColor = kGreen},
    // 60 x 30 pixels: too small for a sentence.
    ControlSpec{.name = "LBLNarrow",
                .kind = ControlKind::Label,
                .caption = "",
                .left = 2700,
                .top = 225,
                .width = 900,
                .height = 450,
                .tabIndex = 2,
                .backColor = toolkit::kWhite,
                .border = BorderStyle::FixedSingle},
};

class LabelTest : public ::testing::Test {
 protected:
  LabelTest() : form(kForm, kControls, {}) { form.show(); }

  toolkit::Label& label(std::string_view name) { return form.control<toolkit::Label>(name); }
  // Inside the border, where the text is drawn.
  static QRect inside(const toolkit::Label& label) { return label.widget()->rect().adjusted(1, 1, -1, -1); }
  static int lineSpacing(const toolkit::Label& label) { return QFontMetrics(label.widget()->font()).lineSpacing(); }

  toolkit::Form form;
};

TEST_F(LabelTest, CaptionReadsBackExactlyAsSet) {
  // What the screen shows is mapped; what the program reads back never is.
  const std::vector<std::string> captions{
      "Attacks - Ember Lash\rCinder Coil\r",
      "Height - 3' 07''",
      "\r",
      "a\r\nb",
      "  blanks kept  ",
      "<b>not bold</b> & &amp;",
      "",
      "Descrption - caf\xc3\xa9 au lait",
  };
  toolkit::Label& boxed = label("LBLBoxed");
  for (const std::string& caption : captions) {
    boxed.setCaption(caption);
    EXPECT_EQ(boxed.caption(), caption);
  }
}

TEST_F(LabelTest, CarriageReturnAloneStartsANewLineOnScreen) {
  struct Case {
    const char* caption;
    std::vector<int> lines;  // the line of each run of ink, counted from the first
  };
  const Case cases[] = {
      {"Alpha Beta", {0}},
      {"Alpha\rBeta", {0, 1}},
      {"Alpha\r\nBeta", {0, 1}},
      {"Alpha\r\rBeta", {0, 2}},
  };
  toolkit::Label& boxed = label("LBLBoxed");
  const int spacing = lineSpacing(boxed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    boxed.setCaption(c.caption);
    const auto bands = inkRows(drawn(boxed), inside(boxed), Qt::white);
    ASSERT_EQ(bands.size(), c.lines.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const double line = static_cast<double>(bands[i].first - bands[0].first) / spacing;
      EXPECT_EQ(std::lround(line), c.lines[i]) << "band " << i;
    }
  }
}

TEST_F(LabelTest, ShowsMarkupAndAmpersandsAsPlainText) {
  // As rich text this would shrink to one bold word; with mnemonics the
  // ampersand would vanish.
  const std::string caption = "<b>&Wb</b>";
  toolkit::Label& boxed = label("LBLBoxed");
  boxed.setCaption(caption);
  const QRect ink = inkBounds(drawn(boxed), inside(boxed), Qt::white);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.width(), boxed.textWidth(caption) - 4);
  EXPECT_EQ(inkRows(drawn(boxed), inside(boxed), Qt::white).size(), 1u);
}

TEST_F(LabelTest, WrapsInsideItsRectangleAndCutsOffTheRest) {
  toolkit::Label& narrow = label("LBLNarrow");
  const QRect before = narrow.widget()->geometry();
  narrow.setCaption("Evolution - grows into a tall one at level thirty two");
  const QImage image = drawn(narrow);

  EXPECT_EQ(narrow.widget()->geometry(), before) << "a label never grows to fit its text";
  const auto bands = inkRows(image, inside(narrow), Qt::white);
  ASSERT_GE(bands.size(), 2u) << "the caption wraps onto further lines";
  // Far more text than fits: the lines run on to the bottom edge and stop
  // there, rather than the text being shrunk or dropped.
  EXPECT_GE(bands.back().second, inside(narrow).bottom() - lineSpacing(narrow));
}

TEST_F(LabelTest, BorderAndBackgroundComeFromTheLayout) {
  toolkit::Label& boxed = label("LBLBoxed");
  toolkit::Label& plain = label("LBLPlain");
  boxed.setCaption("");
  const QImage boxedImage = drawn(boxed);
  const QImage plainImage = drawn(plain);

  const int h = boxedImage.height();
  EXPECT_LT(qGray(boxedImage.pixel(0, h / 2)), 100) << "single-line border on the left";
  EXPECT_LT(qGray(boxedImage.pixel(boxedImage.width() / 2, 0)), 100) << "and at the top";
  EXPECT_EQ(boxedImage.pixelColor(1, h / 2), QColor(Qt::white)) << "one pixel wide, white inside";
  EXPECT_EQ(boxedImage.pixelColor(boxedImage.width() / 2, h / 2), QColor(Qt::white));

  const QColor green(kGreen.r, kGreen.g, kGreen.b);
  EXPECT_EQ(plainImage.pixelColor(0, plainImage.height() / 2), green) << "no border";
  EXPECT_EQ(plainImage.pixelColor(plainImage.width() / 2, plainImage.height() / 2), green);
}

}  // namespace
