#include "controls/DialStep.h"

#include <algorithm>

#include "common/Rounding.h"

namespace vexa {

qint16 dialStep(qint16 value, DialPoint now, DialPoint last, float halfWidth, float halfHeight) {
  const bool upper = now.y < halfHeight;
  const bool left = now.x < halfWidth;
  int change = 0;
  if (now.x > last.x) change += upper ? 1 : -1;
  if (now.x < last.x) change += upper ? -1 : 1;
  if (now.y > last.y) change += left ? -1 : 1;
  if (now.y < last.y) change += left ? 1 : -1;
  return static_cast<qint16>(std::clamp(value + change, int{kDialMinimum}, int{kDialMaximum}));
}

int dialCell(qint16 value) {
  return static_cast<int>(roundHalfEven(value * (kDialCellCount - 1) / 100.0));
}

}  // namespace vexa
