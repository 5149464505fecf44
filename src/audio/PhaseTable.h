#pragma once
// The mixer's interpolation kernel at its full cutoff, tabulated by read position: row p holds
// the taps for a position p / kPhases of a sample past a sample, side by side in the order of
// the samples they weigh. Reading a tone at (or near) its own rate is then two short dot
// products of contiguous values, which the compiler turns into vector code.
//
// The cutoff is kCutoff of the input's Nyquist frequency. The Kaiser-windowed sinc keeps
// within 0.1 dB up to 0.936 of its cutoff and at least 90 dB down from 1.090 of it, so at
// this cutoff a tone up to kFaithfulBandShare (0.92) of Nyquist passes within 0.1 dB while its
// first image, as far above Nyquist as the tone is below it, falls in the stopband.
//
// Threads: built by the first call of `shared()` on the thread that makes the first mixer (the
// control thread); immutable afterwards and read by any thread until the program ends.

#include <vector>

namespace vexa {

class PhaseTable {
 public:
  static constexpr float kCutoff = 0.987f;
  static constexpr int kPhases = 512;
  // Samples weighed on each side: the taps reach 32 zero crossings of the kernel, which at
  // kCutoff lie 32 / 0.987 samples away.
  static constexpr int kSide = 33;
  // Taps per row: samples centre - kSide + 1 to centre + kSide, then zeros to a multiple of 8.
  static constexpr int kTaps = 72;

  static const PhaseTable& shared();

  // The interpolated value at `frac` (0 <= frac < 1) past `samples[0]`; reads samples[-kSide + 1]
  // to samples[kTaps - kSide].
  float at(const float* samples, float frac) const noexcept;

 private:
  PhaseTable();
  const float* row(int phase) const { return rows_.data() + phase * kTaps; }

  std::vector<float> rows_;  // kPhases + 1 rows: the last is the first moved on a whole sample
};

}  // namespace vexa
