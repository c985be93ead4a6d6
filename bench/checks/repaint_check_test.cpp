// A display repaints only what changed: the picture box, the list's scroll
// bar and the window background paint every pixel they own, and a check box
// set in steps is repainted once, only if it then looks different. Whatever
// the window holds after each step must be what a fresh paint of it shows.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "windows/frm_velmora.h"

namespace {

// Pixels where the window's backing store differs from a fresh render.
int stalePixels(QWidget* window) {
  const QImage held = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (held.size() != fresh.size()) return held.width() * held.height();
  int stale = 0;
  for (int y = 0; y < held.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(held.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
    for (int x = 0; x < held.width(); ++x) stale += a[x] != b[x];
  }
  return stale;
}

void searchByName(FRMVelmora& form, const std::string& name) {
  form.Text1.setText(name);
  std::int16_t key = 13;
  form.Text1_KeyPress(key);
}

TEST(RepaintCheck, AfterEveryStepTheWindowHoldsWhatAFreshPaintShows) {
  FRMVelmora form;
  form.show();
  QApplication::processEvents();
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"shown at start", [] {}},
      {"entry 1, both editions", [&] { form.List1.setListIndex(0); }},
      {"entry 2, the boxes as they were", [&] { form.List1.setListIndex(1); }},
      {"entry 2 again", [&] { form.List1.setListIndex(1); }},
      {"entry 23, Karn only", [&] { form.List1.setListIndex(22); }},
      {"entry 27, Vesh only", [&] { form.List1.setListIndex(26); }},
      {"entry 151, neither", [&] { form.List1.setListIndex(150); }},
      {"entry 10 with a box focused, which loses and gets back its enabling",
       [&] {
         form.List1.setListIndex(0);
         QApplication::processEvents();
         // From the keyboard, so that the box draws its focus frame.
         form.Text4.setFocus();
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), form.Check1.widget());
         QApplication::processEvents();
         form.List1.setListIndex(9);
       }},
      {"found by name", [&] { searchByName(form, std::string(catalogue::Catalogue::entry(76).name)); }},
      {"back to the top of the list", [&] { form.List1.setListIndex(0); }},
      {"nothing selected", [&] { form.List1.setListIndex(-1); }},
  };
  for (const Step& step : steps) {
    step.act();
    QApplication::processEvents();
    EXPECT_EQ(stalePixels(form.window()), 0) << step.name;
  }
}

}  // namespace
