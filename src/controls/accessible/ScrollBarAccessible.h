#pragma once
// What a screen reader reads of a FocusScrollBar: a scroll bar named by the window whose value
// is the quantity the bar sets (see FocusScrollBar::setQuantity; its position where it has
// none), in the unit its description names. Setting a value moves the bar to the position
// nearest it, as a drag would. Owned by QAccessible's cache; UI thread only.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace vexa {

class FocusScrollBar;

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(FocusScrollBar* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  FocusScrollBar* bar() const;
};

}  // namespace vexa
