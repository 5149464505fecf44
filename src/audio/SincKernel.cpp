#include "audio/SincKernel.h"

#include <cmath>
#include <numbers>

namespace vexa {

namespace {

// Zeroth-order modified Bessel function of the first kind, by its power series.
double besselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k < 50; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
    if (term < sum * 1e-17) break;
  }
  return sum;
}

// A Kaiser window with this beta keeps the side lobes about 90 dB down.
constexpr double kKaiserBeta = 9.0;

}  // namespace

const SincKernel& SincKernel::shared() {
  static const SincKernel kernel;
  return kernel;
}

SincKernel::SincKernel() : table_((kZeroCrossings + kTableMargin) * kTableSteps + 1, 0.0f) {
  const double norm = besselI0(kKaiserBeta);
  for (int i = 0; i <= kZeroCrossings * kTableSteps; ++i) {
    const double x = static_cast<double>(i) / kTableSteps;
    const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    const double r = x / kZeroCrossings;
    const double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / norm;
    table_[static_cast<std::size_t>(i)] = static_cast<float>(sinc * window);
  }
  table_[kZeroCrossings * kTableSteps] = 0.0f;
}

}  // namespace vexa
