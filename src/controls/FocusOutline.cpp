#include "controls/FocusOutline.h"

#include <QPen>

namespace vexa {

void drawFocusOutline(QPainter& painter, const QRect& around) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(255, 255, 128, 200), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(around.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace vexa
