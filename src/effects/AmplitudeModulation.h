#pragma once
// Amplitude modulation: the amplitude factor runs as a triangle between +1 and -1 at one step
// per millisecond. The bar value v (0 to 100) sets the speed: a step of 0.2 / (101 - v), so a
// half swing takes 10 x (101 - v) ms; 0 switches the effect off. The output moves the factor
// frame by frame as a gain (envelope()); the display refresh only reads back where it stands
// (takePlace) and redraws what shows it, at the screen's pace.
//
// Pure arithmetic on the factor (a single-precision number from -1 to +1); no timer, no
// buffer. UI thread only.

#include <cstdint>
#include <string>

#include "audio/Swing.h"

namespace vexa {

// The time the factor takes for one step, milliseconds.
inline constexpr int kModStepMs = 1;

// What moving the bar (Scroll or Change) asks of the caller.
struct AmpModBar {
  bool modulating;  // the envelope runs (any value but 0)
  float ampFactor;  // the factor to store: 1 when switched off, otherwise unchanged
  bool rebuild;     // rebuild the tone now, because switching off changed the factor
};

// The bar moved to `value` (0 to 100) while the factor stands at `ampFactor`.
AmpModBar hscModMoved(std::int16_t value, float ampFactor);

// The caption of lblAmpMod, written on Change only (not while the thumb is dragged): the
// plain whole number.
std::string lblAmpModCaption(std::int16_t value);

// The change of the factor per kModStepMs at bar value `value` (0 to 100), in single
// precision.
float ampModStep(std::int16_t value);

class AmplitudeModulation {
 public:
  // The envelope for the output at bar `value` (1 to 100): a triangle between -1 and +1 at
  // ampModStep(value) per kModStepMs, from `ampFactor` in the stored direction. A direction of
  // 0 (the start) counts as rising, so from a factor of 1 the swing turns at once and falls.
  Swing envelope(float ampFactor, std::int16_t value) const;
  // Where the output's envelope stands now: returns the factor, and the direction is kept.
  float takePlace(SwingPlace place);

  // Negative while falling, otherwise rising; kept when the effect is switched off.
  std::int16_t ampDirection() const { return ampDirection_; }

 private:
  std::int16_t ampDirection_ = 0;
};

}  // namespace vexa
