// What assistive technology sees of the widgets that draw themselves: Qt
// would offer a label or a picture box as a mere border, which a screen
// reader passes over.

#include <QAccessible>
#include <QAccessibleWidget>

#include "toolkit/widgets.h"

namespace toolkit {

namespace {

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
// layout gives it, described by its hover text; an image, which is
// decoration, with no name at all (see accessibleNameOf).
class GraphicAccessible final : public QAccessibleWidget {
 public:
  explicit GraphicAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
  // Our widgets carry no meta-object of their own: look at the object itself.
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* label = dynamic_cast<LabelWidget*>(widget)) return new LabelAccessible(label);
  if (dynamic_cast<PictureWidget*>(widget) || dynamic_cast<ImageWidget*>(widget)) return new GraphicAccessible(widget);
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(accessibleFor); }

}  // namespace toolkit
