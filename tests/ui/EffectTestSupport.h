#pragma once
// Helpers for the effect tests of the window: refreshing the display by hand, and listening to
// the mixer in exact, phase-aligned segments.

#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "ManualRefresh.h"
#include "audio/Mixer.h"

namespace vexa::test {

// The next `frames` frames of a mono mixer, with nothing skipped: consecutive segments are the
// continuous output. With the 1000 Hz start-up tone at 48000 Hz (48 frames a cycle) segments
// whose length is a multiple of 48 start in the same phase of the buffer; the mixer also stops
// its read position while fully silent, which keeps that true.
inline std::vector<float> renderSegment(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  mixer.render(out.data(), frames);
  return out;
}

// The frames after the mixer's gain ramp (64 frames from full to silent or back).
inline std::span<const float> afterRamp(const std::vector<float>& segment) {
  constexpr std::size_t kRamp = 64;
  return std::span<const float>(segment).subspan(kRamp);
}

// The signed gain of `signal` relative to `reference`, two phase-aligned segments of the same
// tone: 1 for the same wave, -1 for the wave upside down, 0.1 for it 20 dB lower.
inline double signedGain(std::span<const float> reference, std::span<const float> signal) {
  const double cross = std::inner_product(reference.begin(), reference.end(), signal.begin(), 0.0);
  const double power = std::inner_product(reference.begin(), reference.end(), reference.begin(), 0.0);
  return cross / power;
}

}  // namespace vexa::test
