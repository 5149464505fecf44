#include "ui/MessageLabel.h"

#include <QAccessible>

#include "ui/WindowAccessibility.h"

namespace vexa {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
  installWindowAccessibility();
  hideFromAccessibility(*this);
}

void MessageLabel::announce(const QString& text) {
  setText(text);
  tell(text);
}

void MessageLabel::tell(const QString& text) {
  spoken_ = text;
  hideFromAccessibility(*this, false);
  // Qt's AT-SPI bridge passes a notification's appearance (its showing state), which Orca
  // speaks wherever the focus is; other platforms sound the Alert.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void MessageLabel::dismiss() {
  clear();
  spoken_.clear();
  hideFromAccessibility(*this);
}

}  // namespace vexa
