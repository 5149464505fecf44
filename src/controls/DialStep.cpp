/*
 * Turns mouse moves and key presses into new knob positions, clamped to the dial's limits, and
 * picks the film-strip cell for a position.
 */
#include "controls/DialStep.h"

#include <QtCore/qnamespace.h>
#include <algorithm>

#include "common/Rounding.h"

namespace vexa {

qint16 dialStep(qint16 value, DialPoint now, DialPoint last, float halfWidth, float halfHeight) {
  const bool upper = now.y < halfHeight;
  const bool left = now.x < halfWidth;
  // Each axis adds one step by direction alone, whatever the distance: in the upper left quarter,
  // right and up gives 1 + 1 = 2, right and down 1 - 1 = 0.
  int change = 0;
  if (now.x > last.x) change += upper ? 1 : -1;
  if (now.x < last.x) change += upper ? -1 : 1;
  if (now.y > last.y) change += left ? -1 : 1;
  if (now.y < last.y) change += left ? 1 : -1;
  return static_cast<qint16>(std::clamp(value + change, int{kDialMinimum}, int{kDialMaximum}));
}

int dialCell(qint16 value) {
  // 99 gives 59.4 and so cell 59.
  return static_cast<int>(roundHalfEven(value * (kDialCellCount - 1) / 100.0));
}

std::optional<qint16> dialKeyStep(qint16 value, int qtKey, const DialQuantity& quantity) {
  int arrow = 0;
  int target = value;
  switch (qtKey) {
    case Qt::Key_Up:
    case Qt::Key_Right: arrow = 1; break;
    case Qt::Key_Down:
    case Qt::Key_Left: arrow = -1; break;
    case Qt::Key_PageUp: target += 10; break;
    case Qt::Key_PageDown: target -= 10; break;
    case Qt::Key_Home: target = kDialMinimum; break;
    case Qt::Key_End: target = kDialMaximum; break;
    default: return std::nullopt;
  }
  if (arrow != 0) {
    const auto at = [&quantity](int position) {
      return quantity ? quantity(static_cast<qint16>(position)) : position;
    };
    const double here = at(value);
    // Testing the limits first ends the walk at 0 or 100 even if the quantity never changes; -1 or
    // 101 is left to the clamp.
    target = value + arrow;
    while (target > kDialMinimum && target < kDialMaximum && at(target) == here) target += arrow;
  }
  return static_cast<qint16>(std::clamp<int>(target, kDialMinimum, kDialMaximum));
}

}  // namespace vexa
