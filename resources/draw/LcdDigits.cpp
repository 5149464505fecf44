#include "LcdDigits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cstdint>

namespace vexa::artwork {
namespace {

// Segments in the usual order: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
enum Segment : std::uint8_t {
  kTop = 1 << 0,
  kUpperRight = 1 << 1,
  kLowerRight = 1 << 2,
  kBottom = 1 << 3,
  kLowerLeft = 1 << 4,
  kUpperLeft = 1 << 5,
  kMiddle = 1 << 6,
};
constexpr std::uint8_t kAllSegments = 0x7f;

constexpr std::array<std::uint8_t, 10> kDigitSegments = {
    kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft,  // 0
    kUpperRight | kLowerRight,                                             // 1
    kTop | kUpperRight | kMiddle | kLowerLeft | kBottom,                   // 2
    kTop | kUpperRight | kMiddle | kLowerRight | kBottom,                  // 3
    kUpperLeft | kMiddle | kUpperRight | kLowerRight,                      // 4
    kTop | kUpperLeft | kMiddle | kLowerRight | kBottom,                   // 5
    kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom,      // 6
    kTop | kUpperRight | kLowerRight,                                      // 7
    kAllSegments,                                                          // 8
    kTop | kUpperLeft | kUpperRight | kMiddle | kLowerRight | kBottom,     // 9
};

struct Glyph {
  std::uint8_t segments = 0;
  bool point = false;
};

struct DigitSet {
  int zeroNumber;
  QSize cell;
  // The picture at offset 13 is a spare that repeats another one, and the two sets repeat
  // different ones: the point alone in the small set, the minus in the large.
  Glyph spare;
};

const DigitSet kSmallSet{110, {16, 22}, Glyph{0, true}};
const DigitSet kLargeSet{210, {32, 45}, Glyph{kMiddle, false}};

constexpr int kFirstOffset = -10;
constexpr int kLastOffset = 14;

Glyph glyphAt(int offset, const DigitSet& set) {
  if (offset < 0) return {kDigitSegments[offset + 10], true};
  if (offset <= 9) return {kDigitSegments[offset], false};
  switch (offset) {
    case 10:  // the point alone
      return {0, true};
    case 11:  // blank
      return {0, false};
    case 12:  // minus with point
      return {kMiddle, true};
    case 13:
      return set.spare;
    default:  // 14, minus
      return {kMiddle, false};
  }
}

const QColor kGlassTop{146, 196, 180};
const QColor kGlassBottom{132, 181, 165};
// Unlit segments stay faintly visible, as they do on a real reflective LCD.
const QColor kGhost{0, 40, 30, 20};
const QColor kInk{22, 28, 26, 235};
// Lit segments cast a soft shadow on the reflector behind the liquid crystal.
const QColor kInkShadow{0, 30, 20, 45};

// Where the segments lie in a cell, derived from the cell size so that one drawing serves both
// sets. The digit leans slightly forward and keeps a margin on every side, so that digits
// placed edge to edge stay apart; the point sits in the lower right corner.
struct Layout {
  double left, right, top, bottom;
  double thickness;
  double gap;   // between neighbouring segments
  double lean;  // horizontal shift per pixel of height
  QRectF point;
};

Layout layoutFor(QSize cell) {
  const double w = cell.width();
  const double h = cell.height();
  Layout l{};
  l.left = 0.16 * w;
  l.right = 0.70 * w;
  l.top = 0.10 * h;
  l.bottom = 0.90 * h;
  l.thickness = 0.14 * w;
  l.gap = 0.25 * l.thickness;
  l.lean = 0.07;
  const double pointSide = 1.1 * l.thickness;
  l.point = QRectF(l.right + 0.07 * w, l.bottom - pointSide, pointSide, pointSide);
  return l;
}

// A segment is a long hexagon with pointed ends, centred on the line from a to b.
QPolygonF segmentShape(QPointF a, QPointF b, double thickness, double gap) {
  const QPointF along = (b - a) / QLineF(a, b).length();
  const QPointF across(-along.y(), along.x());
  const double half = thickness / 2;
  const QPointF start = a + along * gap;
  const QPointF end = b - along * gap;
  return QPolygonF({start, start + (along + across) * half, end + (-along + across) * half, end,
                    end + (-along - across) * half, start + (along - across) * half});
}

std::array<QPolygonF, 7> segmentShapes(const Layout& l) {
  const double half = l.thickness / 2;
  const double x0 = l.left + half;
  const double x1 = l.right - half;
  const double y0 = l.top + half;
  const double y1 = (l.top + l.bottom) / 2;
  const double y2 = l.bottom - half;
  const auto seg = [&](QPointF a, QPointF b) { return segmentShape(a, b, l.thickness, l.gap); };
  return {seg({x0, y0}, {x1, y0}), seg({x1, y0}, {x1, y1}), seg({x1, y1}, {x1, y2}),
          seg({x0, y2}, {x1, y2}), seg({x0, y1}, {x0, y2}), seg({x0, y0}, {x0, y1}),
          seg({x0, y1}, {x1, y1})};
}

QPainterPath glyphPath(const Layout& l, Glyph glyph) {
  const QTransform leanForward(1, 0, -l.lean, 1, l.lean * l.bottom, 0);
  const auto shapes = segmentShapes(l);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (glyph.segments & (1u << i)) path.addPolygon(leanForward.map(shapes[i]));
  }
  if (glyph.point) path.addEllipse(l.point);
  return path;
}

QImage drawDigit(QSize cell, Glyph glyph, int scale) {
  QImage image = canvas(cell, scale, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient glass(0, 0, 0, cell.height());
  glass.setColorAt(0, kGlassTop);
  glass.setColorAt(1, kGlassBottom);
  p.fillRect(QRect(QPoint(0, 0), cell), glass);

  const Layout l = layoutFor(cell);
  p.setPen(Qt::NoPen);
  p.fillPath(glyphPath(l, Glyph{kAllSegments, true}), kGhost);
  const QPainterPath lit = glyphPath(l, glyph);
  const double shadowOffset = 0.3 * l.thickness;
  p.fillPath(lit.translated(shadowOffset, shadowOffset), kInkShadow);
  p.fillPath(lit, kInk);
  return image;
}

}  // namespace

Pictures lcdDigitPictures(int scale) {
  Pictures pictures;
  for (const DigitSet& set : {kSmallSet, kLargeSet}) {
    for (int offset = kFirstOffset; offset <= kLastOffset; ++offset) {
      Picture picture;
      picture.path = scaledPath(QStringLiteral("digits/%1.png").arg(set.zeroNumber + offset), scale);
      picture.image = drawDigit(set.cell, glyphAt(offset, set), scale);
      picture.tiles = true;
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

}  // namespace vexa::artwork
