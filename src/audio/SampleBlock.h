#pragma once
// One published copy of a buffer's samples as the mixer reads them: floats in -1..+1 with the
// loop wrapped around at both ends, so the interpolator reads across the loop point without a
// modulo per tap.

#include <cstdint>
#include <span>
#include <vector>

namespace vexa {

struct SampleBlock {
  std::uint64_t bufferId = 0;  // the buffer that wrote it; a new id restarts the loop at 0
  std::uint64_t serial = 0;    // counts the blocks published, from 1
  int size = 0;                // samples in one loop
  int cycles = 1;              // whole cycles of the tone in one loop
  int padding = 0;             // wrapped samples kept before index 0 and after size - 1
  double pitchTrim = 1.0;      // how much faster than its playback rate the loop plays
  std::vector<float> data;     // padding + size + padding values

  // Sample i for i in [-padding, size + padding).
  float at(int i) const { return data[static_cast<std::size_t>(i + padding)]; }
  const float* loop() const { return data.data() + padding; }

  // Fills the block from 8-bit unsigned samples (128 is silence). Allocates only when the
  // size grows, so rewriting a buffer of the same size never allocates.
  void assign(std::uint64_t id, std::span<const std::uint8_t> bytes, int wrapPadding, double trim,
              int wholeCycles);
};

}  // namespace vexa
