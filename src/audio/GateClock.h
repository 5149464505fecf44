#pragma once
// Counts the output gate's ticks in output frames, so the gate opens and closes on an exact
// grid of frames however late the thread that set its pattern runs. A cycle is
// kGateTicksPerCycle ticks; the gate is open during tick k of a cycle when bit k of the mark
// mask is set, and always open while no pattern runs.
//
// The control thread hands a pattern over as one 64-bit word (`encode`), so the audio thread
// reads it whole without a lock. The audio thread follows the word at the start of each
// period: a pattern set anew (another start count) begins at tick 0 of a cycle at that frame;
// a new mask or tick length for the running pattern keeps the position in the cycle, and a
// new mask is first read when the next tick begins, so the gate only ever opens or closes on
// a tick's first frame and a knob being dragged does not shift the grid.
//
// Threads: `encode` on any thread; the rest on the audio thread only, or while nothing renders.

#include <cstdint>

#include "audio/AudioFormat.h"

namespace vexa {

class GateClock {
 public:
  // The word for `pattern` (valid: see AudioFormat.h) in its `start`th setting; never 0,
  // which stands for no gate.
  static std::uint64_t encode(const GatePattern& pattern, std::uint8_t start);

  explicit GateClock(int deviceRate) : deviceRate_(deviceRate) {}

  // Takes over the pattern of `word` (0: no gate).
  void follow(std::uint64_t word) noexcept;
  // The output now runs at another rate: the same tick length in seconds, the same position.
  void setDeviceRate(int deviceRate) noexcept;

  // Whether the gate is open in the present frame.
  bool open() const noexcept { return !running() || open_; }
  // Frames from the present one until the gate may change, at most `limit`.
  int framesLeftInTick(int limit) const noexcept;
  void advance(int frames) noexcept;

 private:
  bool running() const noexcept { return word_ != 0; }
  double tickFramesOf(std::uint64_t word) const noexcept;
  // Restarts the count at the present position with ticks of `tickFrames` frames.
  void retime(double tickFrames) noexcept;
  // Moves on to the tick the present frame lies in, reading the mask for each tick begun.
  void catchUp() noexcept;
  void readMask() noexcept;

  int deviceRate_;
  std::uint64_t word_ = 0;
  std::uint8_t mask_ = 0;
  bool open_ = true;  // the mask's word for the tick under way
  double tickFrames_ = 0.0;
  // The count: it began at `startTick_` ticks into a cycle (0 <= startTick_ < ticks per
  // cycle); `frame_` frames have passed since; tick `tick_` (counted from the cycle's start)
  // is under way and tick `tick_ + 1` begins at frame `nextTickFrame_`.
  double startTick_ = 0.0;
  std::int64_t frame_ = 0;
  std::int64_t tick_ = 0;
  std::int64_t nextTickFrame_ = 0;
};

}  // namespace vexa
