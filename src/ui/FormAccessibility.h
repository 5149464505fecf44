#pragma once
// What assistive technology is told of the window's controls beyond what they tell of
// themselves: names for the controls that show no text of their own, which legend or read-out
// labels which control, the read-out each knob's value text comes from, the units and
// descriptions of the LCD displays, which switches are one of a group, and which controls do
// nothing and are passed by. Like the layout, it is data. UI thread only.

#include <QString>
#include <QWidget>
#include <functional>

#include "ui/Form.h"

namespace vexa {

// Applies the tables to the built window. `frequencyText` is the frequency knob's value text,
// the frequency of the tone ("1000.0 Hz"); it must stay callable as long as the window lives.
void describeForm(QWidget& window, const Form& form, std::function<QString()> frequencyText);

}  // namespace vexa
