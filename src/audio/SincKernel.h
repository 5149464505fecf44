#pragma once
// The interpolation kernel of the mixer: a Kaiser-windowed sinc, tabulated once per process so
// that opening an output costs no table and the audio thread only looks values up.
//
// Threads: the table is built by the first call of `shared()`, on the thread that makes it; the
// Mixer asks for it when it is made, on the control thread, so the audio thread never builds
// it. Once built it is immutable and lives until the program ends; any thread may read it.

#include <vector>

namespace vexa {

class SincKernel {
 public:
  static constexpr int kZeroCrossings = 32;  // half-width in input samples at cutoff 1
  static constexpr int kTableSteps = 512;    // table entries per zero crossing

  // The one table of the process.
  static const SincKernel& shared();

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
  SincKernel();

  std::vector<float> table_;
};

}  // namespace vexa
