#pragma once

// Looking at real widgets from a test: what they drew, where the ink is,
// and acting on a modal box from inside its own event loop.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace toolkit_tests {

inline QImage drawn(const toolkit::Control& control) {
  QApplication::processEvents();
  return control.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool near(QColor a, QColor b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels inside `area` that are clearly not the background: the text.
inline bool isInk(const QImage& image, int x, int y, QColor background) {
  return !near(image.pixelColor(x, y), background, 80);
}

inline QRect inkBounds(const QImage& image, const QRect& area, QColor background) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (isInk(image, x, y, background)) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Runs of rows that hold ink, top to bottom: one per line of text.
inline std::vector<std::pair<int, int>> inkRows(const QImage& image, const QRect& area, QColor background) {
  std::vector<std::pair<int, int>> bands;
  bool inBand = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    bool ink = false;
    for (int x = area.left(); x <= area.right() && !ink; ++x) ink = isInk(image, x, y, background);
    if (ink && !inBand) bands.push_back({y, y});
    if (ink) bands.back().second = y;
    inBand = ink;
  }
  return bands;
}

inline int countPixels(const QImage& image, const std::function<bool(QColor)>& wanted) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixelColor(x, y)) ? 1 : 0;
  }
  return count;
}

// Shows the form and makes it the active window, so that keys reach it.
inline bool showActive(toolkit::Form& form) {
  form.show();
  QApplication::setActiveWindow(form.window());
  return QTest::qWaitForWindowActive(form.window());
}

// Acts on the next modal widget once it is up, from inside its event loop
// (a real box blocks its caller). Gives up after a few seconds and rejects
// every open dialog, so that a box that never appears cannot hang the run.
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    clock_.start();
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
    timer_.start();
  }
  bool acted() const { return acted_; }
  bool gaveUp() const { return gaveUp_; }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      timer_.stop();
      acted_ = true;
      act_(modal);
      return;
    }
    if (clock_.elapsed() > 5000) {
      timer_.stop();
      gaveUp_ = true;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
      }
    }
  }

  std::function<void(QWidget*)> act_;
  QElapsedTimer clock_;
  QTimer timer_;
  bool acted_ = false;
  bool gaveUp_ = false;
};

}  // namespace toolkit_tests
