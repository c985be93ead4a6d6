// What assistive technology sees of the windows: Qt would offer a label or a
// picture box as a mere border, which a screen reader passes over; it would
// put the controls drawn on a frame beside the frame rather than in it; and
// it has no way to say something at once where the user is.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "toolkit/widgets.h"

namespace toolkit {

namespace {

// --- frames and the controls drawn on them

// The controls each frame holds, and the frame of each of them.
QHash<const QObject*, QList<QPointer<QWidget>>>& frameMembers() {
  static QHash<const QObject*, QList<QPointer<QWidget>>> members;
  return members;
}
QHash<const QObject*, QPointer<QWidget>>& memberFrame() {
  static QHash<const QObject*, QPointer<QWidget>> frames;
  return frames;
}

QWidget* frameOf(const QObject* widget) { return memberFrame().value(widget); }

// What was last said at once on a control, while it still describes it.
QString describedBy(const QObject* control);

QList<QWidget*> membersOf(const QObject* frame) {
  QList<QWidget*> members;
  for (const QPointer<QWidget>& member : frameMembers().value(frame)) {
    if (member) members.append(member);
  }
  return members;
}

// The child widgets an accessible widget lists, as Qt's own do: windows and
// menus are not children.
QList<QWidget*> childWidgets(const QWidget* widget) {
  QList<QWidget*> children;
  for (QObject* object : widget->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow()) continue;
    children.append(child);
  }
  return children;
}

// A widget whose accessible children are its own child widgets less those
// held by a frame, plus the controls it holds if it is a frame.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> list = children();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> children() const {
    QList<QWidget*> list;
    for (QWidget* child : childWidgets(widget())) {
      if (!frameOf(child)) list.append(child);
    }
    list.append(membersOf(widget()));
    return list;
  }
};

// Qt's own interface for a control, answering with its frame as its parent
// when a frame holds it, so that a screen reader entering the control names
// the frame first.
class FramedAccessible final : public QAccessibleInterface {
 public:
  // Qt keeps its interface registered for the same widget, and deletes it
  // with ours when the widget goes.
  explicit FramedAccessible(QAccessibleInterface* inner) : inner_(inner) {}

  QAccessibleInterface* parent() const override {
    if (QWidget* frame = frameOf(inner_->object())) return QAccessible::queryAccessibleInterface(frame);
    return inner_->parent();
  }

  bool isValid() const override { return inner_->isValid(); }
  QObject* object() const override { return inner_->object(); }
  QWindow* window() const override { return inner_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    return inner_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return inner_->childAt(x, y); }
  QAccessibleInterface* child(int index) const override { return inner_->child(index); }
  int childCount() const override { return inner_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      const QString said = describedBy(inner_->object());
      if (!said.isEmpty()) return said;
    }
    return inner_->text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
  QRect rect() const override { return inner_->rect(); }
  QAccessible::Role role() const override { return inner_->role(); }
  QAccessible::State state() const override { return inner_->state(); }
  QColor foregroundColor() const override { return inner_->foregroundColor(); }
  QColor backgroundColor() const override { return inner_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }

 private:
  QAccessibleInterface* inner_;
};

// --- labels and pictures

// A label reads as static text: its name is the text it shows.
class LabelAccessible final : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const LabelWidget*>(widget())->shownText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
};

// A picture box or image reads as a graphic: a picture box by the name the
// layout gives it, described by whose picture it shows (or by what was
// announced while it has the focus); an image, which is decoration, with no
// name at all (see accessibleNameOf). Neither is described by its tool tip,
// which may be markup.
class GraphicAccessible final : public QAccessibleWidget {
 public:
  explicit GraphicAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Description) return QAccessibleWidget::text(t);
    const QString said = describedBy(widget());
    if (!said.isEmpty()) return said;
    if (auto* picture = dynamic_cast<const PictureWidget*>(widget())) return picture->description();
    return {};
  }
};

// While the factory asks Qt for its own interface of a widget.
bool askingQt = false;

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
  if (askingQt) return nullptr;
  // Our widgets carry no meta-object of their own: look at the object itself.
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* label = dynamic_cast<LabelWidget*>(widget)) return new LabelAccessible(label);
  if (dynamic_cast<PictureWidget*>(widget) || dynamic_cast<ImageWidget*>(widget)) return new GraphicAccessible(widget);
  if (dynamic_cast<ClientArea*>(widget)) return new ContainerAccessible(widget, QAccessible::Client);
  if (qobject_cast<QGroupBox*>(widget)) return new ContainerAccessible(widget, QAccessible::Grouping);
  if (dynamic_cast<LineEditWidget*>(widget) || dynamic_cast<MultiLineWidget*>(widget) ||
      dynamic_cast<CheckWidget*>(widget)) {
    askingQt = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(widget);
    askingQt = false;
    if (inner) return new FramedAccessible(inner);
  }
  return nullptr;
}

// --- saying something at once

// What a window says at once, and nothing on screen. Each time it speaks, a
// screen reader is told that it shows, as an application's notification,
// and reads its name. (Qt 6.4 tells a screen reader that a description or
// a name changed without the new text, and Orca then has nothing to say.)
class SpokenAccessible final : public QAccessibleInterface {
 public:
  explicit SpokenAccessible(QWidget* window) : window_(window) {}

  void setSaid(const QString& text) { said_ = text; }

  bool isValid() const override { return window_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
  QString said_;
};

// Each window's voice, made on its first word and gone with the window.
void sayAtOnce(QWidget* window, const QString& text) {
  static QHash<const QWidget*, QAccessible::Id> voices;
  QAccessible::Id id = voices.value(window);
  if (!id) {
    id = QAccessible::registerAccessibleInterface(new SpokenAccessible(window));
    voices.insert(window, id);
    QObject::connect(window, &QObject::destroyed, [window] {
      QAccessible::deleteAccessibleInterface(voices.take(window));
    });
  }
  auto* voice = static_cast<SpokenAccessible*>(QAccessible::accessibleInterface(id));
  voice->setSaid(text);
  QAccessibleEvent shown(voice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}


// What was said at once on a control also describes it until the focus
// leaves it for another control, so that a user who comes back to it from
// a box, or whose window was inactive when it was said, hears it then. It
// is read by the toolkit's own interfaces, and no change is announced: the
// window's voice (sayAtOnce) has said it.
class Announcer final : public QObject {
 public:
  static Announcer& instance() {
    static auto* announcer = new Announcer;
    return *announcer;
  }

  void announce(QWidget* target, const QString& text) {
    if (target_ != target) {
      withdraw();
      target_ = target;
      target->installEventFilter(this);
    }
    text_ = text;
  }

  // The text that describes `object` for now; empty when none.
  QString describing(const QObject* object) const { return object && object == target_ ? text_ : QString(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == target_ && event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A box or another window that takes the focus for a while gives it
      // back to the same control: the text stays for that return.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) withdraw();
    }
    return false;
  }

 private:
  void withdraw() {
    if (target_) target_->removeEventFilter(this);
    target_ = nullptr;
    text_.clear();
  }

  QPointer<QWidget> target_;
  QString text_;
};

QString describedBy(const QObject* control) { return Announcer::instance().describing(control); }

// Steps through a window's details from its controls, one text a key.
class DetailSteps final : public QObject {
 public:
  DetailSteps(QObject* owner, std::function<std::vector<QString>()> details)
      : QObject(owner), details_(std::move(details)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int step = stepOf(watched, key->key());
    if (step == 0) return false;
    const std::vector<QString> now = details_();
    // With nothing shown the key does what it always did.
    if (now.empty()) return false;
    if (now != last_) {
      last_ = now;
      index_ = -1;
    }
    index_ = std::clamp(index_ + step, 0, static_cast<int>(now.size()) - 1);
    sayAtOnce(static_cast<QWidget*>(watched)->window(), now[static_cast<std::size_t>(index_)]);
    return true;
  }

 private:
  // Text boxes keep Left and Right for the cursor; a list keeps Up and Down
  // for its items; a picture box has no use for either.
  static int stepOf(const QObject* watched, int key) {
    const bool vertical = qobject_cast<const QLineEdit*>(watched) != nullptr;
    const bool horizontal = !vertical;
    const bool both = dynamic_cast<const PictureWidget*>(watched) != nullptr;
    if ((horizontal || both) && key == Qt::Key_Right) return 1;
    if ((horizontal || both) && key == Qt::Key_Left) return -1;
    if ((vertical || both) && key == Qt::Key_Down) return 1;
    if ((vertical || both) && key == Qt::Key_Up) return -1;
    return 0;
  }

  std::function<std::vector<QString>()> details_;
  std::vector<QString> last_;
  int index_ = -1;
};

}  // namespace

void stepThroughDetails(const std::vector<QWidget*>& controls, std::function<std::vector<QString>()> details) {
  if (controls.empty()) return;
  auto* steps = new DetailSteps(controls.front()->window(), std::move(details));
  for (QWidget* control : controls) control->installEventFilter(steps);
}

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFor);
    return true;
  }();
  (void)installed;
}

void holdInFrame(QWidget* frame, QWidget* member) {
  frameMembers()[frame].append(member);
  memberFrame()[member] = frame;
  QObject::connect(member, &QObject::destroyed, [member] { memberFrame().remove(member); });
  QObject::connect(frame, &QObject::destroyed, [frame] { frameMembers().remove(frame); });
}

void announceAtFocus(QWidget* window, const QString& text) {
  QWidget* target = window->focusWidget();
  // A list's items speak for themselves when they take the focus (with
  // their entry's facts), and the menu bar holds the focus only while the
  // user is in it.
  if (qobject_cast<QAbstractItemView*>(target) || qobject_cast<QMenuBar*>(target)) return;
  if (window->isActiveWindow()) {
    sayAtOnce(window, text);
  } else if (target) {
    // Not heard now: the window is not active yet (a box just closed). The
    // control says it when the focus is back on it.
    Announcer::instance().announce(target, text);
  }
}

}  // namespace toolkit
