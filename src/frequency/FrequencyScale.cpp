#include "frequency/FrequencyScale.h"

#include <cmath>

namespace vexa {

namespace {
constexpr float kScaleConstant = 22.049F;  // stored as 22.048999786376953
}  // namespace

float knobFrequency(std::int16_t v) {
  const float scaled = static_cast<float>(v) * kScaleConstant;
  const double frequency = scaled * std::log(v / 100.0 + 1.0) / std::log(2.0) + 1.0;
  return static_cast<float>(frequency);
}

std::int16_t knobPositionFor(float frequency) {
  // Runs on every rebuild (every millisecond under amplitude modulation): one pass over the
  // scale, keeping the best distance so that no position's frequency is worked out twice.
  std::int16_t best = 0;
  float bestDistance = std::abs(knobFrequency(0) - frequency);
  for (std::int16_t v = 1; v <= 100; ++v) {
    const float distance = std::abs(knobFrequency(v) - frequency);
    if (distance < bestDistance) {
      best = v;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace vexa
