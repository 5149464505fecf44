#include "ui/DigitWheel.h"

#include "ui/WindowAccessibility.h"

namespace vexa {

DigitWheel::DigitWheel(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  installWindowAccessibility();
}

}  // namespace vexa
