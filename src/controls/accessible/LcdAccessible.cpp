/*
 * Builds the spoken text from the digits the display shows plus its unit, and leaves other kinds
 * of text to Qt.
 */
#include "controls/accessible/LcdAccessible.h"

#include "controls/LCDDisplay.h"

namespace vexa {

LcdAccessible::LcdAccessible(LCDDisplay* display)
    : QAccessibleWidget(display, QAccessible::StaticText) {}

QString LcdAccessible::text(QAccessible::Text type) const {
  if (type != QAccessible::Name && type != QAccessible::Value) return QAccessibleWidget::text(type);
  const auto* display = static_cast<const LCDDisplay*>(widget());
  const QString number = display->shownText();
  // Blank digits give an empty text rather than a lone unit.
  if (number.isEmpty() || display->unit().isEmpty()) return number;
  return number + ' ' + display->unit();
}

}  // namespace vexa
