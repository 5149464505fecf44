#include "effects/SweepPlan.h"

#include <cmath>
#include <string>
#include <utility>

#include "audio/AudioFormat.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

namespace {

// Ten-thousandths of a second per tick of the sweep timer.
constexpr double kDurationUnitsPerTick = 10.0 * kSweepIntervalMs;

SweepPlanResult refuse(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

// The refusal of a start or end the sample rate cannot carry names the highest that it can.
SweepPlanResult refuseAboveHighest(const char* which, std::int32_t sampleRate) {
  return refuse(std::string(which) + " frequency must be at most " +
                formatFixed(highestTone(sampleRate), 1) + " Hz");
}

}  // namespace

SweepPlanResult planSweep(const SweepRequest& request) {
  SweepPlan plan;
  plan.sweepStart = request.sweepStart;
  plan.sweepEnd = request.sweepEnd;

  // The negated comparisons also refuse NaN.
  if (!(plan.sweepStart > 0.0f)) return refuse("Start frequency must be above 0");
  if (!(plan.sweepEnd > 0.0f)) return refuse("End frequency must be above 0");
  // Every pitch of the sweep lies between its start and its end, and the samples must carry
  // both faithfully.
  if (!carriesTone(request.sampleRate, plan.sweepStart)) {
    return refuseAboveHighest("Start", request.sampleRate);
  }
  if (!carriesTone(request.sampleRate, plan.sweepEnd)) {
    return refuseAboveHighest("End", request.sampleRate);
  }
  // The tone is built at half the higher end, so that a falling sweep spans what a rising one
  // does: its rate falls from about twice the own rate instead of rising to it.
  const bool rising = plan.sweepEnd >= plan.sweepStart;
  const char* top = rising ? "End" : "Start";
  const std::optional<std::int32_t> roundedTop =
      tryRoundTo<std::int32_t>(rising ? plan.sweepEnd : plan.sweepStart);
  if (!roundedTop) return refuseAboveHighest(top, request.sampleRate);
  const std::int32_t halfTop = *roundedTop / 2;
  if (halfTop < 1) return refuse(std::string(top) + " frequency must be at least 1.5 Hz");
  plan.frequency = static_cast<float>(halfTop);

  // Empty, non-numeric and out-of-range text all read as 0.
  constexpr std::int64_t kUnitsPerSecond = 10'000;
  if (request.duration <= 0 || request.duration > kLongestSweepSeconds * kUnitsPerSecond) {
    return refuse("Duration must be a whole number of seconds from 1 to " +
                  std::to_string(kLongestSweepSeconds));
  }
  plan.ticks = static_cast<float>(request.duration / kDurationUnitsPerTick);

  // The rates at which the tone built sounds at the start and at the end. For an even whole
  // top the tone is exactly half of it and its rate twice the own rate; otherwise (1001 Hz
  // builds 500 Hz) that rate moves with it, so that no pitch of the sweep is off. A refusal
  // names the pitch the output can still play at that end: the slowest rate rounds from above
  // kMinPlaybackRate - 0.5, the fastest from below kMaxPlaybackRate + 0.5.
  const double perHertz = static_cast<double>(request.playbackRate) / plan.frequency;
  const std::optional<std::int32_t> first = tryRoundTo<std::int32_t>(plan.sweepStart * perHertz);
  const std::optional<std::int32_t> limit = tryRoundTo<std::int32_t>(plan.sweepEnd * perHertz);
  const std::optional<std::int32_t> low = rising ? first : limit;
  const std::optional<std::int32_t> high = rising ? limit : first;
  if (!low || *low < kMinPlaybackRate) {
    const double lowest = std::floor((kMinPlaybackRate - 0.5) / perHertz * 10.0 + 1.0) / 10.0;
    return refuse(std::string(rising ? "Start" : "End") + " frequency must be at least " +
                  formatFixed(lowest, 1) + " Hz for this sweep");
  }
  if (!high || *high > kMaxPlaybackRate) {
    const double highest = std::floor((kMaxPlaybackRate + 0.5) / perHertz * 10.0) / 10.0;
    return refuse(std::string(top) + " frequency must be at most " + formatFixed(highest, 1) +
                  " Hz for this sweep");
  }
  plan.sweepCentre = request.playbackRate;
  plan.sweepCurrent = *first;
  plan.sweepLimit = *limit;
  plan.sweepStep =
      static_cast<float>(static_cast<double>(plan.sweepLimit - plan.sweepCurrent) / plan.ticks);
  // Rising or falling, every rate of the sweep lies between the first and the limit.
  return {plan, {}};
}

}  // namespace vexa
