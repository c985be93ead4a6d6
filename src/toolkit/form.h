#pragma once

// A window built from its layout. The window classes derive from Form, look
// their controls up once into typed members and bind their handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/layout.h"

class QWidget;

namespace toolkit {

class FormWindow;

class Form {
 public:
  Form(const FormSpec& spec, std::span<const ControlSpec> controls, std::span<const MenuSpec> menus);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormSpec& spec() const { return spec_; }

  // Raises the load event the first time, then shows the window modeless;
  // a window already shown comes to the front.
  void show();
  bool isVisible() const;
  bool isLoaded() const { return loaded_; }
  // As the window system's close request: raises the unload event.
  void close();
  // Has a screen reader say text at once where the user is: through the
  // control that has the focus in this window.
  void announce(std::string_view text);
  // Texts a screen reader user hears one at a time, in order, without
  // leaving the control: Right and Left in a list or the picture box, Down
  // and Up in a text box. Asked for at each key, so that they follow what
  // the window shows; none leaves the keys as they were.
  void setDetails(std::function<std::vector<std::string>()> details);

  std::function<void()> onLoad;
  std::function<void(std::int16_t& Cancel)> onUnload;
  // After the window has been unloaded by a close.
  std::function<void()> onUnloaded;

  // The top-level window and the client area under the menu bar (tests,
  // snapshots, benchmarks).
  QWidget* window() const;
  QWidget* clientArea() const;

  // The controls in layout order and the menu items.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  template <class T>
  T& control(std::string_view name) const {
    return dynamic_cast<T&>(findControl(name));
  }
  MenuItem& menu(std::string_view name) const;

 private:
  friend class FormWindow;
  Control& findControl(std::string_view name) const;
  bool raiseUnload();

  const FormSpec& spec_;
  std::unique_ptr<FormWindow> window_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  std::vector<Control*> tabOrder_;  // the controls that take focus, by tab index
  bool loaded_ = false;
};

// The program's one instance of a window class, created on first use and
// destroyed when the user closes (unloads) it.
template <class F>
class SingleForm {
 public:
  F& get() {
    if (!instance_) {
      instance_ = std::make_unique<F>();
      instance_->onUnloaded = [this] { release(); };
    }
    return *instance_;
  }
  F* ifLoaded() const { return instance_.get(); }
  void show() { get().show(); }

 private:
  void release();
  std::unique_ptr<F> instance_;
};

// Destroys a form after the event that closed it has returned.
void destroyLater(std::function<void()> destroy);

template <class F>
void SingleForm<F>::release() {
  // Hand the dying window over, so that a new instance made before the
  // deferred destruction runs is not the one destroyed.
  F* dying = instance_.release();
  destroyLater([dying] { delete dying; });
}

}  // namespace toolkit
