/*
 * Puts a scroll bar's two buttons at its ends and paints a triangle on each. Painting asks
 * subControlRect for the button rectangles, so the arrows follow any change made there. Other
 * controls and parts go to the base style.
 */
#include "ui/DigitWheelStyle.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionComplex>

namespace vexa {

DigitWheelStyle::DigitWheelStyle(int arrowHeight) : arrowHeight_(arrowHeight) {}

QRect DigitWheelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl part, const QWidget* widget) const {
  if (control == CC_ScrollBar && (part == SC_ScrollBarSubLine || part == SC_ScrollBarAddLine)) {
    // QRect::bottom() is the last row inside, hence the + 1 below: in a bar of rows 0 to 59 with
    // arrowHeight_ 12, the lower button starts at 59 + 1 - 12 = 48.
    const QRect bar = option->rect;
    return part == SC_ScrollBarSubLine
               ? QRect(bar.left(), bar.top(), bar.width(), arrowHeight_)
               : QRect(bar.left(), bar.bottom() + 1 - arrowHeight_, bar.width(), arrowHeight_);
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}

void DigitWheelStyle::drawComplexControl(ComplexControl control,
                                         const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
  // The base style paints first, or its buttons would cover the triangles.
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control != CC_ScrollBar) return;
  // A triangle 9 px wide and 5 px high in the middle of each button, pointing away from the
  // digit, in the colour of button text.
  constexpr qreal kHalfWidth = 4.5;
  constexpr qreal kHeight = 5;
  // The painter is the caller's, so pen, brush and render hint are restored at the end.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(option->palette.color(QPalette::ButtonText));
  for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
    const QRectF button = subControlRect(control, option, part, widget);
    const qreal centreX = button.center().x();
    // In a button 12 high starting at 0, top is 3.5: the upper arrow has its tip at 3.5 and its
    // base at 8.5, the lower one the reverse.
    const qreal top = button.top() + (button.height() - kHeight) / 2;
    const qreal tip = part == SC_ScrollBarSubLine ? top : top + kHeight;
    const qreal base = part == SC_ScrollBarSubLine ? top + kHeight : top;
    painter->drawPolygon(QPolygonF({QPointF(centreX, tip), QPointF(centreX + kHalfWidth, base),
                                    QPointF(centreX - kHalfWidth, base)}));
  }
  painter->restore();
}

}  // namespace vexa
