#pragma once
// Amplitude modulation: the amplitude factor runs as a triangle between +1 and -1, one step
// per tick of a 1 ms timer, and the caller rebuilds the tone with it on every tick. The bar
// value v (0 to 100) sets the speed: a step of 0.2 / (101 - v), so a half swing takes about
// 10 x (101 - v) ticks; 0 switches the effect off.
//
// Pure arithmetic on the factor (a single-precision number from -1 to +1); no timer, no
// buffer. UI thread only.

#include <cstdint>
#include <string>

namespace vexa {

// What moving the bar (Scroll or Change) asks of the caller.
struct AmpModBar {
  int intervalMs;   // tmrMod interval: 1 while modulating, 0 = stopped (the timer must not tick)
  float ampFactor;  // the factor to store: 1 when switched off, otherwise unchanged
  bool rebuild;     // rebuild the tone now, because switching off changed the factor
};

// The bar moved to `value` (0 to 100) while the factor stands at `ampFactor`.
AmpModBar hscModMoved(std::int16_t value, float ampFactor);

// The caption of lblAmpMod, written on Change only (not while the thumb is dragged): the
// plain whole number.
std::string lblAmpModCaption(std::int16_t value);

// The change of the factor per tick at bar value `value` (0 to 100), in single precision.
float ampModStep(std::int16_t value);

class AmplitudeModulation {
 public:
  // One tick of tmrMod with the bar's present `value`: returns the next factor after
  // `ampFactor`. The factor is clamped to +1 and -1, where the direction turns. A direction of
  // 0 (the start) counts as rising, so the first tick from a factor of 1 clamps it to 1 and
  // the swing starts falling. The caller stores the factor and rebuilds the tone.
  float tick(float ampFactor, std::int16_t value);

  // Negative while falling, otherwise rising; kept when the effect is switched off.
  std::int16_t ampDirection() const { return ampDirection_; }

 private:
  std::int16_t ampDirection_ = 0;
};

}  // namespace vexa
