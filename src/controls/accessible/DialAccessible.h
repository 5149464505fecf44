#pragma once
// What a screen reader reads of a kyDial: a dial named by the window, whose value is the
// quantity the knob sets (see kyDial::setQuantity; its position 0..100 where it has none) and
// whose value text says it as the window does ("1000.0 Hz", "50%"). Setting a value turns the
// knob to the position nearest it, as the user would: DialChange is raised and the window
// follows. Owned by QAccessible's cache; UI thread only.

#include "controls/accessible/SteppedValueAccessible.h"

namespace vexa {

class kyDial;

class DialAccessible : public SteppedValueAccessible {
 public:
  explicit DialAccessible(kyDial* dial);

 protected:
  int position() const override;
  void setPosition(int position) override;
  int minimumPosition() const override;
  int maximumPosition() const override;
  double quantityAt(int position) const override;
  QString valueText() const override;

 private:
  kyDial* dial() const;
};

}  // namespace vexa
