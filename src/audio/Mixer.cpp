#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioFormat.h"

namespace vexa {

namespace {

// The kernel's cutoff relative to the lower of the two Nyquist frequencies: a little below 1 so
// that the transition band ends near Nyquist instead of straddling it.
constexpr float kCutoffShare = 0.92f;

// Gain changes move by at most this much per frame: full scale to silence in about 1.3 ms at
// 48 kHz, quick enough for gating, slow enough not to click.
constexpr float kGainSlewPerFrame = 1.0f / 64.0f;

float cutoffFor(double step) {
  return kCutoffShare * static_cast<float>(step > 1.0 ? 1.0 / step : 1.0);
}

// Wrapped samples a block needs at each end for the widest kernel: the highest playback rate
// on the slowest output.
int widestPadding() {
  const double widestStep = static_cast<double>(kMaxPlaybackRate) / Mixer::kMinDeviceRate;
  return static_cast<int>(std::ceil(SincKernel::kZeroCrossings / cutoffFor(widestStep))) + 2;
}

}  // namespace

Mixer::Mixer(int deviceRate, int channels)
    : deviceRate_(std::max(deviceRate, kMinDeviceRate)),
      channels_(channels),
      padding_(widestPadding()) {}

void Mixer::setOutputFormat(int deviceRate, int channels) {
  deviceRate_ = std::max(deviceRate, kMinDeviceRate);
  channels_ = channels;
}

std::uint64_t Mixer::claimVoice(std::int32_t ownRate, int sampleCount) {
  const std::uint64_t id = nextId_++;
  playing_.store(false);
  gain_.store(1.0f);
  rate_.store(ownRate);
  const std::vector<std::uint8_t> silence(static_cast<std::size_t>(sampleCount), 128);
  SampleBlock& block = blocks_.blockForWriting();
  block.assign(id, silence, padding_);
  blocks_.publish(block);
  voiceId_.store(id);
  return id;
}

void Mixer::releaseVoice(std::uint64_t id) {
  if (ownsVoice(id)) playing_.store(false);
}

void Mixer::setPlaying(std::uint64_t id, bool playing) {
  if (ownsVoice(id)) playing_.store(playing);
}

void Mixer::setGain(std::uint64_t id, float gain) {
  if (ownsVoice(id)) gain_.store(gain);
}

void Mixer::setRate(std::uint64_t id, std::int32_t rate) {
  if (ownsVoice(id)) rate_.store(rate);
}

void Mixer::publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes) {
  if (!ownsVoice(id)) return;
  SampleBlock& block = blocks_.blockForWriting();
  block.assign(id, bytes, padding_);
  blocks_.publish(block);
}

float Mixer::interpolate(const SampleBlock& block, double position, float cutoff) const noexcept {
  const int centre = static_cast<int>(position);
  const float frac = static_cast<float>(position - centre);
  const int reach = std::min(block.padding - 1,
                             static_cast<int>(SincKernel::kZeroCrossings / cutoff) + 1);
  const float* samples = block.loop() + centre;
  float sum = 0.0f;
  for (int k = -reach + 1; k <= reach; ++k) {
    sum += samples[k] * kernel_((static_cast<float>(k) - frac) * cutoff);
  }
  return sum * cutoff;
}

void Mixer::render(float* out, int frames) noexcept {
  const SampleBlock* block = blocks_.acquireForReading();
  const bool playing = playing_.load();
  const float gain = gain_.load();
  const std::int32_t rate = rate_.load();
  const bool audible =
      playing && block != nullptr && block->size > 0 && block->bufferId == voiceId_.load();

  if (block != nullptr && block->bufferId != renderedId_) {
    renderedId_ = block->bufferId;
    position_ = 0.0;
  }
  const float target = audible ? gain : 0.0f;
  if (!audible && currentGain_ == 0.0f) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
    return;
  }

  const double step = static_cast<double>(rate) / deviceRate_;
  const float cutoff = cutoffFor(step);
  const double size = block != nullptr ? block->size : 0;
  for (int f = 0; f < frames; ++f) {
    currentGain_ += std::clamp(target - currentGain_, -kGainSlewPerFrame, kGainSlewPerFrame);
    float value = 0.0f;
    if (block != nullptr && size > 0) {
      // The band-limited reconstruction of a full-scale square or sawtooth overshoots at its
      // jumps (by up to about 9 %); the output never leaves full scale.
      value = std::clamp(currentGain_ * interpolate(*block, position_, cutoff), -1.0f, 1.0f);
      position_ += step;
      if (position_ >= size) position_ = std::fmod(position_, size);
    }
    for (int c = 0; c < channels_; ++c) out[f * channels_ + c] = value;
  }
}

}  // namespace vexa
