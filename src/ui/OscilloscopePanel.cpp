#include "ui/OscilloscopePanel.h"

#include <QPainter>
#include <QPolygonF>

#include "controls/Palette.h"
#include "ui/WindowAccessibility.h"

namespace vexa {

namespace {

QColor rgb(std::uint32_t packed) {
  return QColor((packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
}
}  // namespace

OscilloscopePanel::OscilloscopePanel(QWidget* parent) : QFrame(parent) {
  installWindowAccessibility();  // a graphic for assistive technology
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setAttribute(Qt::WA_TransparentForMouseEvents);  // the panel takes no input
  // Frame and image cover every pixel, so a redraw (every millisecond under amplitude
  // modulation) never repaints the frame behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void OscilloscopePanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The resize that showing the panel delivers finds the picture drawn already at this size.
  if (fitImage()) render();
}

bool OscilloscopePanel::fitImage() {
  // Drawn at the screen's pixel density, so the trace stays sharp on a scaled display; the
  // drawing itself is in the panel's own pixels.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = innerSize() * ratio;
  if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return false;
  image_ = QImage(pixels, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  return true;
}

void OscilloscopePanel::draw(const OscilloscopePicture& picture) {
  picture_ = picture;
  render();
  update();
}

void OscilloscopePanel::render() {
  fitImage();
  image_.fill(kScopeGreen);
  const OscilloscopePicture& picture = picture_;
  QPainter painter(&image_);
  const qreal w = innerSize().width();
  painter.setPen(rgb(kScopeCentreLine));
  painter.drawLine(QLineF(0, picture.centreY, w, picture.centreY));
  painter.setPen(rgb(kScopeLevelLine));
  painter.drawLine(QLineF(0, picture.upperLevelY, w, picture.upperLevelY));
  painter.drawLine(QLineF(0, picture.lowerLevelY, w, picture.lowerLevelY));
  painter.setPen(rgb(kScopeTrace));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(picture.trace.size()));
  for (const TracePoint& p : picture.trace) points.append(QPointF(p.x, p.y));
  if (picture.dots) {
    painter.drawPoints(points);
  } else {
    painter.drawPolyline(points);
  }
}

void OscilloscopePanel::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another pixel density: draw the same picture afresh for it.
  if (image_.devicePixelRatio() != devicePixelRatioF()) render();
  QFrame::paintEvent(event);
  QPainter(this).drawImage(contentsRect().topLeft(), image_);
}

}  // namespace vexa
