#include "ui/MessageLabel.h"

#include <QAccessible>

#include "ui/WindowAccessibility.h"

namespace vexa {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) { installWindowAccessibility(); }

void MessageLabel::announce(const QString& text) {
  setText(text);
  // Qt's AT-SPI bridge passes an alert's appearance (its showing state), not the Alert event
  // itself; other platforms sound the Alert.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace vexa
