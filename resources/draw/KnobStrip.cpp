/*
 * Draws every frame with the same code: the painter moves down to the frame, is clipped to the
 * knob's square, and paints shadow, skirt, cap and pointer from back to front, each layer partly
 * covering those below. Only the ridges and the pointer take the angle; the gradients are fixed,
 * which keeps the lighting still as the frames advance.
 */
#include "KnobStrip.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace vexa::artwork {
namespace {

constexpr int kFrameCount = 61;
constexpr int kFrameWidth = 37;
constexpr int kFrameHeight = 45;
constexpr double kDegreesPerFrame = 5.0;
// The last frame is at -150 + 60 * 5 = 150, so the travel is symmetric and frame 30 points
// straight up.
constexpr double kFirstPointerDegrees = -150.0;

constexpr double kBodyRadius = 17.0;
constexpr double kCapRadius = 12.0;
// Fine ridges around the skirt; they turn with the knob, while the light stays put.
constexpr int kRidgeCount = 36;

// The width serves both axes, putting the centre at (18.5, 18.5), in the middle of the top square
// and not of the 45-pixel frame.
const QPointF kCentre{kFrameWidth / 2.0, kFrameWidth / 2.0};

QPointF onCircle(double radius, double degreesFromUp) {
  const double a = qDegreesToRadians(degreesFromUp);
  // Image y grows downwards, hence the minus: radius 12 at 0 degrees gives (18.5, 6.5), and at 90
  // degrees (30.5, 18.5).
  return kCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

void drawShadow(QPainter& p) {
  const QPointF centre = kCentre + QPointF(0, 1.0);
  QRadialGradient shadow(centre, kBodyRadius + 1.5);
  shadow.setColorAt(0.85, QColor(0, 0, 0, 120));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(centre, kBodyRadius + 1.5, kBodyRadius + 1.5);
}

void drawSkirt(QPainter& p, double pointerDegrees) {
  QRadialGradient body(kCentre, kBodyRadius, kCentre + QPointF(-7, -9));
  body.setColorAt(0, QColor(84, 89, 92));
  body.setColorAt(1, QColor(20, 22, 24));
  p.setPen(QPen(palette::recess, 0.8));
  p.setBrush(body);
  p.drawEllipse(kCentre, kBodyRadius, kBodyRadius);

  p.setPen(QPen(QColor(0, 0, 0, 90), 0.9, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < kRidgeCount; ++i) {
    // The half step puts the pointer midway between two ridges. Ridges repeat every 10 degrees, so
    // a frame step of 5 visibly moves them, while a step of 10 would leave the skirt looking
    // unchanged.
    const double degrees = pointerDegrees + (i + 0.5) * 360.0 / kRidgeCount;
    p.drawLine(onCircle(kCapRadius + 1.6, degrees), onCircle(kBodyRadius - 0.8, degrees));
  }

  // Light from the upper left catches the upper rim.
  QLinearGradient rim(kCentre + QPointF(-12, -12), kCentre + QPointF(8, 8));
  rim.setColorAt(0, QColor(255, 255, 255, 110));
  rim.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(QPen(QBrush(rim), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, kBodyRadius - 0.9, kBodyRadius - 0.9);
}

void drawCap(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(palette::recess);
  p.drawEllipse(kCentre, kCapRadius + 1.0, kCapRadius + 1.0);

  // Spun metal: highlights in the upper left and lower right that stay put as the knob turns.
  QConicalGradient spun(kCentre, 135);
  const QColor dark(46, 50, 53);
  const QColor mid(64, 68, 72);
  const QColor light(104, 109, 113);
  spun.setColorAt(0.00, light);
  spun.setColorAt(0.12, mid);
  spun.setColorAt(0.25, dark);
  spun.setColorAt(0.38, mid);
  spun.setColorAt(0.50, light);
  spun.setColorAt(0.62, mid);
  spun.setColorAt(0.75, dark);
  spun.setColorAt(0.88, mid);
  // Same colour as at 0.00, so the sweep closes without a seam.
  spun.setColorAt(1.00, light);
  p.setBrush(spun);
  p.drawEllipse(kCentre, kCapRadius, kCapRadius);

  QLinearGradient dome(kCentre.x(), kCentre.y() - kCapRadius, kCentre.x(),
                       kCentre.y() + kCapRadius);
  dome.setColorAt(0, QColor(255, 255, 255, 40));
  dome.setColorAt(0.5, QColor(255, 255, 255, 0));
  dome.setColorAt(1, QColor(0, 0, 0, 70));
  p.setBrush(dome);
  p.drawEllipse(kCentre, kCapRadius, kCapRadius);
}

void drawPointer(QPainter& p, double degrees) {
  const QPointF inner = onCircle(4.0, degrees);
  const QPointF outer = onCircle(kBodyRadius - 2.2, degrees);
  // The wider dark stroke goes first and leaves an edge of 0.75 pixels on each side of the pale
  // one.
  p.setPen(QPen(QColor(0, 0, 0, 150), 3.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner, outer);
  p.setPen(QPen(QColor(238, 236, 226), 1.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(inner, outer);
}

void drawKnob(QPainter& p, double pointerDegrees) {
  drawShadow(p);
  drawSkirt(p, pointerDegrees);
  drawCap(p);
  drawPointer(p, pointerDegrees);
}

}  // namespace

Picture knobStripPicture(int scale) {
  QImage strip = canvas({kFrameWidth, kFrameHeight * kFrameCount}, scale, QImage::Format_RGB32,
                        palette::panel);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int frame = 0; frame < kFrameCount; ++frame) {
    p.save();
    p.translate(0, frame * kFrameHeight);
    // The shadow sits one pixel low and reaches 19.5 + 18.5 = 38, so without the clip it would
    // spill past row 37 into the plain panel.
    p.setClipRect(0, 0, kFrameWidth, kFrameWidth);
    drawKnob(p, kFirstPointerDegrees + kDegreesPerFrame * frame);
    p.restore();
  }
  // The frame height is given in image pixels, 90 at scale 2, so that dividing the strip's height
  // by it yields 61 frames.
  return {scaledPath(QStringLiteral("knob/strip.png"), scale), strip, kFrameHeight * scale};
}

}  // namespace vexa::artwork
