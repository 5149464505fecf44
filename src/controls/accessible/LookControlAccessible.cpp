/*
 * Adds a checked state and a press action to Qt's widget interface. Subclasses supply isOn, which
 * state() asks anew at each call, so nothing is cached here. Names other than the press action
 * fall through to Qt.
 */
#include "controls/accessible/LookControlAccessible.h"

#include "controls/LookControl.h"

namespace vexa {

LookControlAccessible::LookControlAccessible(LookControl* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

QAccessible::State LookControlAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = isOn();
  return state;
}

QStringList LookControlAccessible::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LookControlAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) {
    // The virtual activate runs the control's own click path, signals included.
    static_cast<LookControl*>(widget())->activate();
  } else {
    QAccessibleWidget::doAction(actionName);
  }
}

QStringList LookControlAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {QStringLiteral("Space")};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace vexa
