#pragma once

#include <QMainWindow>

namespace toolkit {

class Form;

// The top-level window of a Form: raises the unload event on a close
// request and keeps the window from being maximized when the layout says so.
class FormWindow final : public QMainWindow {
 public:
  FormWindow(Form& form, Qt::WindowFlags flags);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Form& form_;
};

}  // namespace toolkit
