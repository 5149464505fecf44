#pragma once
// The symbols on the window's three picture push buttons, on a transparent ground so that
// they sit on the system's light button face: buttons/start.png (25 x 18, start the sweep),
// buttons/stop.png (16 x 16, end the sweep) and buttons/exit.png (33 x 16, leave).

#include "Picture.h"

namespace vexa::artwork {

Pictures buttonSymbolPictures(int scale);

}  // namespace vexa::artwork
