#include "toolkit/controls.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QToolTip>
#include <algorithm>

#include "toolkit/error.h"
#include "toolkit/events.h"
#include "toolkit/plain_text.h"
#include "toolkit/qt_text.h"
#include "toolkit/widgets.h"

namespace toolkit {

namespace {

QRect pixelRect(const ControlSpec& spec) {
  return QRect(pixels(spec.left), pixels(spec.top), pixels(spec.width), pixels(spec.height));
}

// Geometry, colours, font, visibility and enabled state from the layout.
void place(QWidget* widget, const ControlSpec& spec) {
  widget->setObjectName(toQt(spec.name));
  widget->setGeometry(pixelRect(spec));
  applyColors(widget, spec);
  widget->setAccessibleName(toQt(accessibleNameOf(spec)));
  widget->setEnabled(spec.enabled);
  widget->setVisible(spec.visible);
}

const std::string kEmpty;

}  // namespace

// --- Control

Control::Control(const ControlSpec& spec) : spec_(spec) {}

bool Control::visible() const { return !widget()->isHidden(); }
bool Control::enabled() const { return widget()->isEnabled(); }
void Control::setEnabled(bool enabled) { widget()->setEnabled(enabled); }
void Control::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }

// --- Label

Label::Label(const ControlSpec& spec, QWidget* parent)
    : Control(spec), widget_(new LabelWidget(parent)), caption_(spec.caption) {
  if (spec.border == BorderStyle::FixedSingle) {
    widget_->setFrameStyle(QFrame::Box | QFrame::Plain);
    widget_->setLineWidth(1);
  }
  widget_->setShownText(displayText(caption_));
  place(widget_, spec);
}

QWidget* Label::widget() const { return widget_; }

void Label::setCaption(std::string caption) {
  caption_ = std::move(caption);
  widget_->setShownText(displayText(caption_));
}

int Label::textWidth(std::string_view text) const {
  return widget_->fontMetrics().horizontalAdvance(toQt(text));
}

// --- ListBox

ListBox::ListBox(const ControlSpec& spec, QWidget* parent) : Control(spec), widget_(new ListWidget(*this, parent)) {
  items_.reserve(spec.items.size());
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(spec.items.size()));
  for (std::string_view item : spec.items) {
    items_.emplace_back(item);
    shown.append(toQt(item));
  }
  widget_->addItems(shown);
  place(widget_, spec);
}

QWidget* ListBox::widget() const { return widget_; }

std::int16_t ListBox::listCount() const { return static_cast<std::int16_t>(items_.size()); }

std::int16_t ListBox::listIndex() const { return index_; }

void ListBox::setListIndex(std::int16_t index) {
  if (index < -1 || index >= listCount()) throw Error(380, "Invalid property value");
  widget_->selectRow(index);
  index_ = index;
  // Runs to its end before the set returns; an error reaches the caller.
  if (onClick) onClick();
}

const std::string& ListBox::text() const {
  return index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : kEmpty;
}

void ListBox::setText(std::string_view text) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (equalIgnoringCase(items_[i], text)) {
      setListIndex(static_cast<std::int16_t>(i));
      return;
    }
  }
}

const std::string& ListBox::list(std::int16_t index) const {
  if (index < 0 || index >= listCount()) return kEmpty;
  return items_[static_cast<std::size_t>(index)];
}

void ListBox::setItemDescription(std::int16_t index, std::string_view text) {
  widget_->setItemDescription(index, toQt(text));
}

void ListBox::userSelected(int row) {
  index_ = static_cast<std::int16_t>(row);
  runEvent(onClick);
}

// --- PictureBox

PictureBox::PictureBox(const ControlSpec& spec, QWidget* parent)
    : Control(spec), widget_(new PictureWidget(*this, parent)) {
  if (spec.border != BorderStyle::None) {
    widget_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    widget_->setLineWidth(1);
  }
  if (!spec.picture.empty()) picture_ = loadResourcePicture(spec.picture);
  widget_->setImage(picture_.image());
  place(widget_, spec);
  widget_->setAutoFillBackground(false);
}

QWidget* PictureBox::widget() const { return widget_; }

void PictureBox::setPicture(Picture picture) {
  picture_ = std::move(picture);
  widget_->setImage(picture_.image());
}

void PictureBox::setToolTipText(std::string text) {
  if (text == toolTip_) return;
  toolTip_ = std::move(text);
  QString shown = toQt(toolTip_);
  // A tool tip that looks like markup would be shown as rich text.
  if (Qt::mightBeRichText(shown)) shown = QStringLiteral("<p style='white-space:pre'>") + shown.toHtmlEscaped() + "</p>";
  widget_->setToolTip(shown);
}

void PictureBox::setDescription(std::string_view text) { widget_->setDescription(toQt(text)); }

// --- CheckBox

CheckBox::CheckBox(const ControlSpec& spec, QWidget* parent)
    : Control(spec), widget_(new CheckWidget(toQt(spec.caption), parent)), caption_(spec.caption) {
  place(widget_, spec);
}

QWidget* CheckBox::widget() const { return widget_; }

int CheckBox::value() const {
  switch (widget_->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2) throw Error(380, "Invalid property value");
  widget_->holdRepaint();
  widget_->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// --- TextBox

TextBox::TextBox(const ControlSpec& spec, QWidget* parent) : Control(spec) {
  if (spec.multiLine) {
    auto* edit = new MultiLineWidget(*this, parent);
    edit->setPlainText(toQt(spec.caption));
    edit->setReadOnly(spec.locked);
    if (spec.border == BorderStyle::None) edit->setFrameStyle(QFrame::NoFrame);
    widget_ = edit;
  } else {
    auto* edit = new LineEditWidget(*this, parent);
    edit->setText(toQt(spec.caption));
    edit->setReadOnly(spec.locked);
    if (spec.border == BorderStyle::None) edit->setFrame(false);
    widget_ = edit;
  }
  place(widget_, spec);
}

QWidget* TextBox::widget() const { return widget_; }

std::string TextBox::text() const {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) return fromQt(edit->text());
  return fromQt(static_cast<QPlainTextEdit*>(widget_)->toPlainText());
}

void TextBox::setText(std::string_view text) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
    edit->setText(toQt(text));
  } else {
    static_cast<QPlainTextEdit*>(widget_)->setPlainText(toQt(text));
  }
}

// --- CommandButton

CommandButton::CommandButton(const ControlSpec& spec, QWidget* parent)
    : Control(spec), widget_(new QPushButton(toQt(spec.caption), parent)) {
  QObject::connect(static_cast<QPushButton*>(widget_), &QPushButton::clicked, widget_,
                   [this] { runEvent(onClick); });
  place(widget_, spec);
}

QWidget* CommandButton::widget() const { return widget_; }

// --- StaticControl

namespace {

QWidget* makeStatic(const ControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::Frame: {
      auto* frame = new QGroupBox(toQt(spec.caption), parent);
      frame->setFocusPolicy(Qt::NoFocus);
      return frame;
    }
    case ControlKind::Image: {
      const Picture picture = loadResourcePicture(spec.picture);
      return new ImageWidget(picture.isNull() ? QPixmap() : QPixmap::fromImage(*picture.image()), parent);
    }
    default:
      return new QWidget(parent);  // draws nothing: the multimedia control
  }
}

}  // namespace

StaticControl::StaticControl(const ControlSpec& spec, QWidget* parent)
    : Control(spec), widget_(makeStatic(spec, parent)) {
  place(widget_, spec);
}

QWidget* StaticControl::widget() const { return widget_; }

}  // namespace toolkit
