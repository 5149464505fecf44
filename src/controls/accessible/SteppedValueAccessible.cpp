/*
 * Translates between the quantities assistive technology deals in and the whole positions a
 * control holds. Reading goes from position() through quantityAt to the value or its text. Writing
 * searches the range for the nearest quantity and ends in setPosition. Subclasses supply position
 * and range, and the search relies on quantityAt rising with the position.
 */
#include "controls/accessible/SteppedValueAccessible.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vexa {

SteppedValueAccessible::SteppedValueAccessible(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

void* SteppedValueAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: with two base classes the value interface lies at another address than this
  // object, and a void pointer cannot adjust itself later.
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString SteppedValueAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return valueText();
  return QAccessibleWidget::text(type);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> SteppedValueAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  if (!widget()->accessibleName().isEmpty()) {
    found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  }
  return found;
}

double SteppedValueAccessible::quantityAt(int position) const { return position; }

QString SteppedValueAccessible::valueText() const { return QString::number(quantityAt(position())); }

QVariant SteppedValueAccessible::currentValue() const { return quantityAt(position()); }

void SteppedValueAccessible::setCurrentValue(const QVariant& value) {
  // The quantity rises with the position: the first position at or above the wanted quantity
  // is found by halving, then whichever of it and the one below is nearer.
  const double wanted = value.toDouble();
  int low = minimumPosition();
  int high = maximumPosition();
  // Where quantity equals position over 0..100, a wanted 33.4 ends with low at 34; a wanted 250
  // ends at 100, since high never moves.
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (quantityAt(middle) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // For 33.4, position 33 is 0.4 away and 34 is 0.6 away, so 33 wins. An exact tie such as 33.5
  // also goes to the lower position.
  if (low > minimumPosition() &&
      std::abs(quantityAt(low - 1) - wanted) <= std::abs(quantityAt(low) - wanted)) {
    --low;
  }
  setPosition(low);
}

QVariant SteppedValueAccessible::maximumValue() const { return quantityAt(maximumPosition()); }

QVariant SteppedValueAccessible::minimumValue() const { return quantityAt(minimumPosition()); }

QVariant SteppedValueAccessible::minimumStepSize() const {
  double smallest = quantityAt(maximumPosition()) - quantityAt(minimumPosition());
  for (int p = minimumPosition(); p < maximumPosition(); ++p) {
    const double step = quantityAt(p + 1) - quantityAt(p);
    // Neighbouring positions may share a quantity; counting their zero step would hide the real
    // one. Quantities 0, 0, 5, 7 give 2.
    if (step > 0.0) smallest = std::min(smallest, step);
  }
  return smallest;
}

}  // namespace vexa
