/*
 * Gives each key to the scroll bar first, then reports an unmodified digit or Return as a signal.
 */
#include "ui/DigitWheel.h"

#include <QKeyEvent>

#include "ui/WindowAccessibility.h"

namespace vexa {

DigitWheel::DigitWheel(QWidget* parent) : FocusScrollBar(Qt::Vertical, parent) {
  installWindowAccessibility();
}

void DigitWheel::keyPressEvent(QKeyEvent* event) {
  FocusScrollBar::keyPressEvent(event);  // the bar's keys, and the focus outline for any key
  // The keypad flag is masked out so that digits and Enter from the keypad count too.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return;
  const QString text = event->text();
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
    // The bar ignores keys it does not use; accepting here keeps the digit from going on to the
    // parent widget.
    event->accept();
    emit digitTyped(text[0].digitValue());
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit entryEnded();
  }
}

}  // namespace vexa
