#pragma once
// Small helpers for audio tests: whole-cycle test buffers and offline rendering.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "audio/Mixer.h"

namespace vexa::test {

// 8-bit samples of `cycles` whole cycles of a sine of the given peak (1 = full scale).
inline std::vector<std::uint8_t> sineBytes(int size, int cycles, double peak) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    const double x = std::sin(2.0 * std::numbers::pi * cycles * i / size);
    bytes[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * peak * x));
  }
  return bytes;
}

// Renders `frames` frames (first channel), discarding `settle` frames first so gain ramps
// and the interpolator's start are out of the way.
inline std::vector<float> renderFrames(Mixer& mixer, int frames, int settle = 4096) {
  std::vector<float> scratch(static_cast<std::size_t>(512 * mixer.channels()));
  for (int done = 0; done < settle; done += 512) mixer.render(scratch.data(), 512);
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(frames));
  for (int done = 0; done < frames; done += 512) {
    mixer.render(scratch.data(), 512);
    for (int f = 0; f < 512; ++f) out.push_back(scratch[static_cast<std::size_t>(f * mixer.channels())]);
  }
  out.resize(static_cast<std::size_t>(frames));
  return out;
}

}  // namespace vexa::test
