/*
 * Turns the bar's value into a swing for the output to run; between calls it keeps just the
 * direction last read back, while the caller holds the factor.
 */
#include "effects/AmplitudeModulation.h"

namespace vexa {

AmpModBar hscModMoved(std::int16_t value, float ampFactor) {
  if (value != 0) return {true, ampFactor, false};
  return {false, 1.0f, ampFactor != 1.0f};
}

std::string lblAmpModCaption(std::int16_t value) {
  return std::to_string(value);
}

float ampModStep(std::int16_t value) {
  // The divisor is 1 at bar value 100 (step 0.2) and 100 at 1 (step 0.002).
  return 0.2f / static_cast<float>(101 - value);
}

Swing AmplitudeModulation::envelope(float ampFactor, std::int16_t value) const {
  Swing swing;
  swing.low = -1.0;
  swing.high = 1.0;
  swing.speed = ampModStep(value) * (1000.0 / kModStepMs);
  swing.value = ampFactor;
  swing.falling = ampDirection_ < 0;
  return swing;
}

float AmplitudeModulation::takePlace(SwingPlace place) {
  ampDirection_ = place.falling ? -1 : 1;
  return place.value;
}

}  // namespace vexa
