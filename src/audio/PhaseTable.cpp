#include "audio/PhaseTable.h"

#include <algorithm>
#include <cmath>

#include "audio/SincKernel.h"

namespace vexa {

namespace {

// The sum of a[k] * b[k] over a row, in eight running sums the compiler can keep in vector
// registers.
float dot(const float* a, const float* b) noexcept {
  float sums[8] = {};
  for (int k = 0; k < PhaseTable::kTaps; k += 8) {
    for (int l = 0; l < 8; ++l) sums[l] += a[k + l] * b[k + l];
  }
  return ((sums[0] + sums[4]) + (sums[1] + sums[5])) + ((sums[2] + sums[6]) + (sums[3] + sums[7]));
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

float PhaseTable::at(const float* samples, float frac) const noexcept {
  const float where = frac * kPhases;
  // A fraction just below 1 may have rounded up to 1 on its way to single precision.
  const int phase = std::min(static_cast<int>(where), kPhases - 1);
  const float t = where - static_cast<float>(phase);
  const float* first = samples - kSide + 1;
  const float a = dot(row(phase), first);
  const float b = dot(row(phase + 1), first);
  return a + t * (b - a);
}

}  // namespace vexa
