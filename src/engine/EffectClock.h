#pragma once
// The effect timers that call the generator back while an effect runs: the window's, or none.
// Their ticks come back to the generator's tick procedures; the effects themselves move on the
// output's clock, so a timer only reads back where they stand and keeps the view in step. Every
// call has a default that does nothing, so the generator also runs without a window (in tests
// and benchmarks). Called on the UI thread only, from inside the generator's procedures.

namespace vexa {

// The chop needs none: the output counts its gate.
enum class EffectTimer { Wobbulation, Modulation, Sweep };

class EffectClock {
 public:
  virtual ~EffectClock() = default;

  // Starts a timer at `milliseconds` (restarting its count), or stops it.
  virtual void start(EffectTimer /*timer*/, int /*milliseconds*/) {}
  virtual void stop(EffectTimer /*timer*/) {}
  // Gives a timer a new interval; a running timer keeps running, a stopped one stays stopped.
  // An interval equal to the present one changes nothing (the count is not restarted).
  virtual void setInterval(EffectTimer /*timer*/, int /*milliseconds*/) {}
};

}  // namespace vexa
