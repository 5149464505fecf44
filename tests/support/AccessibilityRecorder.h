#pragma once
// Listens as a screen reader would: while it lives, accessibility is switched on and every
// accessibility event is recorded. One recorder at a time; create it before the widgets under
// test, so their interfaces are made as they are for a real screen reader. UI thread only.

#include <QAccessible>
#include <QPointer>
#include <QVariant>
#include <vector>

namespace vexa::test {

struct RecordedEvent {
  QPointer<QObject> object;
  QAccessible::Event type;
  QVariant value;                  // of a ValueChanged
  QAccessible::State changed{};    // of a StateChanged
};

class AccessibilityRecorder {
 public:
  AccessibilityRecorder();
  ~AccessibilityRecorder();
  AccessibilityRecorder(const AccessibilityRecorder&) = delete;
  AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

  const std::vector<RecordedEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  // How many events of `type` were raised for `object`; for StateChanged, only those that
  // changed the checked state.
  int count(const QObject* object, QAccessible::Event type) const;

 private:
  static void record(QAccessibleEvent* event);

  std::vector<RecordedEvent> events_;
  QAccessible::UpdateHandler previousHandler_ = nullptr;
  bool wasActive_ = false;
};

// The accessible interface of `object` (never null for a widget).
QAccessibleInterface* accessible(QObject* object);

}  // namespace vexa::test
