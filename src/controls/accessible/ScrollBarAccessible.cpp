#include "controls/accessible/ScrollBarAccessible.h"

#include <cmath>

#include "controls/FocusScrollBar.h"

namespace vexa {

ScrollBarAccessible::ScrollBarAccessible(FocusScrollBar* bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

FocusScrollBar* ScrollBarAccessible::bar() const { return static_cast<FocusScrollBar*>(widget()); }

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return QString::number(currentValue().toDouble());
  return QAccessibleWidget::text(type);
}

QVariant ScrollBarAccessible::currentValue() const { return bar()->quantityAt(bar()->value()); }

void ScrollBarAccessible::setCurrentValue(const QVariant& value) {
  // The quantity rises with the position, one step at a time: the nearest is found by halving.
  const double wanted = value.toDouble();
  int low = bar()->minimum();
  int high = bar()->maximum();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (bar()->quantityAt(middle) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > bar()->minimum() &&
      std::abs(bar()->quantityAt(low - 1) - wanted) <= std::abs(bar()->quantityAt(low) - wanted)) {
    --low;
  }
  bar()->setValue(low);
}

QVariant ScrollBarAccessible::maximumValue() const { return bar()->quantityAt(bar()->maximum()); }

QVariant ScrollBarAccessible::minimumValue() const { return bar()->quantityAt(bar()->minimum()); }

QVariant ScrollBarAccessible::minimumStepSize() const {
  return bar()->quantityAt(bar()->minimum() + 1) - bar()->quantityAt(bar()->minimum());
}

}  // namespace vexa
