#include "effects/Sweep.h"

#include <charconv>
#include <string>

#include "common/NumberFormat.h"

namespace vexa {

namespace {

constexpr std::int16_t kTicksPerDisplay = 11;

}  // namespace

void Sweep::start(const SweepPlan& plan) {
  fields_.sweepStart = plan.sweepStart;
  fields_.sweepEnd = plan.sweepEnd;
  fields_.sweepStep = plan.sweepStep;
  fields_.sweepCurrent = plan.sweepCurrent;
  fields_.sweepLimit = plan.sweepLimit;
  fields_.sweepCentre = plan.sweepCentre;
  fields_.sweepDirection = 1;
}

SweepTick Sweep::tick(float frequency) {
  SweepTick result;
  result.rate = fields_.sweepCurrent;
  fields_.sweepCurrent =
      nextSweepRate(fields_.sweepCurrent, fields_.sweepStep, fields_.sweepDirection);

  if (++fields_.sweepTickCount >= kTicksPerDisplay) {
    fields_.sweepTickCount = 0;
    result.display = displayedFrequency(frequency);
  }
  if (fields_.sweepCurrent >= fields_.sweepLimit) {
    fields_.sweepDirection = -1;
    result.endFrequency = fields_.sweepEnd;
  }
  return result;
}

double Sweep::displayedFrequency(float frequency) const {
  // Rounded the way the display's text is, and read back as the number it shows.
  const double sounding =
      static_cast<double>(fields_.sweepCurrent) / fields_.sweepCentre * frequency;
  const std::string text = formatFixed(sounding, 0);
  double shown = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), shown);
  return shown;
}

}  // namespace vexa
