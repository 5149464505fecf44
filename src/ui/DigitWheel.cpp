#include "ui/DigitWheel.h"

#include <QKeyEvent>

#include "ui/DigitalSelector.h"
#include "ui/WindowAccessibility.h"

namespace vexa {

DigitWheel::DigitWheel(QWidget* parent) : FocusScrollBar(Qt::Vertical, parent) {
  installWindowAccessibility();
}

void DigitWheel::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9' &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    FocusScrollBar::keyPressEvent(event);  // the focus outline, as for any key
    setWheelDigit(*this, text[0].digitValue());
    event->accept();
    return;
  }
  FocusScrollBar::keyPressEvent(event);
}

}  // namespace vexa
