/*
 * Keeps the record of a sweep in two matching forms: tick() steps through rounded rates, and
 * glide() describes the same line continuously for the output. Both start at sweepFirst, head for
 * sweepLimit and are expressed in terms of sweepCentre, so rescale() has to move these values
 * together. start() must fill the record first.
 */
#include "effects/Sweep.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "common/Rounding.h"

namespace vexa {

namespace {

constexpr double kTickSeconds = kSweepIntervalMs / 1000.0;

}  // namespace

void Sweep::start(const SweepPlan& plan) {
  fields_.sweepStart = plan.sweepStart;
  fields_.sweepEnd = plan.sweepEnd;
  fields_.sweepStep = plan.sweepStep;
  fields_.sweepFirst = plan.sweepCurrent;
  fields_.sweepTicks = plan.ticks;
  fields_.ticksDone = 0;
  fields_.sweepCurrent = plan.sweepCurrent;
  fields_.sweepRate = plan.sweepCurrent;
  fields_.sweepLimit = plan.sweepLimit;
  fields_.sweepCentre = plan.sweepCentre;
  fields_.sweepDirection = 1;
}

std::int32_t Sweep::rateOfTick(std::int32_t k) const {
  // Multiplying from the first rate, instead of adding to the previous one, keeps rounding errors
  // from piling up.
  return roundToInt32(fields_.sweepFirst + static_cast<double>(k) * fields_.sweepStep);
}

SweepTick Sweep::tick() {
  SweepTick result;
  result.rate = fields_.sweepCurrent;
  fields_.sweepRate = result.rate;
  ++fields_.ticksDone;
  // With 50 ticks requested, the 50th call is the last, yet it still hands out the rate of tick
  // 49, one step short of the limit.
  const bool last = static_cast<float>(fields_.ticksDone) >= fields_.sweepTicks;
  // The rate that follows the last tick is the limit itself; the end rebuild takes its place.
  fields_.sweepCurrent = last ? fields_.sweepLimit : rateOfTick(fields_.ticksDone);

  if (last) {
    fields_.sweepDirection = -1;
    result.endFrequency = fields_.sweepEnd;
  }
  return result;
}

std::int32_t Sweep::ticksDueAt(double elapsed) const {
  // A hair of slack, so that a tick due at a whole number of intervals is not missed by the
  // rounding of the clock's seconds (a microsecond, far below a frame).
  const double due = std::floor(elapsed / kTickSeconds + 1e-5);
  // Clamped before the cast, because converting a double outside the int32 range is undefined.
  return static_cast<std::int32_t>(std::clamp(due, 0.0, 2147483647.0));
}

Glide Sweep::glide(double elapsed) const {
  return {fields_.sweepFirst, static_cast<double>(fields_.sweepLimit),
          static_cast<double>(fields_.sweepTicks) * kTickSeconds, elapsed};
}

double Sweep::glidingFrequency(float frequency, double elapsed) const {
  return glide(elapsed).rate() / fields_.sweepCentre * frequency;
}

bool Sweep::rescale(std::int32_t centre) {
  if (centre == fields_.sweepCentre || fields_.sweepCentre <= 0) return true;
  const double ratio = static_cast<double>(centre) / fields_.sweepCentre;
  const double first = fields_.sweepFirst * ratio;
  const double limit = fields_.sweepLimit * ratio;
  const auto playable = [](double rate) {
    return rate >= kMinPlaybackRate - 0.5 && rate < kMaxPlaybackRate + 0.5;
  };
  // The rates between lie on a straight line, so testing both ends is enough; doing it before the
  // first write leaves the record intact on refusal.
  if (!playable(first) || !playable(limit)) return false;
  fields_.sweepFirst = first;
  fields_.sweepStep = static_cast<float>(fields_.sweepStep * ratio);
  fields_.sweepCentre = centre;
  fields_.sweepLimit = roundToInt32(limit);
  // Needs the new sweepFirst and sweepStep. After 3 ticks, sweepCurrent is the rate of tick 3 and
  // sweepRate that of tick 2.
  fields_.sweepCurrent = rateOfTick(fields_.ticksDone);
  fields_.sweepRate =
      fields_.ticksDone > 0 ? rateOfTick(fields_.ticksDone - 1) : fields_.sweepCurrent;
  return true;
}

double Sweep::soundingFrequency(float frequency) const {
  return static_cast<double>(fields_.sweepRate) / fields_.sweepCentre * frequency;
}

}  // namespace vexa
