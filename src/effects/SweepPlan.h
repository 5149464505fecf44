#pragma once
// Checks the inputs of a sweep as a whole before anything changes, and works out where it
// starts and ends. The sweep builds the tone once at half the end frequency (`frequency`)
// and moves the buffer's playback rate every 100 ms from the rate at which that tone sounds
// at the start frequency to the rate at which it sounds at the end frequency (twice the
// buffer's own rate for an even whole end).
//
// Frequencies are hertz, rates samples per second, the duration ten-thousandths of a second
// (the fixed-point reading of the duration box). A plan is given only when every rate the
// sweep can set lies within kMinPlaybackRate..kMaxPlaybackRate and the sample rate carries
// both the start and the end frequency (carriesTone); otherwise a short reason for
// the user is given and the caller changes nothing. Pure function, any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

// The time of one step of the sweep (a tick), milliseconds; the duration in seconds times 10
// is the requested number of ticks.
inline constexpr int kSweepIntervalMs = 100;
// The longest sweep, seconds: what the duration box's nine digits hold.
inline constexpr std::int64_t kLongestSweepSeconds = 999'999'999;

struct SweepRequest {
  float sweepStart = 0.0f;        // start box, Hz
  float sweepEnd = 0.0f;          // end box, Hz
  std::int64_t duration = 0;      // duration box, ten-thousandths of a second
  std::int32_t playbackRate = 0;  // the buffer's own rate: the one it plays with wobbulation off
  std::int32_t sampleRate = 0;    // the rate the tone is synthesised at
};

struct SweepPlan {
  float sweepStart = 0.0f;        // as entered
  float sweepEnd = 0.0f;          // as entered; the tone is rebuilt at it when the sweep ends
  float frequency = 0.0f;         // the tone to build for the sweep: round(sweepEnd) div 2
  float ticks = 0.0f;             // requested number of ticks: duration in seconds x 10
  std::int32_t sweepCentre = 0;   // the buffer's own rate
  std::int32_t sweepCurrent = 0;  // the first rate: where `frequency` sounds at sweepStart
  std::int32_t sweepLimit = 0;    // where `frequency` sounds at sweepEnd: the rate at which the
                                  // sweep ends (2 x sweepCentre for an even whole end)
  float sweepStep = 0.0f;         // rate change per tick; below 0 for a start above the end
};

struct SweepPlanResult {
  std::optional<SweepPlan> plan;  // set when the sweep can run
  std::string refusal;            // otherwise why not, e.g. "Start frequency must be above 0"
};

SweepPlanResult planSweep(const SweepRequest& request);

}  // namespace vexa
