#include "ButtonSymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace vexa::artwork {
namespace {

// Each symbol is a solid shape with a darker outline and light falling from above, the way
// the keys and lamps of the panel are lit.
struct Ink {
  QColor light;
  QColor dark;
  QColor outline;
};

const Ink kGreen{{120, 214, 110}, {30, 130, 40}, {16, 70, 24}};
const Ink kRed{{244, 110, 96}, {184, 30, 26}, {96, 14, 12}};
const Ink kGrey{{150, 156, 160}, {82, 88, 92}, {44, 48, 50}};

void fillSymbol(QPainter& p, const QPainterPath& shape, const Ink& ink) {
  const QRectF bounds = shape.boundingRect();
  QLinearGradient fill(0, bounds.top(), 0, bounds.bottom());
  fill.setColorAt(0, ink.light);
  fill.setColorAt(1, ink.dark);
  p.setPen(QPen(ink.outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(fill);
  p.drawPath(shape);
}

QPainterPath polygonPath(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

// A rising ramp, the frequency climbing, followed by the play triangle.
const QPolygonF kRamp{{{1.5, 15.5}, {8.5, 15.5}, {8.5, 8.5}}};
const QPolygonF kPlay{{{10.5, 2.5}, {23.5, 9}, {10.5, 15.5}}};

// An arrow leaving through a door.
const QPolygonF kArrow{
    {{8.5, 6.5}, {21.5, 6.5}, {21.5, 2.5}, {29.5, 8}, {21.5, 13.5}, {21.5, 9.5}, {8.5, 9.5}}};

void drawStart(QPainter& p) {
  fillSymbol(p, polygonPath(kRamp), kGrey);
  fillSymbol(p, polygonPath(kPlay), kGreen);
}

void drawStop(QPainter& p) {
  QPainterPath square;
  square.addRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
  fillSymbol(p, square, kRed);
}

// The door frame is open on its right, where the arrow passes.
QPainterPath doorFrame() {
  QPainterPath frame;
  frame.addRect(QRectF(3.5, 1.5, 11, 13));
  QPainterPath doorway;
  doorway.addRect(QRectF(5.5, 3.5, 7, 9));
  QPainterPath gap;
  gap.addRect(QRectF(12, 5, 3, 6));
  return frame.subtracted(doorway.united(gap));
}

void drawExit(QPainter& p) {
  fillSymbol(p, doorFrame(), kGrey);
  fillSymbol(p, polygonPath(kArrow), kRed);
}

Picture symbolPicture(const QString& name, QSize size, int scale,
                      const std::function<void(QPainter&)>& draw) {
  QImage image = canvas(size, scale, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  Picture picture{scaledPath(QStringLiteral("buttons/%1.png").arg(name), scale), image};
  picture.sitsOn = palette::buttonFace;
  return picture;
}

}  // namespace

Pictures buttonSymbolPictures(int scale) {
  return {symbolPicture(QStringLiteral("start"), {25, 18}, scale, drawStart),
          symbolPicture(QStringLiteral("stop"), {16, 16}, scale, drawStop),
          symbolPicture(QStringLiteral("exit"), {33, 16}, scale, drawExit)};
}

}  // namespace vexa::artwork
