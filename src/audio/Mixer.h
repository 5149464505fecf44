#pragma once
// Renders the one playing sound buffer into the device's float frames.
//
// The buffer's samples loop at a fractional read position that advances by
// playback rate / device rate per output frame; a band-limited (windowed sinc) interpolator reads
// across the loop point, with its cutoff lowered when the rate is above the device rate so a
// raised pitch is filtered instead of folded back. Volume is a gain of 10^(v / 2000); level and
// play/stop changes are ramped over a millisecond so gating does not click.
//
// Threads: the voice controls (`claimVoice` ... `publishSamples`) are for one control thread (the
// UI thread); `render` is for the audio thread and never allocates, locks or throws. The two meet
// only through atomics and the BlockExchange.

#include <atomic>
#include <cstdint>
#include <span>

#include "audio/BlockExchange.h"
#include "audio/SincKernel.h"

namespace vexa {

class Mixer {
 public:
  // The lowest output rate the mixer serves; its interpolator is sized for it.
  static constexpr int kMinDeviceRate = 8000;

  // deviceRate: output frames per second (at least kMinDeviceRate); channels: interleaved
  // output channels (each gets the same mono signal).
  Mixer(int deviceRate, int channels);

  int deviceRate() const { return deviceRate_; }
  int channels() const { return channels_; }
  // A new output took over (the old one was lost). Only while nothing renders: the device is
  // closed, so no audio thread runs. The voice, its samples and its settings carry on.
  void setOutputFormat(int deviceRate, int channels);

  // --- control thread ---
  // A new buffer takes the output over: it starts stopped, at full volume and its own rate,
  // holding silence. Returns the buffer's id, which the other calls name.
  std::uint64_t claimVoice(std::int32_t ownRate, int sampleCount);
  // Silences the voice if `id` still owns it.
  void releaseVoice(std::uint64_t id);
  bool ownsVoice(std::uint64_t id) const { return voiceId_.load() == id; }
  void setPlaying(std::uint64_t id, bool playing);
  void setGain(std::uint64_t id, float gain);
  void setRate(std::uint64_t id, std::int32_t rate);
  // Replaces the voice's samples; the read position carries on, so a rewrite does not restart
  // the loop.
  void publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes);

  // --- audio thread ---
  // Fills `frames` interleaved frames.
  void render(float* out, int frames) noexcept;

 private:
  float interpolate(const SampleBlock& block, double position, float cutoff) const noexcept;

  int deviceRate_;
  int channels_;
  const int padding_;  // wrapped samples each block keeps at both ends for the widest kernel
  const SincKernel kernel_;
  BlockExchange blocks_;

  std::atomic<std::uint64_t> voiceId_{0};
  std::atomic<bool> playing_{false};
  std::atomic<float> gain_{1.0f};
  std::atomic<std::int32_t> rate_{0};
  std::uint64_t nextId_ = 1;  // control thread only

  // Audio thread only.
  std::uint64_t renderedId_ = 0;
  double position_ = 0.0;
  float currentGain_ = 0.0f;
};

}  // namespace vexa
