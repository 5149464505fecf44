#pragma once
// What a screen reader reads of a FocusScrollBar: a scroll bar named by the window whose value
// is the quantity the bar sets (see FocusScrollBar::setQuantity; its position where it has
// none), in the unit its description names. Setting a value moves the bar to the position
// nearest it, as a drag would. Owned by QAccessible's cache; UI thread only.

#include "controls/accessible/SteppedValueAccessible.h"

namespace vexa {

class FocusScrollBar;

class ScrollBarAccessible : public SteppedValueAccessible {
 public:
  explicit ScrollBarAccessible(FocusScrollBar* bar);

 protected:
  int position() const override;
  void setPosition(int position) override;
  int minimumPosition() const override;
  int maximumPosition() const override;
  double quantityAt(int position) const override;

 private:
  FocusScrollBar* bar() const;
};

}  // namespace vexa
