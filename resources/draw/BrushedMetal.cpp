/*
 * Fills an image line by line along the grain, shifting the base colour by the sum of three
 * noises: one offset per line, a slow swell and a grain per pixel. They share one generator, so
 * adding, removing or reordering a draw changes the picture even with the same seed.
 */
#include "BrushedMetal.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa::artwork {
namespace {

constexpr double kStreakStrength = 5.0;  // brightness difference between neighbouring streaks
constexpr double kCloudStrength = 6.0;   // slow swell of brightness along a streak
constexpr double kGrainStrength = 1.5;   // per-pixel grain
constexpr int kCloudLength = 31;         // pixels over which the swell is averaged

double uniform(QRandomGenerator& random) {
  return random.generateDouble() * 2 - 1;
}

// Noise averaged over a sliding window, so that it swells slowly along the line.
std::vector<double> smoothNoise(QRandomGenerator& random, int length) {
  std::vector<double> raw(length + kCloudLength);
  std::generate(raw.begin(), raw.end(), [&] { return uniform(random); });
  std::vector<double> smooth(length);
  double sum = 0;
  for (int i = 0; i < kCloudLength; ++i) sum += raw[i];
  for (int i = 0; i < length; ++i) {
    // Dividing by the root of 31, not by 31, keeps the spread of the sum equal to that of one raw
    // value; a plain mean would flatten it about 5.6 times.
    smooth[i] = sum / std::sqrt(double(kCloudLength));
    // The last pass reads raw[length + 30], the final element, which is why raw is longer than the
    // result.
    sum += raw[i + kCloudLength] - raw[i];
  }
  return smooth;
}

}  // namespace

QImage brushedMetal(QSize size, QColor base, Qt::Orientation grain, quint32 seed) {
  QImage image(size, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  const bool horizontal = grain == Qt::Horizontal;
  const int lineCount = horizontal ? size.height() : size.width();
  const int lineLength = horizontal ? size.width() : size.height();
  for (int line = 0; line < lineCount; ++line) {
    const double streak = kStreakStrength * uniform(random);
    const std::vector<double> cloud = smoothNoise(random, lineLength);
    for (int along = 0; along < lineLength; ++along) {
      const double shift =
          streak + kCloudStrength * cloud[along] + kGrainStrength * uniform(random);
      // One shift serves all three channels, so they move together until one clamps at 0 or 255.
      const auto channel = [shift](int value) {
        return std::clamp(int(std::lround(value + shift)), 0, 255);
      };
      const QRgb pixel = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
      if (horizontal) {
        image.setPixel(along, line, pixel);
      } else {
        image.setPixel(line, along, pixel);
      }
    }
  }
  return image;
}

}  // namespace vexa::artwork
