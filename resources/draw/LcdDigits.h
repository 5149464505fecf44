#pragma once
// The seven-segment LCD digit pictures: a small set numbered 100..124 (16 x 22 pixels) and a
// large set numbered 200..224 (32 x 45). Number 110 / 210 is the plain zero; the others are
// addressed by their offset from it (-10..-1 digits with a point, 0..9 digits, 10 the point
// alone, 11 blank, 12 minus with point, 13 a spare, 14 minus).

#include "Picture.h"

namespace vexa::artwork {

Pictures lcdDigitPictures(int scale);

}  // namespace vexa::artwork
