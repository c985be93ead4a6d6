// Picture boxes and images as drawn: the picture unscaled from the top-left
// corner inside the border and cut off, the background around a small one,
// the hover text as a tool tip, the click; an image's transparent pixels
// showing the window's background picture.

#include <gtest/gtest.h>

#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <array>
#include <memory>
#include <string>

#include "support/data_folder.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "widget_probe.h"

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit_tests::drawn;

const toolkit::FormSpec kForm{.name = "FRMPicture", .caption = "Picture", .clientWidth = 4500, .clientHeight = 4500};
const std::array kControls{
    // 185 x 209 pixels, as the main window's picture box.
    ControlSpec{.name = "PICQuorrel",
                .kind = ControlKind::PictureBox,
                .caption = "",
                .left = 150,
                .top = 150,
                .width = 2775,
                .height = 3135,
                .tabIndex = 0,
                .backColor = toolkit::kWhite},
};

// Every pixel tells where it came from.
QColor patternAt(int x, int y) { return QColor(x % 256, y % 256, 40 + (x / 256) * 100); }

class PictureBoxTest : public ::testing::Test {
 protected:
  PictureBoxTest() : form(kForm, kControls, {}), box(form.control<toolkit::PictureBox>("PICQuorrel")) { form.show(); }

  // Saves a lossless picture and loads it as the program would.
  toolkit::Picture picture(const QImage& image) {
    EXPECT_TRUE(image.save(data.path("Data/test.png"), "PNG"));
    return toolkit::loadPicture("Data\\test.png");
  }
  QRect inside() const { return static_cast<QFrame*>(box.widget())->contentsRect(); }

  testing_support::DataFolder data{false};
  toolkit::Form form;
  toolkit::PictureBox& box;
};

TEST_F(PictureBoxTest, DrawsThePictureUnscaledFromTheTopLeftInsideTheBorderCutOffAtTheEdges) {
  QImage big(300, 300, QImage::Format_RGB32);
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) big.setPixelColor(x, y, patternAt(x, y));
  }
  const QRect before = box.widget()->geometry();
  box.setPicture(picture(big));
  const QImage shown = drawn(box);
  const QRect area = inside();

  EXPECT_EQ(box.widget()->geometry(), before) << "the box keeps its size";
  ASSERT_LT(area.width(), big.width());
  ASSERT_GT(area.left(), 0) << "a border around the picture";
  const QPoint samples[] = {{0, 0},
                            {1, 0},
                            {0, 1},
                            {17, 93},
                            {area.width() - 1, 0},
                            {0, area.height() - 1},
                            {area.width() - 1, area.height() - 1}};
  for (const QPoint& p : samples) {
    EXPECT_EQ(shown.pixelColor(area.topLeft() + p), patternAt(p.x(), p.y())) << p.x() << ", " << p.y();
  }
  // The border is not covered by the picture.
  EXPECT_NE(shown.pixelColor(0, 0), patternAt(0, 0));
  EXPECT_NE(shown.pixelColor(shown.width() - 1, shown.height() - 1), patternAt(shown.width() - 1, shown.height() - 1));
}

// A picture loaded from a file keeps only the corner a box shows: the box
// draws a large photograph exactly as it draws the whole decoded picture.
TEST_F(PictureBoxTest, ALargePhotographLoadedFromItsFileLooksAsTheWholePictureWould) {
  const QRect area = inside();
  EXPECT_LE(area.width(), toolkit::kShownPictureWidth);
  EXPECT_LE(area.height(), toolkit::kShownPictureHeight);

  const toolkit::Picture loaded = toolkit::loadPicture(VELMORA_PHOTO);
  EXPECT_EQ(loaded.width(), toolkit::kShownPictureWidth);
  EXPECT_EQ(loaded.height(), toolkit::kShownPictureHeight);
  box.setPicture(loaded);
  const QImage shownFromFile = drawn(box);

  auto whole = std::make_shared<const QImage>(QString(VELMORA_PHOTO));
  ASSERT_EQ(whole->size(), QSize(4000, 3000));
  box.setPicture(toolkit::Picture(whole));
  EXPECT_TRUE(drawn(box) == shownFromFile);
}

TEST_F(PictureBoxTest, AroundASmallPictureTheBoxShowsItsBackground) {
  const QRect area = inside();
  EXPECT_EQ(drawn(box).pixelColor(area.center()), QColor(Qt::white)) << "empty and white at start";

  QImage small(20, 20, QImage::Format_RGB32);
  small.fill(QColor(200, 30, 30));
  box.setPicture(picture(small));
  const QImage shown = drawn(box);
  EXPECT_EQ(shown.pixelColor(area.topLeft() + QPoint(19, 19)), QColor(200, 30, 30));
  EXPECT_EQ(shown.pixelColor(area.topLeft() + QPoint(20, 5)), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(area.topLeft() + QPoint(5, 20)), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(area.center()), QColor(Qt::white));
}

TEST_F(PictureBoxTest, TheHoverTextIsShownAsAToolTipVerbatim) {
  const char* texts[] = {"Embergeist", "<b>Mr. Rime</b>", "Tide & Tusk", "Cinder <3", "Embergeist"};
  QWidget* widget = box.widget();
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    box.setToolTipText(text);
    EXPECT_EQ(box.toolTipText(), text);

    const QPoint at = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    ASSERT_TRUE(QToolTip::isVisible());
    // A tool tip shows rich text whenever its text looks like markup.
    QString shown = QToolTip::text();
    if (Qt::mightBeRichText(shown)) {
      QTextDocument document;
      document.setHtml(shown);
      shown = document.toPlainText();
    }
    EXPECT_EQ(shown.toStdString(), text);
    QToolTip::hideText();
  }
}

TEST_F(PictureBoxTest, AClickRaisesTheClickEventOnce) {
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  QWidget* widget = box.widget();
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  EXPECT_EQ(clicks, 1);

  // Pressed on the box but let go elsewhere: no click.
  QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
  QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().bottomRight() + QPoint(30, 30));
  EXPECT_EQ(clicks, 1);
}

// An image over the window's background picture.
class ImageOverBackgroundTest : public ::testing::Test {
 protected:
  ImageOverBackgroundTest() {
    QImage background(200, 150, QImage::Format_RGB32);
    background.fill(QColor(20, 60, 200));
    backgroundPath = data.path("background.png").toStdString();
    EXPECT_TRUE(background.save(QString::fromStdString(backgroundPath)));

    // Left half transparent, right half opaque.
    QImage figure(40, 40, QImage::Format_ARGB32);
    figure.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y) {
      for (int x = 20; x < 40; ++x) figure.setPixelColor(x, y, QColor(230, 200, 20));
    }
    figurePath = data.path("figure.png").toStdString();
    EXPECT_TRUE(figure.save(QString::fromStdString(figurePath)));

    formSpec = {.name = "FRMImage",
                .caption = "Image",
                .clientWidth = 4500,
                .clientHeight = 3000,
                .background = backgroundPath};
    controls = {ControlSpec{.name = "Image1",
                            .kind = ControlKind::Image,
                            .caption = "",
                            .left = 300,
                            .top = 300,
                            .width = 600,
                            .height = 600,
                            .picture = figurePath}};
  }

  testing_support::DataFolder data{false};
  std::string backgroundPath;
  std::string figurePath;
  toolkit::FormSpec formSpec{};
  std::array<ControlSpec, 1> controls{};
};

TEST_F(ImageOverBackgroundTest, TransparentPixelsShowTheWindowsBackgroundPicture) {
  toolkit::Form form(formSpec, controls, {});
  form.show();
  QApplication::processEvents();
  const QImage client = form.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint image(20, 20);  // the image's top-left corner, in pixels

  EXPECT_EQ(client.pixelColor(image + QPoint(5, 20)), QColor(20, 60, 200)) << "through the transparent half";
  EXPECT_EQ(client.pixelColor(image + QPoint(30, 20)), QColor(230, 200, 20)) << "the opaque half";
  EXPECT_EQ(client.pixelColor(image + QPoint(39, 39)), QColor(230, 200, 20)) << "drawn unscaled";
  EXPECT_EQ(client.pixelColor(image + QPoint(41, 20)), QColor(20, 60, 200)) << "the background beyond it";
}

}  // namespace
