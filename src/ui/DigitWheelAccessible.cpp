/*
 * Translates between the accessible value and the bar's negated one: a wheel at -7 reads as 7, and
 * setting 7 stores -7.
 */
#include "ui/DigitWheelAccessible.h"

#include "ui/DigitWheel.h"
#include "ui/DigitalSelector.h"

namespace vexa {

DigitWheelAccessible::DigitWheelAccessible(DigitWheel* wheel)
    : SteppedValueAccessible(wheel, QAccessible::SpinBox) {}

// The cast holds because the constructor takes only a DigitWheel.
DigitWheel* DigitWheelAccessible::wheel() const { return static_cast<DigitWheel*>(widget()); }

int DigitWheelAccessible::position() const { return wheelDigit(*wheel()); }

void DigitWheelAccessible::setPosition(int position) { setWheelDigit(*wheel(), position); }

}  // namespace vexa
