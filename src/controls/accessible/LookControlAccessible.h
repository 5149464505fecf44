#pragma once
// What a screen reader reads of a kySwitch or an LED: something checkable, checked while the
// control is on, with a press action that does what a click does (Space on the focused
// control does the same). Owned by QAccessible's cache; UI thread only.

#include <QAccessibleWidget>

namespace vexa {

class LookControl;

class LookControlAccessible : public QAccessibleWidget {
 public:
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 protected:
  LookControlAccessible(LookControl* control, QAccessible::Role role);

  virtual bool isOn() const = 0;
};

}  // namespace vexa
