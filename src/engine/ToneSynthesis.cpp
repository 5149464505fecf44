#include "engine/ToneSynthesis.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>
#include <numeric>

#include "audio/AudioFormat.h"
#include "common/Rounding.h"
#include "engine/HarmonicSum.h"

namespace vexa {

namespace {

// Half the 8-bit range: x = -1 gives 0, x = +1 gives 255, x = 0 gives 128 (the tie goes even).
constexpr double kHalfScale = 127.5;

// Fractional part of the cycle at a phase, 0 <= t < 1.
double cyclePosition(double phase) {
  const double cycles = phase / kTwoPi;
  return cycles - std::floor(cycles);
}

// Round-to-nearest for the life of the guard, whatever mode the thread was left in (a library
// loaded into the process may change it): the same tone is always the same samples.
class RoundToNearest {
 public:
  RoundToNearest() : mode_(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~RoundToNearest() { std::fesetround(mode_); }
  RoundToNearest(const RoundToNearest&) = delete;
  RoundToNearest& operator=(const RoundToNearest&) = delete;

 private:
  int mode_;
};

std::uint8_t fullScaleSample(double x) {
  return static_cast<std::uint8_t>(roundHalfEven((x + 1.0) * kHalfScale));
}

// The Fourier series of the square, the sawtooth and the triangle, up to `harmonics`.
std::vector<double> seriesOf(Shape shape, int harmonics) {
  std::vector<double> amplitudes(static_cast<std::size_t>(harmonics), 0.0);
  for (int k = 1; k <= harmonics; ++k) {
    double& a = amplitudes[static_cast<std::size_t>(k - 1)];
    if (shape == Shape::Sawtooth) {
      a = (k % 2 == 0 ? -2.0 : 2.0) / (std::numbers::pi * k);
    } else if (k % 2 == 0) {
      continue;
    } else if (shape == Shape::Square) {
      a = 4.0 / (std::numbers::pi * k);
    } else {
      a = (k % 4 == 3 ? -8.0 : 8.0) / (std::numbers::pi * std::numbers::pi * k * k);
    }
  }
  return amplitudes;
}

// One cycle of the shape at `points` equal steps of phase, with at most `harmonics` harmonics.
std::vector<double> oneCycle(Shape shape, int points, int harmonics) {
  std::vector<double> cycle;
  if (shape == Shape::Sine) {
    cycle.resize(static_cast<std::size_t>(points));
    for (int j = 0; j < points; ++j) {
      cycle[static_cast<std::size_t>(j)] = std::sin(2.0 * std::numbers::pi * j / points);
    }
    return cycle;
  }
  cycle = harmonicSum(seriesOf(shape, harmonics), points);
  const double largest = std::abs(*std::max_element(
      cycle.begin(), cycle.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
  if (largest > 0.0) {  // a loop too short for even its fundamental stays silent
    for (double& x : cycle) x /= largest;
  }
  return cycle;
}

}  // namespace

std::optional<ToneLayout> toneLayout(double frequency, std::int32_t sampleRate,
                                     std::int32_t bufferLength) {
  if (!(frequency > 0.0)) return std::nullopt;  // also rejects NaN
  const double samplesPerCycle = sampleRate / frequency;
  const auto n = tryRoundTo<std::int32_t>(samplesPerCycle);
  if (!n || *n < 1) return std::nullopt;
  const std::int32_t cycles = bufferLength / *n;
  if (cycles == 0) {
    const auto count = tryRoundTo<std::int32_t>(samplesPerCycle);
    if (!count) return std::nullopt;
    return ToneLayout{*count, 1};
  }
  const auto count = tryRoundTo<std::int32_t>(cycles * samplesPerCycle);
  if (!count) return std::nullopt;
  return ToneLayout{*count, cycles};
}

double ToneLayout::pitchTrim(double frequency, std::int32_t sampleRate) const {
  return frequency * count / (static_cast<double>(cycles) * sampleRate);
}

double waveformAt(std::int16_t shape, double phase) {
  switch (static_cast<Shape>(shape)) {
    case Shape::Square:
      return std::sin(phase) < 0.0 ? -1.0 : 1.0;
    case Shape::Sawtooth: {
      // 0 at the start of the cycle, +1 just before half way, then -1 rising back to 0.
      const double t = cyclePosition(phase) + 0.5;
      return 2.0 * (t - std::floor(t)) - 1.0;
    }
    case Shape::Ramp: {
      const double t = cyclePosition(phase);
      if (t < 0.25) return 4.0 * t;
      if (t < 0.75) return 2.0 - 4.0 * t;
      return 4.0 * t - 4.0;
    }
    case Shape::Sine:
    default:
      return std::sin(phase);
  }
}

std::span<const std::uint8_t> ToneSynthesizer::loop(const ToneLayout& layout,
                                                    std::int32_t sampleRate, std::int16_t shape) {
  const Key key{layout, sampleRate, shape};
  if (!(key == cached_)) {
    const RoundToNearest toNearest;
    // Sample i lies cycles * i / count of a cycle into the tone: with g the common divisor of
    // the two, the loop visits `points` = count / g equal steps of one cycle, `stride` at a time.
    const std::int32_t g = std::gcd(layout.count, layout.cycles);
    const std::int32_t points = layout.count / g;
    const std::int32_t stride = layout.cycles / g;
    // Harmonic k lies at k * cycles / count of the sample rate; one cycle of `points` steps
    // holds fewer than points / 2. The fundamental is always there: at the highest tone the
    // loop's own pitch may lie a hair above it.
    const double highest = highestTone(sampleRate) / sampleRate;
    const int harmonics =
        std::min(std::max(1, static_cast<int>(highest * layout.count / layout.cycles)),
                 (points - 1) / 2);
    const Shape kind = static_cast<Shape>(shape);
    const Shape known = kind == Shape::Square || kind == Shape::Sawtooth || kind == Shape::Ramp
                            ? kind
                            : Shape::Sine;
    std::vector<std::uint8_t> cycle(static_cast<std::size_t>(points));
    const std::vector<double> values = oneCycle(known, points, harmonics);
    std::transform(values.begin(), values.end(), cycle.begin(), fullScaleSample);

    loop_.resize(static_cast<std::size_t>(layout.count));
    std::int32_t j = 0;
    for (std::uint8_t& sample : loop_) {
      sample = cycle[static_cast<std::size_t>(j)];
      j += stride;
      if (j >= points) j -= points;
    }
    cached_ = key;
  }
  return loop_;
}

}  // namespace vexa
