#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "windows/frm_velmora.h"

namespace {

// Runs its action once the widget's first paint has been handled, the
// window's content flushed to the screen with it.
class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Once is all it is for: later paints no longer pass through here.
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            std::exchange(action_, {})();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// Reading the theme and loading SDL on the worker would compete with the
// window's first show for the processor and the dynamic loader: the open
// waits for the first paint. Play and the rest wait for it as before.
void FRMVelmora::holdThemeUntilShown() {
  MMControl1.holdOpens();
  new AfterFirstPaint(clientArea(), [this] { MMControl1.releaseOpens(); });
}

// The theme music: opened once when the window loads, played, stopped and
// rewound from the Music menu, closed when the window unloads. Nothing is
// read back from the device, and its failures stay silent.

void FRMVelmora::Form_Load() {
  MMControl1.setProperty("Notify", false);
  MMControl1.setProperty("Wait", true);
  MMControl1.setProperty("Shareable", false);
  MMControl1.setProperty("DeviceType", std::string("WaveAudio"));
  MMControl1.setProperty("FileName", std::string("Data\\Quorreltheme.wav"));
  MMControl1.setProperty("Command", std::string("Open"));
}

void FRMVelmora::Form_Unload(std::int16_t& /*Cancel*/) { MMControl1.setProperty("Command", std::string("Close")); }

void FRMVelmora::MNUPlay_Click() { MMControl1.setProperty("Command", std::string("Play")); }

void FRMVelmora::MNUStop_Click() { MMControl1.setProperty("Command", std::string("Stop")); }

void FRMVelmora::MNURewind_Click() { MMControl1.setProperty("Command", std::string("Prev")); }
