#include "ui/WindowAccessibility.h"

#include <QAccessibleWidget>

#include <QGroupBox>
#include "controls/accessible/AccessibleFactory.h"
#include "ui/DigitWheel.h"
#include "ui/DigitWheelAccessible.h"

#include "ui/EtchedFrame.h"
#include "ui/GeneratorWindow.h"
#include "ui/MessageLabel.h"
#include "ui/OscilloscopePanel.h"
#include "ui/Panel.h"

namespace vexa {

namespace {

// A message is a notification whose name is its text. Orca presents a notification that
// appears wherever the focus is; an alert's appearance it drops unless the alert has the focus.
class MessageAccessible : public QAccessibleWidget {
 public:
  explicit MessageAccessible(MessageLabel* label)
      : QAccessibleWidget(label, QAccessible::Notification) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return static_cast<const MessageLabel*>(widget())->spoken();
    return QAccessibleWidget::text(type);
  }
};

constexpr const char* kHidden = "vexaHiddenFromAccessibility";

// A container whose children hidden from assistive technology are left out of its children.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* container, QAccessible::Role role)
      : QAccessibleWidget(container, role) {}

  int childCount() const override { return static_cast<int>(shownChildren().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
  }
  // A frame is named by its caption unless the window names it. A frame whose name a control in
  // it carries (an effect's switch, the picture) goes unnamed, so that the name is heard once.
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name || role() != QAccessible::Grouping) {
      return QAccessibleWidget::text(type);
    }
    QString name = widget()->accessibleName();
    if (name.isEmpty()) {
      if (const auto* frame = qobject_cast<const QGroupBox*>(widget())) name = frame->title();
    }
    for (QWidget* child : shownChildren()) {
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
      if (control != nullptr &&
          control->text(QAccessible::Name).compare(name, Qt::CaseInsensitive) == 0) {
        return {};
      }
    }
    return name;
  }

 private:
  QList<QWidget*> shownChildren() const {
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w != nullptr && !w->isWindow() && !hiddenFromAccessibility(*w)) shown.append(w);
    }
    return shown;
  }
};

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
  if (asksFor(className, GeneratorWindow::staticMetaObject)) {
    return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (asksFor(className, EtchedFrame::staticMetaObject)) {
    return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
  if (asksFor(className, Panel::staticMetaObject)) {
    return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Client);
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

void installWindowAccessibility() {
  installFactoryOnce(&windowInterface);
}

void hideFromAccessibility(QWidget& widget, bool hidden) {
  widget.setProperty(kHidden, hidden);
}

bool hiddenFromAccessibility(const QWidget& widget) {
  return widget.property(kHidden).toBool();
}

}  // namespace vexa
