#include "effects/Wobbulation.h"

#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

WobbulationCaptions Wobbulation::depthChanged(std::int16_t wobDepthPercent,
                                              std::int32_t playingRate, float frequency) {
  fields_.wobDepthPercent = wobDepthPercent;
  return CalculateWobbulation(playingRate, frequency);
}

WobbulationCaptions Wobbulation::CalculateWobbulation(std::int32_t playingRate, float frequency) {
  const double percent = fields_.wobDepthPercent / 100.0;
  fields_.wobDepth = static_cast<float>(percent);
  centre(playingRate);

  // The limits of the pitch, in single precision like the tone frequency itself.
  const float h = fields_.wobDepth * frequency / 100.0f;
  return {formatSignPlace(percent) + " %", formatFixed(frequency - h, 1),
          formatFixed(frequency + h, 1)};
}

void Wobbulation::start(std::int32_t playingRate) {
  centre(playingRate);
}

std::int32_t Wobbulation::tick() {
  WobbulationFields& f = fields_;
  if (!f.wobFalling) {
    f.wobCurrent += f.wobStep;
    if (f.wobCurrent > f.wobHigh) f.wobFalling = true;
  } else {
    f.wobCurrent -= f.wobStep;
    if (f.wobCurrent < f.wobLow) f.wobFalling = false;
  }
  return f.wobCurrent;
}

void Wobbulation::centre(std::int32_t playingRate) {
  WobbulationFields& f = fields_;
  f.wobCentre = playingRate;
  const std::int16_t deviation =
      roundToInt16(static_cast<double>(f.wobDepth) * playingRate / 100.0);
  f.wobHigh = f.wobCentre + deviation;
  f.wobLow = f.wobCentre - deviation;
  f.wobStep = roundToInt16(deviation / 10.0);
  f.wobCurrent = f.wobCentre;
}

}  // namespace vexa
