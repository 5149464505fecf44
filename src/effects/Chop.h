#pragma once
// Chop: gates the running tone on and off by its volume alone; the samples are never rebuilt
// and the amplitude factor is never touched. Each tick advances the phase by 20 through
// 20, 40, 60, 80, 100, 0 (six ticks a cycle); the tone sounds (mark) while the phase is below
// chopMark and is silent (space) otherwise.
//
// The mark plays at the attenuation selected at that moment, which the caller passes in on
// every call; volumes are hundredths of a decibel (0 full, kVolumeSilent silent). A tick asks
// for a volume only when the gate changes. The gate starts unset, so the first tick after
// start always sets the volume, whatever another effect or switch did before.
//
// Pure arithmetic, no sound device or timer: the caller sets the volume and interval it is
// given and, at the end of each tick, lets waiting events run. UI thread only.

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

// The chop's own record.
struct ChopFields {
  std::int16_t chopRate = 1;   // pulses per second, 1 to 17 (1 until the pulse knob is read)
  std::int16_t chopMark = 0;   // mark share, 0 to 167, compared with the phase
  std::int16_t chopPhase = 0;  // 0, 20, 40, 60, 80 or 100
};

// The ticks of a cycle that sound for a mark share, as the output gate's mark mask (see
// GatePattern): bit k stands for the k-th tick interval after chop starts (k = 0 is the one
// before the first tick). The phase in that interval is 20 k, and the tone sounds while the
// phase is below chopMark, so the mask marks the first 0 to 6 ticks of each six. A running
// chop hands its gate to the sound buffer as {chopMarkMask(chopMark), interval / 1000.0}.
std::uint8_t chopMarkMask(std::int16_t chopMark);

// What the pulse knob changes: its read-out and the timer interval.
struct ChopPulse {
  std::string caption;      // lblChopFrequency, e.g. "5 Hz"
  std::int32_t intervalMs;  // tmrChop interval, 10 to 167: a cycle of six ticks lasts
                            // 1 / chopRate s; a running timer keeps running
};

class Chop {
 public:
  // The mark-share knob moved to `knobValue` (0 to 100). Returns the caption of lblChop: the
  // share in per cent, at most " 100 %".
  std::string markChanged(std::int16_t knobValue);

  // The pulse knob moved to `knobValue` (0 to 100).
  ChopPulse pulseChanged(std::int16_t knobValue);

  // Chop switched on: the phase restarts at 0 and the gate is unset. Returns the interval for
  // tmrChop, which the caller then starts.
  std::int32_t start();

  // One tick of tmrChop with the attenuation selected now. Returns the volume to set when the
  // gate changed: `attenuation` for the mark, kVolumeSilent for the space; nothing otherwise.
  std::optional<std::int32_t> tick(std::int32_t attenuation);

  // Chop switched off, after the caller stopped tmrChop. Returns the volume to restore: the
  // selected attenuation. The tone's level is left as it is.
  std::int32_t stop(std::int32_t attenuation);

  // The volume the gate calls for now, for a caller that sets the buffer's volume itself (an
  // attenuation switch pressed, a new buffer made): silent in the space, `attenuation` in the
  // mark and whenever chop is not gating.
  std::int32_t volume(std::int32_t attenuation) const;

  const ChopFields& fields() const { return fields_; }

 private:
  enum class Gate { Unset, Mark, Space };

  ChopFields fields_;
  Gate gate_ = Gate::Unset;
};

}  // namespace vexa
