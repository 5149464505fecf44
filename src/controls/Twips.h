#pragma once
// Places and sizes of the controls are given in twips (1/1440 inch), 15 to a pixel at 96 dots
// per inch; the widgets work in pixels.

namespace vexa {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
  return twips / kTwipsPerPixel;
}

}  // namespace vexa
