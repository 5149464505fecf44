#pragma once
// Which playback rate is in force, and why. The buffer plays at its own rate unless the user set
// one on the rate bar (which lasts until a new buffer, a new sample rate, the own-rate command or
// a sweep clears it); while a sweep runs, the rate it has reached is in force over both.
// Wobbulation swings around the rate in force and never sets it, so its band stays where it is
// shown. A plain value with no device behind it: the generator asks it, then sets what it
// answers. UI thread only, like its owner.

#include <cstdint>

namespace vexa {

// The rate bar's range for a sample rate, in tenths of a sample per second: from a tenth of the
// rate up to twice it.
struct RateBarRange {
  std::int32_t maximum = 0;
  std::int32_t minimum = 0;
  bool operator==(const RateBarRange&) const = default;
};

class PlaybackRates {
 public:
  // The buffer plays at its own rate `own` (a new buffer, or start-up's rate before the first):
  // the rate set by hand is gone.
  void playOwn(std::int32_t own);
  // The own rate again (a sample rate chosen, the own-rate command).
  void clearHand() { hand_ = 0; }
  // The rate bar asks for `rate`. False, changing nothing, for a rate no buffer can play. A
  // running sweep stays in force: end it first.
  bool setByHand(std::int64_t rate);
  // A sweep runs and has reached `rate`; it takes over from the hand.
  void sweepAt(std::int32_t rate);
  // The sweep is over: the own rate again.
  void sweepEnded() { sweep_ = 0; }

  std::int32_t inForce() const;
  // A rate a buffer can play at.
  static bool playable(std::int64_t rate);
  std::int32_t own() const { return own_; }
  bool sweeping() const { return sweep_ != 0; }
  // Where the rate bar stands for the rate in force.
  std::int32_t barValue() const;
  static RateBarRange barRange(std::int32_t sampleRate);

  bool operator==(const PlaybackRates&) const = default;

 private:
  std::int32_t own_ = 0;
  std::int32_t hand_ = 0;   // 0 = none set
  std::int32_t sweep_ = 0;  // 0 = no sweep running
};

}  // namespace vexa
