#include "ui/DigitWheelAccessible.h"

#include "ui/DigitWheel.h"
#include "ui/DigitalSelector.h"

namespace vexa {

DigitWheelAccessible::DigitWheelAccessible(DigitWheel* wheel)
    : SteppedValueAccessible(wheel, QAccessible::SpinBox, 0, 9) {}

DigitWheel* DigitWheelAccessible::wheel() const { return static_cast<DigitWheel*>(widget()); }

int DigitWheelAccessible::value() const { return wheelDigit(*wheel()); }

void DigitWheelAccessible::setValue(int value) { setWheelDigit(*wheel(), value); }

}  // namespace vexa
