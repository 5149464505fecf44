#pragma once
// The accessible side of a control whose position is a whole number from a minimum to a maximum
// in steps of 1 (a knob position, a digit, a scroll bar's value): the value interface reads the
// quantity a position stands for (by default the position itself), which must rise with the
// position, and the value text, by default that quantity as a number. A value set by assistive
// technology moves the control to the position whose quantity is nearest, the nearest end for
// one outside the range. A control with a name of its own is labelled by nothing else. Owned by QAccessible's cache; UI thread only.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace vexa {

class SteppedValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  // A control with a name of its own is labelled by nothing: a screen reader speaks a label in
  // place of the name, and the label Qt finds would be a read-out beside the control or the
  // title of the frame around it ("Gain" for the level knob).
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  // The smallest change of quantity one step makes.
  QVariant minimumStepSize() const override;

 protected:
  SteppedValueAccessible(QWidget* control, QAccessible::Role role);

  virtual int position() const = 0;
  // Called with a position within the range.
  virtual void setPosition(int position) = 0;
  virtual int minimumPosition() const = 0;
  virtual int maximumPosition() const = 0;
  virtual double quantityAt(int position) const;
  virtual QString valueText() const;
};

}  // namespace vexa
