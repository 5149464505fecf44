/*
 * Replaces the box's text quietly, and only when it differs from the text shown.
 */
#include "ui/DigitBox.h"

#include "controls/accessible/QuietAccessibility.h"

namespace vexa {

DigitBox::DigitBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
}

void DigitBox::setShown(const QString& text) {
  if (text == this->text()) return;
  // Must be constructed before setText and live until it returns.
  const QuietAccessibility quiet;
  setText(text);
}

}  // namespace vexa
