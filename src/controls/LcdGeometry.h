#pragma once
// Where the digit places of the LCD display lie, in pixels. The places stand in one row
// 4 px from the top and left edges and touch without gaps; the control leaves the same 4 px
// margin on the right and at the bottom. Small digits (digitSize 0) are 16 x 22 px, large ones
// (any other digitSize) 32 x 45 px. Pure functions, callable from any thread.

#include <QRect>
#include <QSize>

namespace vexa {

inline constexpr int kLcdMargin = 4;

// The rectangle of place `index` (0 the leftmost).
QRect lcdPlaceRect(int digitSize, int index);

// The size of a control with `placeCount` places (at least one place exists).
QSize lcdFittedSize(int digitSize, int placeCount);

}  // namespace vexa
