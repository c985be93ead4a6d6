#pragma once

// The Qt widgets behind the controls. Internal to the toolkit.

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "toolkit/layout.h"

class QKeyEvent;
class QMenuBar;

namespace toolkit {

class ListBox;
class PictureBox;
class TextBox;
class CommandButton;

QFont defaultFont();
QFont fontFor(const std::optional<FontSpec>& spec);
QColor toQColor(Color color);
// White background, text colour and font from the layout.
void applyColors(QWidget* widget, const ControlSpec& spec);
// The toolkit's own default colours, whatever the desktop's scheme: black
// text on the light grey face, white boxes.
QPalette classicPalette();
// Gives a form window and everything in it, its drop-down menus included,
// the classic palette and style. Dialogs are the desktop's and keep its own.
void useClassicLook(QWidget* window);
// Gives screen readers the labels as text and the pictures as graphics.
void installAccessibility();
// F10, or Alt pressed and released alone, takes the keyboard to the bar.
void reachFromKeyboard(QMenuBar* bar);
// The control the keyboard focus goes back to when a box opened now
// closes: the focused one, or the one the user came from to the menu bar.
QWidget* focusToGiveBack();
// A control drawn on a frame is, to a screen reader, inside it.
void holdInFrame(QWidget* frame, QWidget* member);
// Has a screen reader say text at once, through the control that has the
// focus in the window (or gets it back when the window is active again).
void announceAtFocus(QWidget* window, const QString& text);
// The texts a screen reader user steps through from the controls of a
// window: Right and Left in a list or a picture box, Down and Up in a text
// box. Asked for at each key.
void stepThroughDetails(const std::vector<QWidget*>& controls, std::function<std::vector<QString>()> details);

// A label: plain text, wrapped inside its rectangle and cut off where it
// does not fit, an optional single-line border.
class LabelWidget final : public QFrame {
 public:
  explicit LabelWidget(QWidget* parent);
  void setShownText(QString text);
  const QString& shownText() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

class ListWidget final : public QListWidget {
 public:
  ListWidget(ListBox& owner, QWidget* parent);
  // Selects a row without telling the owner (code changes the index).
  void selectRow(int row);
  // What a screen reader says of an item after its name.
  void setItemDescription(int row, const QString& text);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  ListBox& owner_;
  bool fromCode_ = false;
};

class PictureWidget final : public QFrame {
 public:
  PictureWidget(PictureBox& owner, QWidget* parent);
  void setImage(const QImage* image);
  // Whose picture this is, for a screen reader; set without telling it,
  // as it is read when the box takes the focus.
  void setDescription(QString text) { description_ = std::move(text); }
  const QString& description() const { return description_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PictureBox& owner_;
  const QImage* image_ = nullptr;
  bool pressed_ = false;
  QString description_;
};

// A check box whose caption sits close to its box, so that the layout's
// narrow boxes show their whole caption.
class CheckWidget final : public QCheckBox {
 public:
  CheckWidget(const QString& caption, QWidget* parent);

  // Code sets a box in steps (clear it, then check it again); the repaint
  // waits until the event loop runs and is left out if the box then looks
  // as it did. Called before a change made by code.
  void holdRepaint();

 protected:
  // Qt turns a box into a three-state one once it has been greyed; a
  // user's click still only toggles between clear and checked.
  void nextCheckState() override;
  void changeEvent(QEvent* event) override;

 private:
  // What the box's painting depends on that code may change.
  struct Look {
    Qt::CheckState state;
    bool enabled;
    bool focused;
    bool hovered;
    bool down;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  void holdRepaint(const Look& shown);
  void releaseRepaint();

  bool held_ = false;
  Look shown_{};
};

// Hands a key to the text box's key-press handler before it takes effect.
// False when the handler swallowed it.
bool deliverKeyPress(TextBox& owner, QKeyEvent* event, QWidget* target);

class LineEditWidget final : public QLineEdit {
 public:
  LineEditWidget(TextBox& owner, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TextBox& owner_;
};

class MultiLineWidget final : public QPlainTextEdit {
 public:
  MultiLineWidget(TextBox& owner, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TextBox& owner_;
};

// A picture drawn unscaled from the top-left corner; transparent pixels let
// the window's background show.
class ImageWidget final : public QWidget {
 public:
  ImageWidget(QPixmap pixmap, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
};

// The client area of a window: its background picture unscaled at the
// top-left corner, the default window colour beyond it. The picture is held
// as the tile that repeats across and down it from 0, 0 (the whole picture
// when it does not repeat), so that a repeating one costs a tile of memory.
class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QWidget* parent);
  void setBackground(QPixmap tile, QSize pictureSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap tile_;
  QSize pictureSize_;
};

}  // namespace toolkit
