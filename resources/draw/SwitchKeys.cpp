/*
 * Paints the toggle key in its two states through one path: a panel-coloured canvas, then the key
 * body, then the indicator window over it. Shapes are given in window pixels, so the same numbers
 * serve both scales; only the canvas and the file name depend on the scale.
 */
#include "SwitchKeys.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

namespace vexa::artwork {
namespace {

const QSize kKeySize{25, 21};
// The half-pixel edges blend softly into the panel at 1x and fall on whole device pixels at 2x
// (0.5 * 2 = 1).
const QRectF kBezel{0.5, 0.5, 24, 20};
const QRectF kCap{1.5, 1.5, 22, 18};
const QRectF kWindow{6, 3, 13, 5};

void drawKey(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(palette::recess);
  p.drawRoundedRect(kBezel, 2.5, 2.5);

  QLinearGradient body(0, kCap.top(), 0, kCap.bottom());
  body.setColorAt(0, QColor(60, 112, 72));
  body.setColorAt(1, QColor(24, 58, 34));
  p.setBrush(body);
  p.drawRoundedRect(kCap, 2, 2);

  // A shallow dish in the key face, lit from above: darker at its top edge, lighter below.
  QLinearGradient dish(0, 10, 0, 18.5);
  dish.setColorAt(0, QColor(28, 64, 38));
  dish.setColorAt(1, QColor(50, 98, 62));
  p.setBrush(dish);
  p.drawRoundedRect(QRectF(3.5, 10, 18, 8.5), 1.5, 1.5);

  // A 1-wide pen centred on y = 2 covers 1.5 to 2.5, just inside the cap's top edge; the one at 19
  // ends on its bottom edge, 19.5.
  p.setPen(QPen(QColor(190, 240, 200, 70), 1));
  p.drawLine(QPointF(2.5, 2), QPointF(22.5, 2));
  p.setPen(QPen(QColor(0, 0, 0, 80), 1));
  p.drawLine(QPointF(2.5, 19), QPointF(22.5, 19));
}

void drawWindow(QPainter& p, bool lit) {
  // Clears the pen drawKey leaves set, which would outline the window.
  p.setPen(Qt::NoPen);
  p.setBrush(palette::recess);
  p.drawRect(kWindow);
  const QRectF glass = kWindow.adjusted(1, 1, -1, -1);
  if (lit) {
    // The glow is brightest in the middle of the window and fades evenly towards its edges.
    QRadialGradient glow(QPointF(0, 0), 1);
    glow.setColorAt(0, QColor(255, 240, 180));
    glow.setColorAt(0.5, QColor(255, 176, 56));
    glow.setColorAt(1, QColor(232, 108, 16));
    QBrush brush(glow);
    // Scaling must come before the move: the unit circle becomes an ellipse with radii 5.5 and
    // 1.5, then lands on the glass centre (12.5, 5.5).
    brush.setTransform(QTransform::fromScale(glass.width() / 2, glass.height() / 2) *
                       QTransform::fromTranslate(glass.center().x(), glass.center().y()));
    p.setBrush(brush);
  } else {
    QLinearGradient unlit(0, glass.top(), 0, glass.bottom());
    unlit.setColorAt(0, QColor(136, 140, 134));
    unlit.setColorAt(1, QColor(86, 90, 86));
    p.setBrush(unlit);
  }
  p.drawRect(glass);
}

Picture keyPicture(const QString& name, bool lit, int scale) {
  // RGB32 has no transparency, so the panel colour must fill the corners outside the rounded
  // bezel.
  QImage image = canvas(kKeySize, scale, QImage::Format_RGB32, palette::panel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawKey(p);
  drawWindow(p, lit);
  return {scaledPath(QStringLiteral("switch/%1.png").arg(name), scale), image};
}

}  // namespace

Pictures switchKeyPictures(int scale) {
  return {keyPicture(QStringLiteral("off"), false, scale),
          keyPicture(QStringLiteral("on"), true, scale)};
}

}  // namespace vexa::artwork
