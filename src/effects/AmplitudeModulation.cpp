#include "effects/AmplitudeModulation.h"

namespace vexa {

AmpModBar hscModMoved(std::int16_t value, float ampFactor) {
  if (value != 0) return {1, ampFactor, false};
  return {0, 1.0f, ampFactor != 1.0f};
}

std::string lblAmpModCaption(std::int16_t value) {
  return std::to_string(value);
}

float ampModStep(std::int16_t value) {
  return 0.2f / static_cast<float>(101 - value);
}

float AmplitudeModulation::tick(float ampFactor, std::int16_t value) {
  const float step = ampModStep(value);
  if (ampDirection_ < 0) {
    ampFactor -= step;
    if (ampFactor < -1.0f) {
      ampFactor = -1.0f;
      ampDirection_ = 1;
    }
  } else {
    ampFactor += step;
    if (ampFactor > 1.0f) {
      ampFactor = 1.0f;
      ampDirection_ = -1;
    }
  }
  return ampFactor;
}

}  // namespace vexa
