/*
 * Forwards the stepped-value questions to the knob, so that the search for the nearest position
 * stays in the base class. Values set from outside go through turnTo, the path key and wheel turns
 * take.
 */
#include "controls/accessible/DialAccessible.h"

#include "controls/DialStep.h"
#include "controls/kyDial.h"

namespace vexa {

DialAccessible::DialAccessible(kyDial* dial) : SteppedValueAccessible(dial, QAccessible::Dial) {}

kyDial* DialAccessible::dial() const { return static_cast<kyDial*>(widget()); }

int DialAccessible::position() const { return dial()->Value(); }

// Narrowing to qint16 loses nothing, as the base class passes only positions within the dial's
// range.
void DialAccessible::setPosition(int position) { dial()->turnTo(static_cast<qint16>(position)); }

int DialAccessible::minimumPosition() const { return kDialMinimum; }

int DialAccessible::maximumPosition() const { return kDialMaximum; }

double DialAccessible::quantityAt(int position) const {
  return dial()->quantityAt(static_cast<qint16>(position));
}

QString DialAccessible::valueText() const { return dial()->valueText(); }

}  // namespace vexa
