#pragma once
// Chop: gates the running tone on and off; the samples are never rebuilt and neither the
// amplitude factor nor the volume is touched. A cycle is six ticks, the phase stepping by 20
// through 20, 40, 60, 80, 100, 0; the tone sounds (mark) while the phase is below chopMark and
// is silent (space) otherwise.
//
// The sound output counts the gate itself, in output frames (gate()), so its edges fall on an
// exact grid whatever the UI thread is doing; no timer of the window takes part. The mark plays
// at whatever attenuation is selected.
//
// Pure arithmetic, no sound device or timer. UI thread only.

#include <cstdint>
#include <string>

#include "audio/AudioFormat.h"

namespace vexa {

// The chop's own record.
struct ChopFields {
  std::int16_t chopRate = 1;   // pulses per second, 1 to 17 (1 until the pulse knob is read)
  std::int16_t chopMark = 0;   // mark share, 0 to 167, compared with the phase
};

// The ticks of a cycle that sound for a mark share, as the output gate's mark mask (see
// GatePattern): bit k stands for the k-th tick interval after chop starts (k = 0 is the one
// before the first tick). The phase in that interval is 20 k, and the tone sounds while the
// phase is below chopMark, so the mask marks the first 0 to 6 ticks of each six. A running
// chop hands its gate to the sound buffer (Chop::gate()).
std::uint8_t chopMarkMask(std::int16_t chopMark);

// What the mark-share knob at `knobValue` (0 to 100) sounds: the whole per cent of the cycle
// (whole ticks of six); and what the pulse knob there runs: pulses per second, at least 1.
int chopSharePercent(std::int16_t knobValue);
int chopPulseRate(std::int16_t knobValue);

class Chop {
 public:
  // The mark-share knob moved to `knobValue` (0 to 100). Returns the caption of lblChop: the
  // share of the cycle that sounds (whole ticks of six) in per cent, " 0 %" to " 100 %".
  std::string markChanged(std::int16_t knobValue);

  // The pulse knob moved to `knobValue` (0 to 100). Returns the caption of lblChopFrequency:
  // the pulses per second the gate runs at, at least 1 ("5 Hz").
  std::string pulseChanged(std::int16_t knobValue);

  // The gate the output counts for the present mark share and pulse rate: the ticks of a cycle
  // that sound, each exactly 1 / (6 chopRate) s long (a valid GatePattern).
  GatePattern gate() const;

  // The captions of lblChop and lblChopFrequency for the stored mark share and pulse rate, as
  // markChanged and pulseChanged return them.
  std::string markCaption() const;
  std::string pulseCaption() const;

  const ChopFields& fields() const { return fields_; }

 private:
  ChopFields fields_;
};

}  // namespace vexa
