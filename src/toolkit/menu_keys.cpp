// The menu bar from the keyboard: F10, or Alt pressed and released alone,
// puts the focus on the bar with its first item highlighted; Left and Right
// move along it, Enter acts on an item or opens its drop-down, Down opens a
// drop-down, Escape leaves and gives the focus back.
//
// Qt's bar does all of that once Alt has been pressed and released alone,
// but only where the style allows it, and it tells "alone" by a modifier
// state that X11 and Wayland report differently for the Alt key itself. So
// the bar's style allows it always, Qt's own watch for Alt is kept out, and
// this filter decides when the keys reach the bar and replays the press and
// release Qt's bar waits for.

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "toolkit/widgets.h"

namespace toolkit {

namespace {

// The windows' own style (see useClassicLook), with keyboard navigation of
// the menu bar on.
class MenuBarStyle final : public QProxyStyle {
 public:
  MenuBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // Fusion marks a bar item only while its drop-down is open, so the item
  // the keyboard is on would show nothing. While the bar has the focus, the
  // current item is drawn as if pressed.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && menuItem && (option->state & State_Selected) && widget && widget->hasFocus()) {
      QStyleOptionMenuItem item = *menuItem;
      item.state |= State_Sunken;
      QProxyStyle::drawControl(element, &item, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

bool isAlt(const QKeyEvent* key) { return key->key() == Qt::Key_Alt; }

// Alt with no other modifier held. The Alt bit itself may or may not be set
// on the Alt key's own events, depending on the platform.
bool isAltAlone(const QKeyEvent* key) {
  return isAlt(key) && (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// The control that had the focus before the user went to a window's menu
// bar.
QHash<const QWidget*, QPointer<QWidget>>& focusBeforeBar() {
  static QHash<const QWidget*, QPointer<QWidget>> before;
  return before;
}

class MenuBarKeys final : public QObject {
 public:
  explicit MenuBarKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->setNativeMenuBar(false);
    static QStyle* style = new MenuBarStyle;
    bar->setStyle(style);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (replaying_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != bar_->window()) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Qt's bar arms itself here on its own idea of Alt alone.
        return isAlt(static_cast<QKeyEvent*>(event));
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
          altArmed_ = false;
          if (!key->isAutoRepeat()) toggle();
          return true;
        }
        if (isAltAlone(key)) {
          if (!key->isAutoRepeat()) altArmed_ = true;
        } else {
          altArmed_ = false;  // Alt+F4 and the like are other keys' business
        }
        return false;
      }
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isAlt(key) && !key->isAutoRepeat() && altArmed_) {
          altArmed_ = false;
          toggle();
          return true;
        }
        return false;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::WindowDeactivate:
      case QEvent::FocusOut:
        altArmed_ = false;
        return false;
      default:
        return false;
    }
  }

 private:
  // Into the bar, or out of it when the focus is there.
  void toggle() {
    if (!bar_->isVisible() || bar_->actions().isEmpty()) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus != bar_) focusBeforeBar()[bar_->window()] = focus;
    replaying_ = true;
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_->window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_->window(), &release);
    replaying_ = false;
  }

  QMenuBar* bar_;
  bool altArmed_ = false;
  bool replaying_ = false;
};

}  // namespace

void reachFromKeyboard(QMenuBar* bar) { new MenuBarKeys(bar); }

QWidget* focusToGiveBack() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    if (QWidget* active = QApplication::activeWindow()) focus = active->focusWidget();
  }
  // In the menu bar: the control the user came from.
  if (qobject_cast<QMenuBar*>(focus)) focus = focusBeforeBar().value(focus->window()).data();
  return focus;
}

}  // namespace toolkit
