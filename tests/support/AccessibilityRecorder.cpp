/*
 * Switches the platform's accessibility on, installs an update handler with Qt and copies each
 * event it receives into a list that count() searches. The handler is a plain function without
 * context, so it finds the living recorder through a file-level pointer, set by the constructor
 * and cleared by the destructor. The constructor saves the earlier handler and active flag, and
 * the destructor puts both back.
 */
#include "AccessibilityRecorder.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <stdexcept>

namespace vexa::test {

namespace {

AccessibilityRecorder* current = nullptr;

// No assistive technology runs on the offscreen platform to switch accessibility on, and
// QAccessible::setActive only tells observers; the platform's own switch is what makes
// QAccessible deliver events at all.
QPlatformAccessibility& platformAccessibility() {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) throw std::runtime_error("the platform has no accessibility");
  return *platform;
}

}  // namespace

AccessibilityRecorder::AccessibilityRecorder() {
  // Thrown before anything has changed, so the first recorder keeps its handler; no destructor
  // runs for the refused one.
  if (current != nullptr) throw std::logic_error("one accessibility recorder at a time");
  current = this;
  wasActive_ = platformAccessibility().isActive();
  platformAccessibility().setActive(true);
  previousHandler_ = QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
}

AccessibilityRecorder::~AccessibilityRecorder() {
  // The handler goes back first, so no event reaches record() once current is null.
  QAccessible::installUpdateHandler(previousHandler_);
  platformAccessibility().setActive(wasActive_);
  current = nullptr;
}

void AccessibilityRecorder::record(QAccessibleEvent* event) {
  // The event lasts only for this call, so its contents are copied; the QPointer turns null if the
  // object is destroyed later.
  RecordedEvent recorded{event->object(), event->type(), {}, {}};
  if (event->type() == QAccessible::ValueChanged) {
    recorded.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  } else if (event->type() == QAccessible::StateChanged) {
    recorded.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  }
  current->events_.push_back(recorded);
}

int AccessibilityRecorder::count(const QObject* object, QAccessible::Event type) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const RecordedEvent& e) {
    return e.object == object && e.type == type &&
           (type != QAccessible::StateChanged || e.changed.checked);
  }));
}

QAccessibleInterface* accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface == nullptr) throw std::logic_error("no accessible interface");
  return iface;
}

}  // namespace vexa::test
