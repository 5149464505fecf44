#pragma once
// Gives the window's own widget classes their accessible interfaces: the window itself (a
// window, where a plain widget would be a mere filler), the digit wheels (spin boxes that read
// their digit), the oscilloscope panel (a graphic, described by what it draws) and the message
// line (an alert, named by its message). Installs,
// once per program, the factory QAccessible asks when it first meets one of them; their
// constructors call it. UI thread only.

namespace vexa {

void installWindowAccessibility();

}  // namespace vexa
