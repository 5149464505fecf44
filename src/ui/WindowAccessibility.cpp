#include "ui/WindowAccessibility.h"

#include <QAccessibleWidget>

#include "controls/accessible/AccessibleFactory.h"
#include "ui/DigitWheel.h"
#include "ui/DigitWheelAccessible.h"
#include "ui/GeneratorWindow.h"
#include "ui/OscilloscopePanel.h"

namespace vexa {

namespace {

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (asksFor(className, GeneratorWindow::staticMetaObject)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (asksFor(className, DigitWheel::staticMetaObject)) {
    return new DigitWheelAccessible(static_cast<DigitWheel*>(object));
  }
  if (asksFor(className, OscilloscopePanel::staticMetaObject)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void installWindowAccessibility() { installFactoryOnce(&windowInterface); }

}  // namespace vexa
