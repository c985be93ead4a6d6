#pragma once

// The controls as the window logic sees them: properties and events, no Qt.
// Each wraps the widget that the form built from its layout.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/layout.h"
#include "toolkit/picture.h"

class QWidget;

namespace toolkit {

class LabelWidget;
class ListWidget;
class PictureWidget;
class CheckWidget;
class TextWidget;

class Control {
 public:
  explicit Control(const ControlSpec& spec);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlSpec& spec() const { return spec_; }
  std::string_view name() const { return spec_.name; }
  // The widget (tests, snapshots and the form's construction only).
  virtual QWidget* widget() const = 0;

  bool visible() const;
  bool enabled() const;
  void setEnabled(bool enabled);
  void setFocus();

 private:
  const ControlSpec& spec_;
};

class Label : public Control {
 public:
  Label(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;
  // Stored verbatim; a CR alone starts a new line on screen.
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  // How wide a single line of text is in the label's font, in pixels.
  int textWidth(std::string_view text) const;

 private:
  LabelWidget* widget_;
  std::string caption_;
};

class ListBox : public Control {
 public:
  ListBox(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;

  std::int16_t listCount() const;
  // -1 when nothing is selected.
  std::int16_t listIndex() const;
  // Selects the item and runs onClick to its end before returning, every
  // time, also for the item already selected. -1 clears the selection.
  // An index outside the list throws error 380.
  void setListIndex(std::int16_t index);
  // The selected item's text, "" when nothing is selected.
  const std::string& text() const;
  // Selects the first item equal to text ignoring letter case.
  void setText(std::string_view text);
  const std::string& list(std::int16_t index) const;
  // What a screen reader says of an item after its name, when the item
  // takes the focus.
  void setItemDescription(std::int16_t index, std::string_view text);

  std::function<void()> onClick;

  // The widget tells its handle about a selection the user made.
  void userSelected(int row);

 private:
  ListWidget* widget_;
  std::vector<std::string> items_;
  std::int16_t index_ = -1;
};

class PictureBox : public Control {
 public:
  PictureBox(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture);
  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(std::string text);
  // What a screen reader says of the box after its name: whose picture it
  // shows.
  void setDescription(std::string_view text);

  std::function<void()> onClick;

 private:
  PictureWidget* widget_;
  Picture picture_;
  std::string toolTip_;
};

class CheckBox : public Control {
 public:
  CheckBox(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;
  // 0 unchecked, 1 checked, 2 greyed.
  int value() const;
  void setValue(int value);
  const std::string& caption() const { return caption_; }

 private:
  CheckWidget* widget_;
  std::string caption_;
};

class TextBox : public Control {
 public:
  TextBox(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;
  std::string text() const;
  void setText(std::string_view text);

  // KeyAscii arrives before the key takes effect; Enter is 13. Setting it
  // to 0 swallows the key.
  std::function<void(std::int16_t& KeyAscii)> onKeyPress;

 private:
  QWidget* widget_;
};

class CommandButton : public Control {
 public:
  CommandButton(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;
  std::function<void()> onClick;

 private:
  QWidget* widget_;
};

// Frames, images and the placeholder of a control that draws nothing.
class StaticControl : public Control {
 public:
  StaticControl(const ControlSpec& spec, QWidget* parent);
  QWidget* widget() const override;

 private:
  QWidget* widget_;
};

class MenuItem {
 public:
  explicit MenuItem(const MenuSpec& spec) : spec_(spec) {}
  const MenuSpec& spec() const { return spec_; }
  std::string_view name() const { return spec_.name; }
  std::function<void()> onClick;

 private:
  const MenuSpec& spec_;
};

}  // namespace toolkit
