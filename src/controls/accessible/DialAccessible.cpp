#include "controls/accessible/DialAccessible.h"

#include <algorithm>
#include <cmath>

#include "controls/DialStep.h"
#include "controls/kyDial.h"

namespace vexa {

DialAccessible::DialAccessible(kyDial* dial)
    : SteppedValueAccessible(dial, QAccessible::Dial, kDialMinimum, kDialMaximum) {}

kyDial* DialAccessible::dial() const {
  return static_cast<kyDial*>(widget());
}

int DialAccessible::value() const {
  return dial()->Value();
}

void DialAccessible::setValue(int value) {
  dial()->turnTo(static_cast<qint16>(value));
}

QString DialAccessible::valueText() const {
  return dial()->valueText();
}

QVariant DialAccessible::currentValue() const {
  return dial()->quantityAt(dial()->Value());
}

void DialAccessible::setCurrentValue(const QVariant& value) {
  const double wanted = value.toDouble();
  qint16 nearest = kDialMinimum;
  for (qint16 p = kDialMinimum; p <= kDialMaximum; ++p) {
    if (std::abs(dial()->quantityAt(p) - wanted) < std::abs(dial()->quantityAt(nearest) - wanted)) {
      nearest = p;
    }
  }
  setValue(nearest);
}

QVariant DialAccessible::maximumValue() const {
  return dial()->quantityAt(kDialMaximum);
}

QVariant DialAccessible::minimumValue() const {
  return dial()->quantityAt(kDialMinimum);
}

QVariant DialAccessible::minimumStepSize() const {
  double smallest = dial()->quantityAt(kDialMaximum) - dial()->quantityAt(kDialMinimum);
  for (qint16 p = kDialMinimum; p < kDialMaximum; ++p) {
    const double step = dial()->quantityAt(static_cast<qint16>(p + 1)) - dial()->quantityAt(p);
    if (step > 0.0) smallest = std::min(smallest, step);
  }
  return smallest;
}

}  // namespace vexa
