#pragma once
// Gives the window's own widget classes their accessible interfaces: the window itself (a
// window, where a plain widget would be a mere filler), its frames and panel (which, like the
// window, leave out the children hidden from assistive technology), the digit wheels (spin boxes that read
// their digit), the oscilloscope panel (a graphic, described by what it draws) and the message
// line (a notification, named by its message). Installs,
// once per program, the factory QAccessible asks when it first meets one of them; their
// constructors call it. UI thread only.

#include <QWidget>

namespace vexa {

void installWindowAccessibility();

// Leaves `widget` out of what assistive technology walks through its container (or, with
// `hidden` false, puts it back): decoration, a part another control reads out, or a line with
// nothing to say. The container must be the window, a frame or the panel.
void hideFromAccessibility(QWidget& widget, bool hidden = true);
bool hiddenFromAccessibility(const QWidget& widget);

}  // namespace vexa
