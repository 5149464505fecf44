#include "audio/PhaseTable.h"

#include <algorithm>
#include <cmath>

#include "audio/SincKernel.h"

namespace vexa {

namespace {

// The sums of two rows times the same samples, in one pass. Each row is summed in two halves of
// eight running sums, so four chains of additions run side by side instead of waiting on one
// another; the compiler keeps each set of eight in a vector register.
[[gnu::always_inline]] inline void dots(const float* rowA, const float* rowB, const float* samples,
                                        float& a, float& b) noexcept {
  float a0[8] = {}, a1[8] = {}, b0[8] = {}, b1[8] = {};
  int k = 0;
  for (; k + 16 <= PhaseTable::kTaps; k += 16) {
    for (int l = 0; l < 8; ++l) {
      a0[l] += rowA[k + l] * samples[k + l];
      b0[l] += rowB[k + l] * samples[k + l];
      a1[l] += rowA[k + 8 + l] * samples[k + 8 + l];
      b1[l] += rowB[k + 8 + l] * samples[k + 8 + l];
    }
  }
  for (; k < PhaseTable::kTaps; k += 8) {
    for (int l = 0; l < 8; ++l) {
      a0[l] += rowA[k + l] * samples[k + l];
      b0[l] += rowB[k + l] * samples[k + l];
    }
  }
  for (int l = 0; l < 8; ++l) {
    a0[l] += a1[l];
    b0[l] += b1[l];
  }
  a = ((a0[0] + a0[4]) + (a0[1] + a0[5])) + ((a0[2] + a0[6]) + (a0[3] + a0[7]));
  b = ((b0[0] + b0[4]) + (b0[1] + b0[5])) + ((b0[2] + b0[6]) + (b0[3] + b0[7]));
}

}  // namespace

static_assert(PhaseTable::kTaps % 8 == 0 && PhaseTable::kTaps >= 2 * PhaseTable::kSide);
static_assert(PhaseTable::kSide * PhaseTable::kCutoff <
              SincKernel::kZeroCrossings + SincKernel::kTableMargin);

const PhaseTable& PhaseTable::shared() {
  static const PhaseTable table;
  return table;
}

PhaseTable::PhaseTable() : rows_(static_cast<std::size_t>((kPhases + 1) * kTaps), 0.0f) {
  const SincKernel& kernel = SincKernel::shared();
  for (int p = 0; p <= kPhases; ++p) {
    const double frac = static_cast<double>(p) / kPhases;
    for (int t = 0; t < 2 * kSide; ++t) {
      const double distance = std::abs(kSide - 1 - t + frac);
      rows_[static_cast<std::size_t>(p * kTaps + t)] =
          kCutoff * kernel.atDistance(static_cast<float>(distance * kCutoff));
    }
  }
}

// The two rows' sums are most of the output's work for a tone off the device's rate: where the
// processor has wider vectors and fused multiply-add, a copy built for them is chosen when the
// program loads. (Not under ThreadSanitizer, whose runtime is not up yet when the loader asks
// which copy to take.)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
float PhaseTable::at(const float* samples, float frac) const noexcept {
  const float where = frac * kPhases;
  // A fraction just below 1 may have rounded up to 1 on its way to single precision.
  const int phase = std::min(static_cast<int>(where), kPhases - 1);
  const float t = where - static_cast<float>(phase);
  const float* first = samples - kSide + 1;
  float a = 0.0f;
  float b = 0.0f;
  dots(row(phase), row(phase + 1), first, a, b);
  return a + t * (b - a);
}

}  // namespace vexa
