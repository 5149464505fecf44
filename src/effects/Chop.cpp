#include "effects/Chop.h"

#include <algorithm>
#include <bit>

#include "audio/AudioFormat.h"
#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

namespace {

constexpr std::int16_t kPhaseStep = 20;
constexpr std::int16_t kPhaseMax = 100;
// The phase takes six values a cycle (20, 40, 60, 80, 100, 0), so a pulse is six ticks long and
// the read-out's pulse rate is the rate the gate really runs at.
constexpr int kTicksPerPulse = kGateTicksPerCycle;
static_assert(kPhaseMax / kPhaseStep + 1 == kTicksPerPulse, "a cycle of phases is the gate's");

// The mark share the mark-share knob's position sets.
std::int16_t chopMarkOf(std::int16_t knobValue) { return roundToInt16(knobValue * 1.666); }

}  // namespace

std::uint8_t chopMarkMask(std::int16_t chopMark) {
  std::uint8_t mask = 0;
  for (int tick = 0; tick < kGateTicksPerCycle; ++tick) {
    if (tick * kPhaseStep < chopMark) mask |= static_cast<std::uint8_t>(1u << tick);
  }
  return mask;
}

namespace {

// The share of the cycle that sounds: whole ticks of six, as the gate plays them.
int sharePercentOfMark(std::int16_t chopMark) {
  const int marked = std::popcount(chopMarkMask(chopMark));
  return roundToInt16(100.0 * marked / kTicksPerPulse);
}

}  // namespace

int chopSharePercent(std::int16_t knobValue) { return sharePercentOfMark(chopMarkOf(knobValue)); }

int chopPulseRate(std::int16_t knobValue) {
  // The slowest the gate runs is one pulse a second, and the read-out says what runs.
  return std::max<int>(roundToInt16(knobValue / 6.0), 1);
}

std::string Chop::markChanged(std::int16_t knobValue) {
  fields_.chopMark = chopMarkOf(knobValue);
  return markCaption();
}

std::string Chop::pulseChanged(std::int16_t knobValue) {
  fields_.chopRate = static_cast<std::int16_t>(chopPulseRate(knobValue));
  return pulseCaption();
}

std::string Chop::markCaption() const {
  return formatSignPlace(sharePercentOfMark(fields_.chopMark)) + " %";
}

std::string Chop::pulseCaption() const { return formatFixed(fields_.chopRate, 0) + " Hz"; }

GatePattern Chop::gate() const {
  return {chopMarkMask(fields_.chopMark), 1.0 / (kTicksPerPulse * fields_.chopRate)};
}

}  // namespace vexa
