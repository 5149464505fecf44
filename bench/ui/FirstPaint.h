#pragma once
// Showing a window and waiting for the platform to have it painted once.

#include <QWidget>

namespace vexa::bench {

// Shows `window` and runs the event loop until the window's first paint event has been handled
// (children included: they are painted in the same pass). False when no paint came within
// ten seconds.
bool showUntilPainted(QWidget& window);

}  // namespace vexa::bench
