#pragma once
// The knob film strip: 61 frames of 37 x 45 pixels stacked top to bottom, frame i showing the
// knob with its pointer at (5 i - 150) degrees clockwise from straight up. The knob fills the
// top 37 x 37 of each frame (the only part the dial shows); the rest is panel. At scale 2 every
// size is doubled.

#include "Picture.h"

namespace vexa::artwork {

Picture knobStripPicture(int scale);

}  // namespace vexa::artwork
