#pragma once
// A contact sheet of every picture, enlarged without smoothing so that single pixels can be
// judged, each on what it sits on in the window and named by its file. Film strips are shown
// frame by frame; pictures that tile are shown touching, as the window places them.

#include "Picture.h"

namespace vexa::artwork {

QImage contactSheet(const Pictures& pictures, int scale);

}  // namespace vexa::artwork
