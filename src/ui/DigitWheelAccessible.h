#pragma once
// What a screen reader reads of a digit wheel: a spin box named by the window ("Thousands")
// whose value is the digit shown, 0 to 9 in steps of 1. Setting the value turns the wheel,
// and the selector follows as it does for the arrows. Owned by QAccessible's cache; UI thread
// only.

#include "controls/accessible/SteppedValueAccessible.h"

namespace vexa {

class DigitWheel;

class DigitWheelAccessible : public SteppedValueAccessible {
 public:
  explicit DigitWheelAccessible(DigitWheel* wheel);

 protected:
  int position() const override;
  void setPosition(int position) override;
  int minimumPosition() const override { return 0; }
  int maximumPosition() const override { return 9; }

 private:
  DigitWheel* wheel() const;
};

}  // namespace vexa
