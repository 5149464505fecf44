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

  // Kernel value at x zero crossings from its centre (0 outside the half-width).
  float operator()(float x) const {
    const float ax = (x < 0.0f ? -x : x) * kTableSteps;
    const int i = static_cast<int>(ax);
    if (i >= kZeroCrossings * kTableSteps) return 0.0f;
    const float frac = ax - static_cast<float>(i);
    return table_[i] + frac * (table_[i + 1] - table_[i]);
  }

 private:
  std::vector<float> table_;
};

}  // namespace vexa
