#pragma once
// The interpolation kernel of the mixer: a Kaiser-windowed sinc, tabulated once so the audio
// thread only looks values up. Immutable after construction; any thread may read it.

#include <vector>

namespace vexa {

class SincKernel {
 public:
  static constexpr int kZeroCrossings = 32;  // half-width in input samples at cutoff 1
  static constexpr int kTableSteps = 512;    // table entries per zero crossing

  SincKernel();

  // The table runs on in zeros this many zero crossings past the half-width, so a look-up a
  // little beyond it needs no range check.
  static constexpr int kTableMargin = 2;

  // Kernel value at a distance of d zero crossings from its centre, for
  // 0 <= d < kZeroCrossings + kTableMargin (0 beyond the half-width). The kernel is even, so
  // the caller passes distances and tests no sign; the audio thread calls this for every tap.
  float atDistance(float d) const {
    const float at = d * kTableSteps;
    const int i = static_cast<int>(at);
    const float frac = at - static_cast<float>(i);
    return table_[i] + frac * (table_[i + 1] - table_[i]);
  }

 private:
  std::vector<float> table_;
};

}  // namespace vexa
