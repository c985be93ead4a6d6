#include "toolkit/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "toolkit/qt_text.h"
#include "toolkit/widgets.h"

namespace toolkit {

namespace {

// Qt wraps a message box's text at 500 pixels (half the screen on a small
// one). The prompt's line breaks are the ones meant: a line that fits in the
// widest box Qt allows is shown whole. That is the screen's width up to 1024
// pixels, 1000 pixels or 480 short of the screen beyond; the box's margins
// and buttons' padding take about 100 of it.
void keepLinesWhole(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QScreen* screen = box.screen();
  if (!label || !screen) return;
  const int screenWidth = screen->availableGeometry().width();
  const int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
  // Unwrapped, the label asks for the width of its longest line.
  label->setMinimumWidth(std::min(label->sizeHint().width(), widestBox - 100));
}

class QtDialogHost final : public DialogHost {
 public:
  int messageBox(const std::string& prompt, int style, const std::string& title) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQt(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(prompt));
    keepLinesWhole(box);
    switch (style & 0x70) {
      case 16: box.setIcon(QMessageBox::Critical); break;
      case 32: box.setIcon(QMessageBox::Question); break;
      case 48: box.setIcon(QMessageBox::Warning); break;
      case 64: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if ((style & 0x7) == style::kYesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
    }
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
      case QMessageBox::Yes: return answer::kYes;
      case QMessageBox::No: return answer::kNo;
      default: return answer::kOk;
    }
  }

  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQt(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQt(dialog.textValue());
  }
};

// The focus goes back to the control that had it when the box opened, so
// that the keyboard and a screen reader are where the user left them:
// without this, a window whose focus was on the menu bar, or whose focus
// Qt lost while the box was up, gave it to the first control in its chain.
class FocusGivenBack {
 public:
  FocusGivenBack() : control_(focusToGiveBack()) {}
  ~FocusGivenBack() {
    if (!control_ || !control_->isVisible() || !control_->isEnabled()) return;
    control_->setFocus(Qt::OtherFocusReason);
    // The box was ours and had the focus: where no window manager hands
    // the activation back to the window under it, the window takes it.
    // (The active window may still be the box just hidden.)
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible()) control_->window()->activateWindow();
  }
  FocusGivenBack(const FocusGivenBack&) = delete;
  FocusGivenBack& operator=(const FocusGivenBack&) = delete;

 private:
  QPointer<QWidget> control_;
};

DialogHost*& currentHost() {
  static QtDialogHost real;
  static DialogHost* host = &real;
  return host;
}

}  // namespace

ScopedDialogHost::ScopedDialogHost(DialogHost& host) : previous_(currentHost()) { currentHost() = &host; }

ScopedDialogHost::~ScopedDialogHost() { currentHost() = previous_; }

int msgBox(const std::string& prompt, int style, const std::string& title) {
  const FocusGivenBack focus;
  return currentHost()->messageBox(prompt, style, title.empty() ? std::string(kAppTitle) : title);
}

std::string inputBox(const std::string& prompt, const std::string& title) {
  const FocusGivenBack focus;
  auto typed = currentHost()->inputBox(prompt, title.empty() ? std::string(kAppTitle) : title);
  return typed ? *typed : std::string();
}

}  // namespace toolkit
