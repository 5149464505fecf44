#pragma once
// The thin outline that marks the control with keyboard focus: a dotted pale-yellow line, the
// colour of the window's legends. UI thread only (paints with the caller's painter).

#include <QPainter>
#include <QRect>

namespace vexa {

void drawFocusOutline(QPainter& painter, const QRect& around);

}  // namespace vexa
