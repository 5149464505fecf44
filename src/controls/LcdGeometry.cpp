/*
 * Derives the control's size from the rectangle of its last place, so places and size cannot
 * disagree.
 */
#include "controls/LcdGeometry.h"

#include <algorithm>

namespace vexa {

namespace {

QSize lcdDigitSize(int digitSize) {
  return digitSize == 0 ? QSize(16, 22) : QSize(32, 45);
}

}  // namespace

QRect lcdPlaceRect(int digitSize, int index) {
  const QSize digit = lcdDigitSize(digitSize);
  return {QPoint(kLcdMargin + index * digit.width(), kLcdMargin), digit};
}

QSize lcdFittedSize(int digitSize, int placeCount) {
  // Four small digits: the last starts at x = 52, giving 72 x 30.
  const QRect last = lcdPlaceRect(digitSize, std::max(placeCount, 1) - 1);
  return {last.x() + last.width() + kLcdMargin, last.y() + last.height() + kLcdMargin};
}

}  // namespace vexa
