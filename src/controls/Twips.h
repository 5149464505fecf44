#pragma once
// Places and sizes of the controls are given in twips (1/1440 inch), 15 to a pixel at 96 dots
// per inch; the widgets work in pixels.

namespace vexa {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel. A pixel is an odd number of twips, so no whole number of twips lies
// exactly half-way between two pixels, and the nearest pixel is also the one that rounding
// half to even gives (250 twips, 16.7 pixels, make 17).
constexpr int twipsToPixels(int twips) {
  static_assert(kTwipsPerPixel % 2 == 1, "an even pixel would make ties possible");
  constexpr int kHalfPixel = kTwipsPerPixel / 2;
  return (twips >= 0 ? twips + kHalfPixel : twips - kHalfPixel) / kTwipsPerPixel;
}

}  // namespace vexa
