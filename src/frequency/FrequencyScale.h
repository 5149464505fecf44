#pragma once
// The curved scale of the frequency knob `ctDial1`: 1 Hz at position 0 up to 2205.9 Hz at
// position 100, fine steps at the low end and steps of almost 38 Hz at the top.
// Pure function, callable from any thread.

#include <cstdint>

namespace vexa {

// The frequency in hertz for knob position `v` (0 to 100): 1 + 22.049 * v * log2(1 + v / 100).
// v times the single-precision constant is formed in single precision, the logarithms and the
// rest in double precision, and the sum is rounded once to single precision. Position 0 gives
// exactly 1.
float knobFrequency(std::int16_t v);

// The knob position whose scale value lies nearest to `frequency` (the lower one on a tie):
// 0 at or below 1 Hz, 100 at or above the top of the scale. Lets the knob follow a frequency
// set elsewhere, so its next step moves on from there.
std::int16_t knobPositionFor(float frequency);

}  // namespace vexa
