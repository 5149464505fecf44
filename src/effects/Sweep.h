#pragma once
// A running frequency sweep. The output glides the playback rate in a straight line from the
// first rate to the limit over the requested number of ticks of kSweepIntervalMs (glide()),
// frame by frame on its own clock. The ticks keep the sweep's record in step with that clock
// (ticksDueAt): the rate of tick k (from 0) is the first rate + k x step, rounded once, and
// the sweep ends on the tick that completes its requested number of ticks (its duration, to
// one tick), rising or falling.
//
// Rates are samples per second, frequencies hertz, times seconds from the sweep's start. No
// sound device, clock or display: the caller applies what a tick returns. UI thread only.

#include <cstdint>
#include <optional>

#include "audio/Glide.h"
#include "effects/SweepPlan.h"

namespace vexa {

// The sweep's own record.
struct SweepFields {
  float sweepStart = 0.0f;
  float sweepEnd = 0.0f;
  float sweepStep = 0.0f;
  double sweepFirst = 0.0;        // the first rate, before rounding, in the present centre's terms
  float sweepTicks = 0.0f;        // requested number of ticks
  std::int32_t ticksDone = 0;     // ticks run since the start
  std::int32_t sweepCurrent = 0;  // the rate the next tick sets
  std::int32_t sweepRate = 0;     // the rate set now: the first at the start, then each tick's
  std::int32_t sweepLimit = 0;
  std::int32_t sweepCentre = 0;
  std::int16_t sweepDirection = 0;  // +1 while running, -1 once ended
};

// What one tick asks of the caller, to be applied in this order.
struct SweepTick {
  std::int32_t rate = 0;              // set the buffer's playback rate to this
  std::optional<float> endFrequency;  // on the last tick: end the sweep, set `frequency` to
                                      // this, rebuild the tone, restore the buffer's own rate
};

class Sweep {
 public:
  // Starts (or restarts) the sweep of a plan from planSweep. The tick count carries on.
  void start(const SweepPlan& plan);

  // One tick: the next step of the sweep's record.
  SweepTick tick();
  // The ticks that are due `elapsed` seconds after the start (of which ticksDone have run).
  std::int32_t ticksDueAt(double elapsed) const;

  // The glide of the playback rate for the output, `elapsed` seconds in.
  Glide glide(double elapsed) const;

  // The sweep ended (by its last tick, or stopped from outside).
  void stop() { fields_.sweepDirection = -1; }
  bool running() const { return fields_.sweepDirection > 0; }

  // The buffer's own rate became `centre` while the sweep runs (a new buffer at another sample
  // rate): every rate of the sweep scales with it, so the same pitch sounds from the same tick
  // on. False, changing nothing, when a rate of the rescaled sweep would leave
  // kMinPlaybackRate..kMaxPlaybackRate.
  bool rescale(std::int32_t centre);
  // The frequency the tone sounds at after the last tick: sweepRate / sweepCentre x
  // `frequency`.
  double soundingFrequency(float frequency) const;
  // The frequency the tone sounds at on the glide, `elapsed` seconds in.
  double glidingFrequency(float frequency, double elapsed) const;

  const SweepFields& fields() const { return fields_; }

 private:
  std::int32_t rateOfTick(std::int32_t k) const;

  SweepFields fields_;
};

}  // namespace vexa
