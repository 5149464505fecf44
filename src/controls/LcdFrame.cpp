/*
 * Draws the frame as nested one-pixel rings. edgeRings turns a style into colour pairs, and
 * paintLcdFrame paints one ring per pair, moving inward each time. A style without pairs skips the
 * loop, which leaves the black outline to its own branch.
 */
#include "controls/LcdFrame.h"

#include <vector>

namespace vexa {

namespace {

struct EdgeRing {
  QColor topLeft;
  QColor bottomRight;
};

constexpr EdgeRing kRaisedOuter{kEdgeLight, kEdgeDarkShadow};
constexpr EdgeRing kRaisedInner{kEdgeHighlight, kEdgeShadow};
constexpr EdgeRing kSunkenOuter{kEdgeShadow, kEdgeHighlight};
constexpr EdgeRing kSunkenInner{kEdgeDarkShadow, kEdgeLight};

// The rings of a style, outer first.
std::vector<EdgeRing> edgeRings(int borderStyle) {
  switch (borderStyle) {
    case 1:
      return {kSunkenOuter, kRaisedInner};
    case 2:
      return {kRaisedOuter, kRaisedInner};
    case 3:
      return {kSunkenOuter, kSunkenInner};
    default:
      return {};
  }
}

void paintRing(QPainter& painter, const QRect& ring, const EdgeRing& colours) {
  painter.setPen(colours.topLeft);
  // Stops one pixel short, so the top right corner is left to the right side's line.
  painter.drawLine(ring.left(), ring.top(), ring.right() - 1, ring.top());
  painter.drawLine(ring.left(), ring.top(), ring.left(), ring.bottom() - 1);
  painter.setPen(colours.bottomRight);
  painter.drawLine(ring.left(), ring.bottom(), ring.right(), ring.bottom());
  painter.drawLine(ring.right(), ring.top(), ring.right(), ring.bottom());
}

}  // namespace

void paintLcdFrame(QPainter& painter, QSize surface, int borderStyle) {
  QRect ring(QPoint(0, 0), surface);
  for (const EdgeRing& colours : edgeRings(borderStyle)) {
    paintRing(painter, ring, colours);
    ring.adjust(1, 1, -1, -1);
  }
  if (borderStyle == 4) {
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height, so the full
    // size would put them outside the surface.
    painter.drawRect(QRect(0, 0, surface.width() - 1, surface.height() - 1));
  }
}

}  // namespace vexa
