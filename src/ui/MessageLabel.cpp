#include "ui/MessageLabel.h"

#include <QAccessible>

#include "ui/WindowAccessibility.h"

namespace vexa {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) { installWindowAccessibility(); }

void MessageLabel::announce(const QString& text) {
  setText(text);
  // Qt's AT-SPI bridge passes a notification's appearance (its showing state), which Orca
  // speaks wherever the focus is; other platforms sound the Alert.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace vexa
