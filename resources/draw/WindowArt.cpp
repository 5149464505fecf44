#include "WindowArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "BrushedMetal.h"

namespace vexa::artwork {
namespace {

const QSize kBannerSize{776, 43};
const QSize kStripSize{17, 585};
const QString kTitle = QStringLiteral("VEXA GENERATOR");
// The credit label of the window lies over this part of the banner; nothing is drawn there
// but the plain metal.
constexpr double kCreditRight = 153;
// The window is 386 pixels high, so only the top of the side strip is ever seen; its screws
// sit near the top, the bottom and the middle of that part.
constexpr double kVisibleStripHeight = 386;

const QColor kHighlight{255, 255, 255, 70};
const QColor kShadow{0, 0, 0, 120};

// Light from the upper left: bright top and left edges, dark bottom and right ones.
void drawBevel(QPainter& p, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kHighlight);
  p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right() - 1, r.top()));
  p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom() - 1));
  p.setPen(kShadow);
  p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right() - 1, r.bottom() - 1));
  p.drawLine(QPointF(r.right() - 1, r.top()), QPointF(r.right() - 1, r.bottom() - 1));
  p.setRenderHint(QPainter::Antialiasing, true);
}

// Lettering cut into the metal: the cut is dark and its lower lip catches the light.
void drawEngraved(QPainter& p, const QPainterPath& cut) {
  p.setPen(Qt::NoPen);
  p.fillPath(cut.translated(0, 1), QColor(255, 255, 255, 70));
  p.fillPath(cut, QColor(20, 23, 24, 230));
}

QFont titleFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(17);
  font.setWeight(QFont::Bold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  return font;
}

QPainterPath titlePath(const QSizeF& area) {
  QPainterPath text;
  text.addText(0, 0, titleFont(), kTitle);
  const QRectF bounds = text.boundingRect();
  return text.translated(area.width() / 2 - bounds.center().x(),
                         area.height() / 2 - bounds.center().y());
}

// Two fine grooves of equal length either side of the title, the left one ending short of the
// credit.
QPainterPath grooves(const QSizeF& area, const QRectF& title) {
  constexpr double kClearance = 18;
  const double y = area.height() / 2 - 0.5;
  const double length = title.left() - kClearance - (kCreditRight + kClearance);
  QPainterPath path;
  path.addRect(QRectF(title.left() - kClearance - length, y, length, 1));
  path.addRect(QRectF(title.right() + kClearance, y, length, 1));
  return path;
}

// Ventilation slots at the right end, balancing the credit at the left.
QPainterPath ventSlots(const QSizeF& area) {
  constexpr int kSlotCount = 9;
  constexpr double kSlotWidth = 2.5;
  constexpr double kPitch = 6;
  constexpr double kSlotHeight = 19;
  constexpr double kRightMargin = 18;
  const double top = (area.height() - kSlotHeight) / 2;
  const double first = area.width() - kRightMargin - (kSlotCount - 1) * kPitch - kSlotWidth;
  QPainterPath vents;
  for (int i = 0; i < kSlotCount; ++i) {
    vents.addRoundedRect(QRectF(first + i * kPitch, top, kSlotWidth, kSlotHeight), 1.2, 1.2);
  }
  return vents;
}

// Metal whose grain is as fine as the device pixels, seen in window pixels.
QImage metalCanvas(QSize size, int scale, Qt::Orientation grain, quint32 seed) {
  QImage metal = brushedMetal(size * scale, palette::darkMetal, grain, seed);
  metal.setDevicePixelRatio(scale);
  return metal;
}

Picture bannerPicture(int scale) {
  QImage banner = metalCanvas(kBannerSize, scale, Qt::Horizontal, 0xbadc0de);
  const QRect area(QPoint(0, 0), kBannerSize);
  QPainter p(&banner);
  p.setRenderHint(QPainter::Antialiasing);

  // A gentle curve across the height, as on a bent sheet of metal.
  QLinearGradient sheen(0, 0, 0, kBannerSize.height());
  sheen.setColorAt(0, QColor(255, 255, 255, 28));
  sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
  sheen.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(area, sheen);

  const QPainterPath title = titlePath(kBannerSize);
  drawEngraved(p, title);
  drawEngraved(p, grooves(kBannerSize, title.boundingRect()));
  drawEngraved(p, ventSlots(kBannerSize));
  drawBevel(p, area);
  return {scaledPath(QStringLiteral("window/banner.png"), scale), banner};
}

void drawScrew(QPainter& p, QPointF centre, double radius, double slotDegrees) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(centre + QPointF(0, 0.6), radius + 1, radius + 1);

  QRadialGradient head(centre, radius, centre - QPointF(radius * 0.4, radius * 0.5));
  head.setColorAt(0, QColor(214, 218, 220));
  head.setColorAt(0.6, QColor(132, 138, 141));
  head.setColorAt(1, QColor(58, 62, 64));
  p.setBrush(head);
  p.drawEllipse(centre, radius, radius);

  const double a = qDegreesToRadians(slotDegrees);
  const QPointF half(std::cos(a) * (radius - 0.8), std::sin(a) * (radius - 0.8));
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre - half + QPointF(0, 0.7), centre + half + QPointF(0, 0.7));
  p.setPen(QPen(QColor(28, 30, 32), 1.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(centre - half, centre + half);
}

Picture stripPicture(int scale) {
  QImage strip = metalCanvas(kStripSize, scale, Qt::Vertical, 0x5ca1ab1e);
  const QRect area(QPoint(0, 0), kStripSize);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);

  // The ear is folded lengthwise: lit on its left, in shade on its right.
  QLinearGradient fold(0, 0, kStripSize.width(), 0);
  fold.setColorAt(0, QColor(255, 255, 255, 12));
  fold.setColorAt(0.5, QColor(255, 255, 255, 0));
  fold.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(area, fold);
  drawBevel(p, area);

  const double x = kStripSize.width() / 2.0;
  constexpr double kScrewRadius = 4.5;
  constexpr double kInset = 20;
  drawScrew(p, {x, kInset}, kScrewRadius, 30);
  drawScrew(p, {x, kVisibleStripHeight / 2}, kScrewRadius, 100);
  drawScrew(p, {x, kVisibleStripHeight - kInset}, kScrewRadius, 155);
  return {scaledPath(QStringLiteral("window/strip.png"), scale), strip};
}

}  // namespace

Pictures windowPictures(int scale) {
  return {bannerPicture(scale), stripPicture(scale)};
}

}  // namespace vexa::artwork
