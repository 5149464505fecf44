#pragma once
// A running frequency sweep: one tick every kSweepIntervalMs sets the playback rate and
// raises it by the plan's step, rounded to a whole rate, until it reaches the limit. The
// last rate set is the last one below the limit; a step below one half never moves the rate,
// and such a sweep runs until the caller ends it.
//
// Rates are samples per second, frequencies hertz. No sound device, timer or display: the
// caller applies what a tick returns. UI thread only.

#include <cstdint>
#include <optional>

#include "effects/SweepPlan.h"

namespace vexa {

// The sweep's own record. sweepTickCount lives as long as the Sweep, across sweeps.
struct SweepFields {
  float sweepStart = 0.0f;
  float sweepEnd = 0.0f;
  float sweepStep = 0.0f;
  std::int32_t sweepCurrent = 0;  // the rate the next tick sets
  std::int32_t sweepLimit = 0;
  std::int32_t sweepCentre = 0;
  std::int16_t sweepDirection = 0;  // +1 while running, -1 once ended
  std::int16_t sweepTickCount = 0;  // 0 to 10: the display is refreshed when it wraps
};

// What one tick asks of the caller, to be applied in this order.
struct SweepTick {
  std::int32_t rate = 0;              // set the buffer's playback rate to this
  std::optional<double> display;      // every eleventh tick: the frequency display's new value
  std::optional<float> endFrequency;  // on the last tick: stop the timer, set `frequency` to
                                      // this, rebuild the tone, restore the buffer's own rate
};

class Sweep {
 public:
  // Starts (or restarts) the sweep of a plan from planSweep. The tick count carries on.
  void start(const SweepPlan& plan);

  // One tick of tmrSweep; `frequency` is the tone now built (Hz), for the display.
  SweepTick tick(float frequency);

  // The frequency the tone sounds at from the next tick: sweepCurrent / sweepCentre x
  // `frequency`, in whole hertz as the display shows it. Valid once a sweep has started.
  double displayedFrequency(float frequency) const;

  const SweepFields& fields() const { return fields_; }

 private:
  SweepFields fields_;
};

}  // namespace vexa
