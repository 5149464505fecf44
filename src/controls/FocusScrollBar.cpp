/*
 * Draws the focus outline over an ordinary scroll bar: key and focus events feed the cue and ask
 * for a repaint only when it changed, and paintEvent reads it.
 */
#include "controls/FocusScrollBar.h"

#include <QFocusEvent>
#include <QPainter>

#include "controls/FocusOutline.h"
#include "controls/accessible/ControlAccessibility.h"

namespace vexa {

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  installControlAccessibility();
}

void FocusScrollBar::paintEvent(QPaintEvent* event) {
  // The bar is painted first so that the outline lies on top of it.
  QScrollBar::paintEvent(event);
  if (!hasFocus() || !focusCue_.shown()) return;
  QPainter painter(this);
  drawFocusOutline(painter, rect());
}

void FocusScrollBar::keyPressEvent(QKeyEvent* event) {
  // Any key counts, even one that does not move the bar.
  if (focusCue_.keyPressed()) update();
  QScrollBar::keyPressEvent(event);
}

void FocusScrollBar::focusInEvent(QFocusEvent* event) {
  QScrollBar::focusInEvent(event);
  if (focusCue_.focusIn(event->reason())) update();
}

void FocusScrollBar::focusOutEvent(QFocusEvent* event) {
  QScrollBar::focusOutEvent(event);
  if (focusCue_.focusOut()) update();
}

}  // namespace vexa
