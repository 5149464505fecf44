#include "ui/EtchedFrame.h"

#include <QPainter>

namespace vexa {

namespace {

// The groove: a shadow line with a highlight line inside it, lit from the upper left.
const QColor kGrooveShadow{120, 132, 135};
const QColor kGrooveHighlight{180, 198, 202};
// The caption starts this far from the frame's left edge, with a gap in the groove either side.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

}  // namespace

EtchedFrame::EtchedFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void EtchedFrame::setCaptionColour(const QColor& colour) {
  captionColour_ = colour;
  update();
}

void EtchedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // The top of the groove runs through the middle of the caption's line.
  const int top = metrics.height() / 2 - 1;
  const QRect groove(0, top, width() - 1, height() - top - 1);
  painter.setPen(kGrooveHighlight);
  painter.drawRect(groove.translated(1, 1).adjusted(0, 0, -1, -1));
  painter.setPen(kGrooveShadow);
  painter.drawRect(groove.adjusted(0, 0, -1, -1));

  if (title().isEmpty()) return;
  const int captionWidth = metrics.horizontalAdvance(title());
  const QRect captionArea(kCaptionLeft, 0, captionWidth, metrics.height());
  painter.fillRect(captionArea.adjusted(-kCaptionGap, 0, kCaptionGap, 0),
                   palette().color(QPalette::Window));
  painter.setPen(captionColour_);
  painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace vexa
