/*
 * Works out a swing's limits, step and place in whole rates and hands it to the output as factors
 * on the centre. Depth changes and re-centring under way pass through follow(), which lets
 * centre() reset the place and then restores it; start() leaves it at the centre. For the swing to
 * carry on from where it sounds, takePlace() has to come before follow().
 */
#include "effects/Wobbulation.h"

#include <algorithm>

#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

WobbulationCaptions Wobbulation::depthChanged(std::int16_t wobDepthPercent,
                                              std::int32_t centreRate, float pitch) {
  fields_.wobDepthPercent = wobDepthPercent;
  return CalculateWobbulation(centreRate, pitch);
}

WobbulationCaptions Wobbulation::CalculateWobbulation(std::int32_t centreRate, float pitch) {
  const double percent = fields_.wobDepthPercent / 100.0;
  // Stored before follow(), because centre() reads it to get the deviation.
  fields_.wobDepth = static_cast<float>(percent);
  follow(centreRate);

  // The limits of the pitch heard, in single precision like the tone frequency itself: the
  // deviation as the rate swings by it, and none where the step is too small to move the rate.
  WobbulationFields& f = fields_;
  f.shownPitch = pitch;
  f.shownDeviation = f.wobStep != 0 && f.wobCentre != 0
                         ? pitch * static_cast<float>(f.wobHigh - f.wobCentre) /
                               static_cast<float>(f.wobCentre)
                         : 0.0f;
  return captions();
}

WobbulationCaptions Wobbulation::captions() const {
  const WobbulationFields& f = fields_;
  return {formatSignPlace(f.wobDepthPercent / 100.0) + " %",
          formatFixed(f.shownPitch - f.shownDeviation, 1),
          formatFixed(f.shownPitch + f.shownDeviation, 1)};
}

void Wobbulation::start(std::int32_t centreRate) {
  centre(centreRate);
}

void Wobbulation::follow(std::int32_t centreRate) {
  WobbulationFields& f = fields_;
  // Taken before centre() overwrites both values. A rate of 48240 on 48000 is 1.005, which becomes
  // 96480 on a centre of 96000.
  const double place = f.wobCentre != 0 ? static_cast<double>(f.wobCurrent) / f.wobCentre : 1.0;
  centre(centreRate);
  // A shallower swing pulls a place beyond its new limits back to the nearest one.
  f.wobCurrent = std::clamp(roundToInt32(place * centreRate), f.wobLow, f.wobHigh);
}

Swing Wobbulation::swing() const {
  const WobbulationFields& f = fields_;
  // Without a centre there is nothing to divide by, so a default swing is returned.
  if (f.wobCentre <= 0) return {};
  const double centre = f.wobCentre;
  Swing swing;
  swing.low = f.wobLow / centre;
  swing.high = f.wobHigh / centre;
  // Factor per second: a step of 24 on 48000, 100 times a second, gives 0.05.
  swing.speed = f.wobStep / centre * (1000.0 / kWobIntervalMs);
  swing.value = std::clamp(f.wobCurrent / centre, swing.low, swing.high);
  swing.falling = f.wobFalling;
  return swing;
}

void Wobbulation::takePlace(SwingPlace place) {
  WobbulationFields& f = fields_;
  f.wobCurrent = std::clamp(roundToInt32(place.value * static_cast<double>(f.wobCentre)),
                            f.wobLow, f.wobHigh);
  f.wobFalling = place.falling;
}

void Wobbulation::centre(std::int32_t centreRate) {
  WobbulationFields& f = fields_;
  f.wobCentre = centreRate;
  // Knob 50 is 0.5 per cent: at 48000 the deviation is 240, the limits 47760 and 48240, the step
  // 24.
  const std::int16_t deviation =
      roundToInt16(static_cast<double>(f.wobDepth) * centreRate / 100.0);
  f.wobHigh = f.wobCentre + deviation;
  f.wobLow = f.wobCentre - deviation;
  f.wobStep = roundToInt16(deviation / 10.0);
  f.wobCurrent = f.wobCentre;
}

}  // namespace vexa
