#pragma once
// The accessibility events the custom controls raise when what a screen reader reads of them
// changes. Each is dropped at once while no assistive technology listens. UI thread only.

#include <QObject>
#include <QVariant>

namespace vexa {

// The control's value (and so its value text) changed to `value`.
void notifyValueChanged(QObject* control, const QVariant& value);
// The control's checked state flipped.
void notifyCheckedChanged(QObject* control);
// The control's name changed.
void notifyNameChanged(QObject* control);

}  // namespace vexa
