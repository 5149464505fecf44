/*
 * Each function builds the Qt event for one kind of change on the stack and hands it to
 * QAccessible for delivery.
 */
#include "controls/accessible/AccessibleEvents.h"

#include <QAccessible>

namespace vexa {

void notifyValueChanged(QObject* control, const QVariant& value) {
  QAccessibleValueChangeEvent event(control, value);
  QAccessible::updateAccessibility(&event);
}

void notifyCheckedChanged(QObject* control) {
  QAccessible::State changed;
  // The event carries the flags that changed, not their new values, so this is set for switching
  // off too.
  changed.checked = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

void notifyNameChanged(QObject* control) {
  QAccessibleEvent event(control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vexa
