#include "support/accessibility_events.h"

#include <QAccessibleInterface>

// Qt raises most accessibility events only while a screen reader listens,
// which it learns from the platform's accessibility bridge; offscreen there
// is none to tell it. Qt's own tests switch it on through the platform
// integration, which no public header declares: the two calls are declared
// here as Qt's library exports them.
class QPlatformAccessibility {
 public:
  void setActive(bool active);
};
class QPlatformIntegration {
 public:
  QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
 public:
  static QPlatformIntegration* platform_integration;
};

namespace testing_support {

namespace {
AccessibleEvents* current = nullptr;
}

AccessibleEvents::AccessibleEvents() : previous_(QAccessible::installUpdateHandler(&AccessibleEvents::record)) {
  current = this;
  if (QGuiApplicationPrivate::platform_integration) {
    if (QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platform_integration->accessibility()) {
      accessibility->setActive(true);
    }
  }
}

AccessibleEvents::~AccessibleEvents() {
  QAccessible::installUpdateHandler(previous_);
  current = nullptr;
}

void AccessibleEvents::record(QAccessibleEvent* event) {
  if (!current) return;
  AccessibleEventSeen seen{event->type(), event->object(), event->child(), QAccessible::NoRole, {}, {}};
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    seen.role = iface->role();
    seen.name = iface->text(QAccessible::Name);
    seen.description = iface->text(QAccessible::Description);
  }
  current->seen_.push_back(seen);
}

std::vector<AccessibleEventSeen> AccessibleEvents::ofType(QAccessible::Event type) const {
  std::vector<AccessibleEventSeen> found;
  for (const AccessibleEventSeen& event : seen_) {
    if (event.type == type) found.push_back(event);
  }
  return found;
}

std::vector<QString> AccessibleEvents::said() const {
  std::vector<QString> texts;
  for (const AccessibleEventSeen& event : seen_) {
    if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) texts.push_back(event.name);
  }
  return texts;
}

}  // namespace testing_support
