#pragma once
// The metalwork of the window: the title banner across the top (window/banner.png, 776 x 43)
// and the rack ear at the left and right edges (window/strip.png, 17 x 585).

#include "Picture.h"

namespace vexa::artwork {

Pictures windowPictures(int scale);

}  // namespace vexa::artwork
