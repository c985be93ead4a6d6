// At twice the scale (QT_SCALE_FACTOR=2, set for this suite) the window is
// twice the size in device pixels, its layout is the same in logical pixels,
// and text is drawn at the device resolution rather than blown up.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "toolkit/events.h"
#include "toolkit/layout.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

using testing_support::DataFolder;
using testing_support::looksLikePicture;
using testing_support::ScriptedDialogHost;

constexpr int kScale = 2;

QRect layoutRect(const toolkit::ControlSpec& spec) {
  return QRect(toolkit::pixels(spec.left), toolkit::pixels(spec.top), toolkit::pixels(spec.width),
               toolkit::pixels(spec.height));
}

// The part of a device-pixel grab that shows a widget.
QImage deviceRegion(const QImage& grab, const QWidget* window, const QWidget* widget, QRect inside = {}) {
  const QRect logical = inside.isNull() ? widget->rect() : inside;
  const QPoint origin = widget->mapTo(window, logical.topLeft());
  return grab.copy(QRect(origin * kScale, logical.size() * kScale));
}

// Of the 2 × 2 device-pixel blocks that hold ink, the share that is not one
// flat colour. A logical-resolution drawing scaled up has none.
double finelyDrawnShare(const QImage& region) {
  int inked = 0, fine = 0;
  for (int y = 0; y + 1 < region.height(); y += 2) {
    for (int x = 0; x + 1 < region.width(); x += 2) {
      const QRgb a = region.pixel(x, y), b = region.pixel(x + 1, y), c = region.pixel(x, y + 1),
                 d = region.pixel(x + 1, y + 1);
      const bool blank = qGray(a) > 250 && qGray(b) > 250 && qGray(c) > 250 && qGray(d) > 250;
      if (blank) continue;
      ++inked;
      if (a != b || a != c || a != d) ++fine;
    }
  }
  return inked == 0 ? 0.0 : static_cast<double>(fine) / inked;
}

class HighDpiTest : public ::testing::Test {
 protected:
  HighDpiTest() { form.show(); }

  QImage grab(const toolkit::Form& window) const {
    QCoreApplication::processEvents();
    const QPixmap pixmap = window.window()->grab();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), kScale);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  }

  DataFolder data;
  ScriptedDialogHost dialogs;
  FRMVelmora form;
};

TEST_F(HighDpiTest, BothWindowsKeepTheirLayoutAndDoubleTheirPixels) {
  toolkit::runEvent([&] { form.MNUChart_Click(); });
  ASSERT_NE(form.chartWindow(), nullptr);
  for (const toolkit::Form* window :
       {static_cast<const toolkit::Form*>(&form), static_cast<const toolkit::Form*>(form.chartWindow())}) {
    SCOPED_TRACE(window->spec().name);
    EXPECT_EQ(window->clientArea()->size(),
              QSize(toolkit::pixels(window->spec().clientWidth), toolkit::pixels(window->spec().clientHeight)));
    for (const auto& control : window->controls()) {
      SCOPED_TRACE(std::string(control->name()));
      EXPECT_EQ(control->widget()->geometry(), layoutRect(control->spec()));
    }
    EXPECT_EQ(grab(*window).size(), window->window()->size() * kScale);
  }
}

TEST_F(HighDpiTest, CaptionsAreDrawnAtTheDeviceResolution) {
  toolkit::runEvent([&] { form.List1.setListIndex(0); });
  const QImage shot = grab(form);
  for (const toolkit::Label* label : {&form.LBLName, &form.LBLQuorrel, &form.LBLAttacks, &form.Label1}) {
    SCOPED_TRACE(label->caption());
    // Inside the border, where only the text is drawn.
    const QImage text =
        deviceRegion(shot, form.window(), label->widget(), label->widget()->rect().adjusted(2, 2, -2, -2));
    EXPECT_GT(finelyDrawnShare(text), 0.5);
  }
}

TEST_F(HighDpiTest, ThePictureFillsTheBoxAtTwiceItsPixels) {
  toolkit::runEvent([&] { form.List1.setListIndex(75); });
  const QImage shot = grab(form);
  const QWidget* box = form.PICQuorrel.widget();
  const QImage shown = deviceRegion(shot, form.window(), box, box->contentsRect());
  EXPECT_TRUE(looksLikePicture(shown, 76));
  // The test picture is 183 × 207: its far corner lands near the box's far
  // corner only when the picture is scaled with the window.
  const QColor corner = shown.pixelColor(183 * kScale - 3, 207 * kScale - 3);
  const QColor want = DataFolder::colorOf(76);
  EXPECT_NEAR(corner.red(), want.red(), 16);
  EXPECT_NEAR(corner.green(), want.green(), 16);
  EXPECT_NEAR(corner.blue(), want.blue(), 16);
}

}  // namespace
