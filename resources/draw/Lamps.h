#pragma once
// The lamps: the LED of the effect switches (led/off.png, led/on.png, 12 x 11 pixels) and the
// on/off lamp of the window (lamp/unlit.png 25 x 19, lamp/lit.png 26 x 19). Both kinds are the
// same jewel lamp in a metal bezel, with different glass.

#include "Picture.h"

namespace vexa::artwork {

Pictures lampPictures(int scale);

}  // namespace vexa::artwork
