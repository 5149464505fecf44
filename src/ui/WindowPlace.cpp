#include "ui/WindowPlace.h"

#include <algorithm>

#include "common/Rounding.h"

namespace vexa {

namespace {

// One axis: centred on the screen, then pulled back inside the available span, its start last
// so that a frame longer than the span starts where the span starts.
int place(int screenStart, int screenLength, int availableStart, int availableLength,
          int length) {
  const int centred = screenStart + divTruncate(screenLength - length, 2);
  return std::max(std::min(centred, availableStart + availableLength - length), availableStart);
}

}  // namespace

QPoint windowPlace(const QRect& screen, const QRect& available, QSize frame) {
  return {place(screen.left(), screen.width(), available.left(), available.width(), frame.width()),
          place(screen.top(), screen.height(), available.top(), available.height(),
                frame.height())};
}

}  // namespace vexa
