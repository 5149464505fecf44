#include "controls/accessible/DialAccessible.h"

#include "controls/DialStep.h"
#include "controls/kyDial.h"

namespace vexa {

DialAccessible::DialAccessible(kyDial* dial)
    : SteppedValueAccessible(dial, QAccessible::Dial, kDialMinimum, kDialMaximum) {}

kyDial* DialAccessible::dial() const { return static_cast<kyDial*>(widget()); }

int DialAccessible::value() const { return dial()->Value(); }

void DialAccessible::setValue(int value) { dial()->turnTo(static_cast<qint16>(value)); }

QString DialAccessible::valueText() const { return dial()->valueText(); }

}  // namespace vexa
