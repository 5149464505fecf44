#pragma once
// What a screen reader reads of an LED: a check box named by what it switches (the window
// gives the name), checked while the lamp's State is on, unavailable while its Enabled is
// False (it then ignores clicks). Owned by QAccessible's cache; UI thread only.

#include "controls/accessible/LookControlAccessible.h"

namespace vexa {

class LED;

class LedAccessible : public LookControlAccessible {
 public:
  explicit LedAccessible(LED* lamp);

  QAccessible::State state() const override;

 protected:
  bool isOn() const override;
};

}  // namespace vexa
