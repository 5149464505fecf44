#pragma once
// Small helpers for audio tests: whole-cycle test buffers and offline rendering.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "audio/Mixer.h"

namespace vexa::test {

// 8-bit samples of `cycles` whole cycles of a sine of the given peak (1 = full scale).
inline std::vector<std::uint8_t> sineBytes(int size, int cycles, double peak) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    const double x = std::sin(2.0 * std::numbers::pi * cycles * i / size);
    bytes[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * peak * x));
  }
  return bytes;
}

// Renders `frames` frames, each channel apart, discarding `settle` frames first so gain ramps
// and the interpolator's start are out of the way.
inline std::vector<std::vector<float>> renderChannels(Mixer& mixer, int frames, int settle = 4096) {
  const auto channels = static_cast<std::size_t>(mixer.channels());
  std::vector<float> scratch(512 * channels);
  for (int done = 0; done < settle; done += 512) mixer.render(scratch.data(), 512);
  std::vector<std::vector<float>> out(channels);
  for (auto& channel : out) channel.reserve(static_cast<std::size_t>(frames));
  for (int done = 0; done < frames; done += 512) {
    mixer.render(scratch.data(), 512);
    for (std::size_t f = 0; f < 512; ++f) {
      for (std::size_t c = 0; c < channels; ++c) out[c].push_back(scratch[f * channels + c]);
    }
  }
  for (auto& channel : out) channel.resize(static_cast<std::size_t>(frames));
  return out;
}

// The next `frames` frames exactly, first channel only, nothing skipped or settled: the
// output's clock moves on by just that much. Rendered in periods of 512 frames, as an output
// asks for them; `afterPeriod` (what the control thread does meanwhile) runs after each.
inline std::vector<float> renderExactly(Mixer& mixer, int frames,
                                        const std::function<void()>& afterPeriod = {}) {
  const auto channels = static_cast<std::size_t>(mixer.channels());
  std::vector<float> scratch(512 * channels);
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(frames));
  for (int done = 0; done < frames; done += 512) {
    const int count = std::min(512, frames - done);
    mixer.render(scratch.data(), count);
    for (int f = 0; f < count; ++f) out.push_back(scratch[static_cast<std::size_t>(f) * channels]);
    if (afterPeriod) afterPeriod();
  }
  return out;
}

// The same, first channel only.
inline std::vector<float> renderFrames(Mixer& mixer, int frames, int settle = 4096) {
  return std::move(renderChannels(mixer, frames, settle).front());
}

// Renders a mixer on and on, one device period after another, and measures the largest step
// from one frame to the next, also across the moment between two renders, which is where a
// change made on the control thread lands.
class StepMeter {
 public:
  explicit StepMeter(Mixer& mixer) : mixer_(mixer) {}

  // Renders `frames` frames; returns their largest step, the first one taken from the last
  // frame rendered before.
  double largestStep(int frames) {
    std::vector<float> period(static_cast<std::size_t>(kPeriod * mixer_.channels()));
    double largest = 0.0;
    for (int done = 0; done < frames; done += kPeriod) {
      const int count = std::min(kPeriod, frames - done);
      mixer_.render(period.data(), count);
      for (int f = 0; f < count; ++f) {
        const float value = period[static_cast<std::size_t>(f * mixer_.channels())];
        largest = std::max(largest, static_cast<double>(std::abs(value - last_)));
        last_ = value;
      }
    }
    return largest;
  }

 private:
  static constexpr int kPeriod = 512;
  Mixer& mixer_;
  float last_ = 0.0f;
};

}  // namespace vexa::test
