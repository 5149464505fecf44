#include "ui/RefusalBalloon.h"

#include <algorithm>

#include "ui/WindowAccessibility.h"

namespace vexa {

RefusalBalloon::RefusalBalloon(QWidget& window) : QLabel(&window) {
  setObjectName("refusalBalloon");
  // The colours of the platform's tool tips, which a user knows as a note that goes away.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hideFromAccessibility(*this);
  hide();
}

void RefusalBalloon::showBeside(const QWidget& control, const QString& reason) {
  setText(reason);
  adjustSize();
  const QWidget& window = *parentWidget();
  const QPoint below = control.mapTo(&window, QPoint(0, control.height() + 2));
  const int left = std::clamp(below.x(), 0, std::max(0, window.width() - width()));
  const int top = std::clamp(below.y(), 0, std::max(0, window.height() - height()));
  move(left, top);
  raise();
  show();
}

}  // namespace vexa
