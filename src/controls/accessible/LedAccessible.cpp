/*
 * Adds the lamp's on state and its own Enabled property to what the shared base reports.
 */
#include "controls/accessible/LedAccessible.h"

#include "controls/LED.h"

namespace vexa {

LedAccessible::LedAccessible(LED* lamp) : LookControlAccessible(lamp, QAccessible::CheckBox) {}

QAccessible::State LedAccessible::state() const {
  QAccessible::State state = LookControlAccessible::state();
  // Only ever adds the flag, so a widget Qt already reports as disabled stays so.
  if (!static_cast<const LED*>(widget())->Enabled()) state.disabled = true;
  return state;
}

bool LedAccessible::isOn() const { return static_cast<const LED*>(widget())->State(); }

}  // namespace vexa
