#include "engine/ToneSynthesis.h"

#include <cmath>

#include "common/Rounding.h"

namespace vexa {

namespace {

// The constant the tone has always been built with; changing it would move every sample.
constexpr double kHalfScale = 127.5;

// Fractional part of the cycle at a phase, 0 <= t < 1.
double cyclePosition(double phase) {
  const double cycles = phase / kTwoPi;
  return cycles - std::floor(cycles);
}

}  // namespace

std::optional<std::int32_t> sampleCount(double frequency, std::int32_t sampleRate,
                                        std::int32_t bufferLength) {
  if (!(frequency > 0.0)) return std::nullopt;  // also rejects NaN
  const double samplesPerCycle = sampleRate / frequency;
  const auto n = tryRoundTo<std::int32_t>(samplesPerCycle);
  if (!n || *n < 1) return std::nullopt;
  const std::int32_t cycles = bufferLength / *n;
  std::optional<std::int32_t> count = tryRoundTo<std::int32_t>(cycles * samplesPerCycle);
  if (count && *count == 0) count = tryRoundTo<std::int32_t>(samplesPerCycle);
  return count;
}

double phaseStep(double frequency, std::int32_t sampleRate) {
  return frequency * kTwoPi / sampleRate;
}

double waveformValue(std::int16_t shape, std::int32_t i, double step) {
  return waveformAt(shape, i * step);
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

std::uint8_t sampleValue(float ampFactor, double x, float level) {
  // The factors in this order, in double precision.
  const double value = (static_cast<double>(ampFactor) * x * static_cast<double>(level) + 1.0) *
                       kHalfScale;
  return static_cast<std::uint8_t>(roundHalfEven(value));
}

void ToneSynthesizer::fill(std::span<std::uint8_t> samples, double frequency,
                           std::int32_t sampleRate, std::int16_t shape, float ampFactor,
                           float level) {
  const Key key{frequency, sampleRate, shape, samples.size()};
  if (!(key == cached_)) {
    const double step = phaseStep(frequency, sampleRate);
    waveform_.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      waveform_[i] = waveformValue(shape, static_cast<std::int32_t>(i), step);
    }
    cached_ = key;
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = sampleValue(ampFactor, waveform_[i], level);
  }
}

}  // namespace vexa
