#pragma once
// The two faces of the toggle switch key, 25 x 21 pixels: a dark green key with a small
// indicator window at its top, unlit grey when off and glowing orange when on. The two differ
// only inside the window.

#include "Picture.h"

namespace vexa::artwork {

Pictures switchKeyPictures(int scale);

}  // namespace vexa::artwork
