#include "controls/accessible/SteppedValueAccessible.h"

#include <algorithm>

namespace vexa {

SteppedValueAccessible::SteppedValueAccessible(QWidget* control, QAccessible::Role role,
                                               int minimum, int maximum)
    : QAccessibleWidget(control, role), minimum_(minimum), maximum_(maximum) {}

void* SteppedValueAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString SteppedValueAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return valueText();
  return QAccessibleWidget::text(type);
}

QString SteppedValueAccessible::valueText() const { return QString::number(value()); }

QVariant SteppedValueAccessible::currentValue() const { return value(); }

void SteppedValueAccessible::setCurrentValue(const QVariant& value) {
  setValue(std::clamp(value.toInt(), minimum_, maximum_));
}

QVariant SteppedValueAccessible::maximumValue() const { return maximum_; }

QVariant SteppedValueAccessible::minimumValue() const { return minimum_; }

QVariant SteppedValueAccessible::minimumStepSize() const { return 1; }

}  // namespace vexa
