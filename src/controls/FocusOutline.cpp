/*
 * Draws a translucent dotted rectangle and gives the painter back with its state unchanged.
 */
#include "controls/FocusOutline.h"

#include <QPen>

#include "controls/Palette.h"

namespace vexa {

void drawFocusOutline(QPainter& painter, const QRect& around) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QColor outline = kPaleYellow;
  outline.setAlpha(200);
  painter.setPen(QPen(outline, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen reaches one past the right and bottom edges, hence the shrink.
  painter.drawRect(around.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace vexa
