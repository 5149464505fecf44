#include "Lamps.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace vexa::artwork {
namespace {

// The colours of a lamp's glass from its centre out, and the halo of a lit lamp.
struct Glass {
  QColor core;
  QColor body;
  QColor rim;
  QColor halo = Qt::transparent;
};

const Glass kLedOff{{40, 108, 50}, {18, 72, 30}, {6, 34, 12}};
const Glass kLedOn{{226, 255, 214}, {92, 236, 92}, {26, 150, 40}};
const Glass kLampUnlit{{172, 168, 130}, {138, 132, 96}, {80, 76, 52}};
const Glass kLampLit{{255, 253, 224}, {255, 224, 70}, {214, 150, 20}, {255, 210, 60, 110}};

// A lamp whose outline is a capsule: a circle when the bezel is square.
void drawLamp(QPainter& p, const QRectF& bezel, double bezelWidth, const Glass& glass) {
  const auto radiusOf = [](const QRectF& r) { return std::min(r.width(), r.height()) / 2; };
  p.setPen(Qt::NoPen);

  if (glass.halo.alpha() > 0) {
    const QRectF haloArea = bezel.adjusted(-2.5, -2.5, 2.5, 2.5);
    QRadialGradient halo(bezel.center(), haloArea.width() / 2);
    QColor fade = glass.halo;
    fade.setAlpha(0);
    halo.setColorAt(0.6, glass.halo);
    halo.setColorAt(1, fade);
    p.setBrush(halo);
    p.drawRoundedRect(haloArea, radiusOf(haloArea), radiusOf(haloArea));
  }

  QLinearGradient metal(bezel.topLeft(), bezel.bottomRight());
  metal.setColorAt(0, QColor(196, 202, 204));
  metal.setColorAt(0.5, QColor(104, 110, 113));
  metal.setColorAt(1, QColor(30, 33, 35));
  p.setBrush(metal);
  p.drawRoundedRect(bezel, radiusOf(bezel), radiusOf(bezel));

  const QRectF lens = bezel.adjusted(bezelWidth, bezelWidth, -bezelWidth, -bezelWidth);
  p.setBrush(palette::recess);
  p.drawRoundedRect(lens.adjusted(-0.5, -0.5, 0.5, 0.5), radiusOf(lens) + 0.5,
                    radiusOf(lens) + 0.5);

  QRadialGradient light(lens.center(), std::max(lens.width(), lens.height()) / 2,
                        lens.center() - QPointF(0, lens.height() * 0.15));
  light.setColorAt(0, glass.core);
  light.setColorAt(0.55, glass.body);
  light.setColorAt(1, glass.rim);
  p.setBrush(light);
  p.drawRoundedRect(lens, radiusOf(lens), radiusOf(lens));

  // A reflection of the room in the upper left of the glass.
  const QRectF glint(lens.left() + lens.width() * 0.18, lens.top() + lens.height() * 0.12,
                     lens.width() * 0.32, lens.height() * 0.28);
  QRadialGradient shine(glint.center(), glint.width() / 2);
  shine.setColorAt(0, QColor(255, 255, 255, 170));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.drawEllipse(glint);
}

Picture lampPicture(const QString& path, QSize size, const QRectF& bezel, double bezelWidth,
                    const Glass& glass, int scale) {
  QImage image = canvas(size, scale, QImage::Format_RGB32, palette::panel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  drawLamp(p, bezel, bezelWidth, glass);
  return {scaledPath(path, scale), image};
}

}  // namespace

Pictures lampPictures(int scale) {
  const QSize ledSize{12, 11};
  const QRectF ledBezel{0.5, 0, 11, 11};
  // Both window lamps are shown at the same spot, so the lamp lies at the same place in both;
  // the lit picture's extra column on the right holds its halo.
  const QRectF lampBezel{1, 1, 23, 17};
  return {
      lampPicture(QStringLiteral("led/off.png"), ledSize, ledBezel, 1.5, kLedOff, scale),
      lampPicture(QStringLiteral("led/on.png"), ledSize, ledBezel, 1.5, kLedOn, scale),
      lampPicture(QStringLiteral("lamp/unlit.png"), {25, 19}, lampBezel, 2, kLampUnlit, scale),
      lampPicture(QStringLiteral("lamp/lit.png"), {26, 19}, lampBezel, 2, kLampLit, scale),
  };
}

}  // namespace vexa::artwork
