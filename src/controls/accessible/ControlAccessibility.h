#pragma once
// Gives kyDial, kySwitch, LED and LCDDisplay their accessible interfaces: installs, once per
// program, the factory that QAccessible asks when it first meets one of them. Each control
// calls it from its constructor, so the factory is in place before anything can ask.
// UI thread only.

namespace vexa {

void installControlAccessibility();

}  // namespace vexa
