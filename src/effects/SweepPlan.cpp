#include "effects/SweepPlan.h"

#include <utility>

#include "audio/AudioFormat.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

namespace {

// Ten-thousandths of a second per tick of the sweep timer.
constexpr double kDurationUnitsPerTick = 10.0 * kSweepIntervalMs;

bool isPlayableRate(std::int64_t rate) {
  return rate >= kMinPlaybackRate && rate <= kMaxPlaybackRate;
}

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
  const std::optional<std::int32_t> roundedEnd = tryRoundTo<std::int32_t>(plan.sweepEnd);
  if (!roundedEnd) return refuseAboveHighest("End", request.sampleRate);
  const std::int32_t halfEnd = *roundedEnd / 2;
  if (halfEnd < 1) return refuse("End frequency must be at least 1.5 Hz");
  plan.frequency = static_cast<float>(halfEnd);

  if (request.duration <= 0) return refuse("Duration must be above 0 s");
  plan.ticks = static_cast<float>(request.duration / kDurationUnitsPerTick);

  // The rates at which the tone built sounds at the start and at the end. For an even whole
  // end the tone is exactly half of it and the limit twice the own rate; otherwise (1001 Hz
  // builds 500 Hz) the limit moves with it, so that no pitch of the sweep is off.
  const double perHertz = static_cast<double>(request.playbackRate) / plan.frequency;
  const std::optional<std::int32_t> first = tryRoundTo<std::int32_t>(plan.sweepStart * perHertz);
  const std::optional<std::int32_t> limit = tryRoundTo<std::int32_t>(plan.sweepEnd * perHertz);
  if (!first || !limit || !isPlayableRate(*first) || !isPlayableRate(*limit)) {
    return refuse("Sweep rate out of range");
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
