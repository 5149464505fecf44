#include "ui/WindowAccessibility.h"

#include <QAccessibleWidget>

#include "controls/accessible/AccessibleFactory.h"
#include "ui/DigitWheel.h"
#include "ui/DigitWheelAccessible.h"
#include "ui/GeneratorWindow.h"
#include "ui/MessageLabel.h"
#include "ui/OscilloscopePanel.h"

namespace vexa {

namespace {

// A message is an alert whose name is its text.
class MessageAccessible : public QAccessibleWidget {
 public:
  explicit MessageAccessible(MessageLabel* label)
      : QAccessibleWidget(label, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(type);
  }
};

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
  if (asksFor(className, MessageLabel::staticMetaObject)) {
    return new MessageAccessible(static_cast<MessageLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void installWindowAccessibility() { installFactoryOnce(&windowInterface); }

}  // namespace vexa
