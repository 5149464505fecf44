#pragma once
// What a screen reader reads of a kyDial: a dial named by the window, whose value is the
// position 0..100 in steps of 1 and whose value text is the quantity the knob sets, as the
// window gives it ("1000.0 Hz", "50%"). Setting the value turns the knob as the user would:
// DialChange is raised and the window follows. Owned by QAccessible's cache; UI thread only.

#include "controls/accessible/SteppedValueAccessible.h"

namespace vexa {

class kyDial;

class DialAccessible : public SteppedValueAccessible {
 public:
  explicit DialAccessible(kyDial* dial);

 protected:
  int value() const override;
  void setValue(int value) override;
  QString valueText() const override;

 private:
  kyDial* dial() const;
};

}  // namespace vexa
