#pragma once
// The stored properties the window keeps for its custom controls, as the bags they load from:
// each switch its font, caption and on-state, each lamp "enabled" and its font, each display a
// digit count of 5, each knob nothing (so every knob starts at 0). Pure; any thread.

#include "controls/PropertyBag.h"
#include "ui/FormLayout.h"

namespace vexa {

PropertyBag storedProperties(const ControlRow& row);

}  // namespace vexa
