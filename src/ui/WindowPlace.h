#pragma once
// Where the window goes when it opens. It is centred on the whole screen and then moved the
// least that keeps its frame inside the available area (clear of panels and docks). On an axis
// where the frame is larger than the available area it starts at that area's edge instead, so
// its top-left corner (the start of the title bar, by which the window is moved) never leaves
// the area and whatever lies near the top left is shown: the window itself keeps its one size.
// A pure function, any thread.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vexa {

// The top-left corner for a frame of `frame` on a screen of `screen`, of which `available` is
// the part windows may use; all in the same coordinates.
QPoint windowPlace(const QRect& screen, const QRect& available, QSize frame);

}  // namespace vexa
