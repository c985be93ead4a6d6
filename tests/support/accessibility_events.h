#pragma once

// What a screen reader would be told: Qt's accessibility switched on as a
// screen reader switches it on, and every accessibility event the widgets
// raise recorded as the bridge to the screen reader would read it, at the
// moment it is raised.

#include <QAccessible>
#include <QString>
#include <vector>

class QObject;

namespace testing_support {

struct AccessibleEventSeen {
  QAccessible::Event type;
  QObject* object;
  int child;  // -1 for the object itself
  QAccessible::Role role;
  QString name;
  QString description;
};

class AccessibleEvents {
 public:
  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  void clear() { seen_.clear(); }
  const std::vector<AccessibleEventSeen>& seen() const { return seen_; }
  // The events of one type, in order.
  std::vector<AccessibleEventSeen> ofType(QAccessible::Event type) const;
  // What the program said at once, as notifications shown, in order.
  std::vector<QString> said() const;

 private:
  static void record(QAccessibleEvent* event);
  std::vector<AccessibleEventSeen> seen_;
  QAccessible::UpdateHandler previous_;
};

}  // namespace testing_support
