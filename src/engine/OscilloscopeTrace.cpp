/*
 * Turns a tone's parameters into panel geometry: the time scale is settled first, then fixes both
 * the caption and how many cycles the trace spans.
 */
#include "engine/OscilloscopeTrace.h"

#include <cmath>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "engine/ToneSynthesis.h"

namespace vexa {

TimeScale scopeTimeScale(float frequency, int width) {
  TimeScale scale{frequency, 1000.0};
  // Each pass rounds, halves and drops any remainder: at 200 pixels, 440 Hz goes 220, 110, 55, 27,
  // 13, 6, and six halvings leave 15.625 ms.
  while (static_cast<float>(20.0f * scale.frequency) > static_cast<float>(width)) {
    scale.frequency = static_cast<float>(divTruncate(roundHalfEven(scale.frequency), 2));
    scale.spanMs /= 2.0;
  }
  return scale;
}

OscilloscopePicture oscilloscopePicture(float frequency, float level, std::int16_t shape,
                                        float ampFactor, int width, int height) {
  const TimeScale scale = scopeTimeScale(frequency, width);
  OscilloscopePicture picture;
  picture.caption = formatGrouped(scale.spanMs, 1) + " ms";
  const int c = height / 2;
  picture.centreY = c;
  picture.upperLevelY = static_cast<float>((1.0 - level) * c);
  picture.lowerLevelY = static_cast<float>((1.0 + level) * c);
  picture.dots = static_cast<Shape>(shape) == Shape::Square;
  const int cSquare = (height - 1) / 2;

  const double amp = ampFactor;
  const double lvl = level;
  if (!picture.dots) picture.trace.push_back({0.0f, static_cast<float>(c)});
  for (int x = 0; x <= width; ++x) {
    const double p = static_cast<double>(x) / width * kTwoPi * scale.frequency;
    const double value = waveformAt(shape, p);
    // Y grows downwards, so the value is subtracted: at level 1 and factor 1, +1 lands on 0 and -1
    // on twice the centre; a negative factor flips the trace.
    const double y = (1.0 - amp * value * lvl) * (picture.dots ? cSquare : c);
    picture.trace.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  return picture;
}

}  // namespace vexa
