/*
 * Converts one loop of 8-bit samples to floats, then copies samples from each end of the loop to
 * beyond the other.
 */
#include "audio/SampleBlock.h"

namespace vexa {

namespace {
float toFloat(std::uint8_t sample) { return (static_cast<float>(sample) - 128.0f) / 128.0f; }
}  // namespace

void SampleBlock::assign(std::uint64_t id, std::span<const std::uint8_t> bytes, int wrapPadding,
                         double trim, int wholeCycles) {
  bufferId = id;
  cycles = wholeCycles;
  pitchTrim = trim;
  size = static_cast<int>(bytes.size());
  padding = wrapPadding;
  data.resize(static_cast<std::size_t>(size + 2 * padding));
  // The wrapping below takes remainders by size, which must not be 0.
  if (size == 0) return;
  float* loopStart = data.data() + padding;
  for (int i = 0; i < size; ++i) loopStart[i] = toFloat(bytes[static_cast<std::size_t>(i)]);
  // The wrapped ends; a loop shorter than the padding wraps more than once.
  for (int i = 1; i <= padding; ++i) {
    // With size 3 and i = 4, -4 % 3 is -1, and adding 3 gives sample 2.
    loopStart[-i] = loopStart[((-i % size) + size) % size];
    loopStart[size - 1 + i] = loopStart[(i - 1) % size];
  }
}

}  // namespace vexa
