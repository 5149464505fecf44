#pragma once
// The accessible side of a control whose value is a whole number from a fixed minimum to a
// fixed maximum in steps of 1 (a knob position, a digit): the value interface, and the value
// text, by default the number. A value set by assistive technology outside the range is taken
// as the nearest end. Owned by QAccessible's cache; UI thread only.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace vexa {

class SteppedValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 protected:
  SteppedValueAccessible(QWidget* control, QAccessible::Role role, int minimum, int maximum);

  virtual int value() const = 0;
  // Called with a value within the range.
  virtual void setValue(int value) = 0;
  virtual QString valueText() const;

 private:
  int minimum_;
  int maximum_;
};

}  // namespace vexa
