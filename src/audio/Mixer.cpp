#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa {

namespace {

// Up to this step every tone a buffer carries faithfully (kFaithfulBandShare of its Nyquist
// frequency) still lies below the output's Nyquist frequency, so the kernel keeps its full
// cutoff (and its table of phases); a loop that plays a few parts per million fast for its
// trim, or a wobbled one, costs no more than one at its own rate. Above it the cutoff follows
// the output's Nyquist frequency down, so that what would fold back is filtered away.
constexpr double kFullCutoffStep = 1.0 / kFaithfulBandShare;

// Wrapped samples a block needs at each end for the widest kernel: the highest playback rate
// (with the largest trim) on the slowest output.
int widestPadding(float widestCutoff) {
  return static_cast<int>(std::ceil(SincKernel::kZeroCrossings / widestCutoff)) + 2;
}

int framesOf(double seconds, int deviceRate) {
  return std::max(1, static_cast<int>(std::lround(seconds * deviceRate)));
}

}  // namespace

Mixer::Mixer(int deviceRate, int channels)
    : deviceRate_(std::max(deviceRate, kMinDeviceRate)),
      channels_(channels),
      padding_(widestPadding(
          cutoffFor(kMaxPlaybackRate * kMaxPitchTrim / Mixer::kMinDeviceRate))),
      kernel_(SincKernel::shared()),
      phases_(PhaseTable::shared()),
      gate_(deviceRate_) {
  fitToDeviceRate();
  gateLevel_.jumpTo(1.0f);
  modulation_.jumpTo(1.0f);
}

void Mixer::setOutputFormat(int deviceRate, int channels) {
  deviceRate_ = std::max(deviceRate, kMinDeviceRate);
  channels_ = channels;
  fitToDeviceRate();
}

void Mixer::fitToDeviceRate() {
  fadeFrames_ = framesOf(kCrossfadeSeconds, deviceRate_);
  fadeLeft_ = std::min(fadeLeft_, fadeFrames_);
  const int rampFrames = framesOf(kRampSeconds, deviceRate_);
  for (Voice* voice : {&current_, &fading_}) {
    voice->level.setFrames(rampFrames);
    setVoiceRate(*voice, voice->rate);
  }
  gateLevel_.setFrames(rampFrames);
  modulation_.setFrames(rampFrames);
  gate_.setDeviceRate(deviceRate_);
  // The glide goes on from where it stands, counted in the new rate's frames.
  glideFrom_ = moving_.glide.elapsed;
  glideFrames_ = 0;
}

std::uint64_t Mixer::claimVoice(std::int32_t ownRate, int sampleCount) {
  const std::uint64_t id = nextId_++;
  // The id first: the audio thread takes settings only while the id it read before and after
  // them names the block it plays, so it never gives the old buffer the new one's settings.
  voiceId_.store(id);
  playing_.store(false);
  gain_.store(1.0f);
  rate_.store(ownRate);
  claimedSize_ = sampleCount;
  return id;
}

void Mixer::publishClaimedSilence() {
  if (claimedSize_ < 0) return;
  const std::vector<std::uint8_t> silence(static_cast<std::size_t>(claimedSize_), 128);
  publishSamples(voiceId_.load(), silence, 1.0);
}

void Mixer::releaseVoice(std::uint64_t id) {
  if (!ownsVoice(id)) return;
  playing_.store(false);
  publishClaimedSilence();
  // Nothing is left to move, so the output may rest.
  if (motion_.moving()) {
    changeMotion(id, [](Motion& m) {
      m.glideVoice = 0;
      m.rateSwing.reset();
      m.gainSwing.reset();
      m.afterBlock = 0;
    });
  }
}

void Mixer::setPlaying(std::uint64_t id, bool playing) {
  if (!ownsVoice(id)) return;
  if (playing && wakeUp_) wakeUp_();
  playing_.store(playing);
}

void Mixer::setGain(std::uint64_t id, float gain) {
  if (ownsVoice(id)) gain_.store(gain);
}

void Mixer::setRate(std::uint64_t id, std::int32_t rate) {
  if (ownsVoice(id)) rate_.store(rate);
}

void Mixer::publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes,
                           double pitchTrim) {
  if (!ownsVoice(id)) return;
  SampleBlock& block = blocks_.blockForWriting();
  block.assign(id, bytes, padding_, std::clamp(pitchTrim, kMinPitchTrim, kMaxPitchTrim));
  block.serial = ++blocksPublished_;
  blocks_.publish(block);
  claimedSize_ = -1;
}

void Mixer::setGate(std::uint64_t id, const GatePattern& pattern) {
  if (!ownsVoice(id)) return;
  if (gateWord_.load() == 0) ++gateStarts_;
  gateWord_.store(GateClock::encode(pattern, gateStarts_));
}

void Mixer::clearGate(std::uint64_t id) {
  if (ownsVoice(id)) gateWord_.store(0);
}

template <class Change>
void Mixer::changeMotion(std::uint64_t id, Change change) {
  if (!ownsVoice(id)) return;
  const bool wasMoving = motion_.moving();
  change(motion_);
  ++motion_.count;
  if (motion_.moving() && !wasMoving && wakeUp_) wakeUp_();
  motions_.publish(motion_);
}

void Mixer::setGlide(std::uint64_t id, const Glide& glide) {
  changeMotion(id, [&](Motion& m) {
    m.glideVoice = id;
    ++m.glideStart;
    m.glide = glide;
    m.afterBlock = blocksPublished_ + 1;
  });
}

void Mixer::clearGlide(std::uint64_t id) {
  changeMotion(id, [this](Motion& m) {
    m.glideVoice = 0;
    m.afterBlock = blocksPublished_ + 1;
  });
}

void Mixer::setRateSwing(std::uint64_t id, const Swing& swing) {
  changeMotion(id, [&](Motion& m) { m.rateSwing = swing; });
}

void Mixer::clearRateSwing(std::uint64_t id) {
  changeMotion(id, [](Motion& m) { m.rateSwing.reset(); });
}

void Mixer::setGainSwing(std::uint64_t id, const Swing& swing) {
  changeMotion(id, [&](Motion& m) { m.gainSwing = swing; });
}

void Mixer::clearGainSwing(std::uint64_t id) {
  changeMotion(id, [](Motion& m) { m.gainSwing.reset(); });
}

double Mixer::glideElapsed() const {
  if (glideStartTaken_.load() != motion_.glideStart) return motion_.glide.elapsed;
  return glideElapsed_.load();
}

SwingPlace Mixer::rateSwingPlace() const {
  if (motionTaken_.load() == motion_.count) return rateSwingPlace_.load();
  return motion_.rateSwing.value_or(Swing{}).place();
}

SwingPlace Mixer::gainSwingPlace() const {
  if (motionTaken_.load() == motion_.count) return gainSwingPlace_.load();
  return motion_.gainSwing.value_or(Swing{}).place();
}

std::span<const float> Mixer::voiceSamples() const {
  const SampleBlock* block = blocks_.latest();
  if (block == nullptr) return {};
  return {block->loop(), static_cast<std::size_t>(block->size)};
}

float Mixer::cutoffFor(double step) {
  const double below = step > kFullCutoffStep ? 1.0 / step : 1.0;
  return PhaseTable::kCutoff * static_cast<float>(below);
}

void Mixer::setVoiceRate(Voice& voice, std::int32_t rate) const noexcept {
  voice.rate = rate;
  setVoiceStep(voice, rate);
}

void Mixer::setVoiceStep(Voice& voice, double rate) const noexcept {
  const double trim = voice.block != nullptr ? voice.block->pitchTrim : 1.0;
  voice.step = rate * trim / deviceRate_;
  voice.cutoff = cutoffFor(voice.step);
}

namespace {

// A swing as the output runs it: switched on it starts from where it was set to stand;
// given new figures while it runs, it goes on from where it stands.
void followSwing(const std::optional<Swing>& set, std::optional<Swing>& running) noexcept {
  if (set && running) {
    running->retune(*set);
  } else {
    running = set;
  }
}

}  // namespace

void Mixer::followMotion() noexcept {
  if (motions_.take(waiting_)) motionWaits_ = true;
  if (!motionWaits_ || waiting_.afterBlock > blockTaken_) return;
  motionWaits_ = false;
  const Motion& set = waiting_;
  const bool rateMoved = rateMoves();
  if (set.glideVoice == 0 || set.glideStart != moving_.glideStart) {
    moving_.glide = set.glide;
    moving_.glideStart = set.glideStart;
    glideFrom_ = set.glide.elapsed;
    glideFrames_ = 0;
  }
  moving_.glideVoice = set.glideVoice;
  followSwing(set.rateSwing, moving_.rateSwing);
  followSwing(set.gainSwing, moving_.gainSwing);
  if (!moving_.gainSwing) modulation_.setTarget(1.0f);
  moving_.count = set.count;
  // A rate that stops moving returns to the one set.
  if (rateMoved && !rateMoves()) setVoiceRate(current_, current_.rate);
}

bool Mixer::rateMoves() const noexcept {
  return (moving_.glideVoice != 0 && moving_.glideVoice == current_.id) || moving_.rateSwing;
}

double Mixer::movedRate() const noexcept {
  const bool gliding = moving_.glideVoice != 0 && moving_.glideVoice == current_.id;
  const double rate = (gliding ? moving_.glide.rate() : current_.rate) *
                      (moving_.rateSwing ? moving_.rateSwing->value : 1.0);
  return std::clamp(rate, static_cast<double>(kMinPlaybackRate),
                    static_cast<double>(kMaxPlaybackRate));
}

float Mixer::nextModulation() noexcept {
  if (moving_.gainSwing) modulation_.jumpTo(static_cast<float>(moving_.gainSwing->value));
  return modulation_.next();
}

void Mixer::moveOn(int frames) noexcept {
  const double seconds = static_cast<double>(frames) / deviceRate_;
  if (moving_.glideVoice != 0) {
    glideFrames_ += frames;
    moving_.glide.elapsed = glideFrom_ + static_cast<double>(glideFrames_) / deviceRate_;
  }
  if (moving_.rateSwing) moving_.rateSwing->advance(seconds);
  if (moving_.gainSwing) moving_.gainSwing->advance(seconds);
}

void Mixer::reportMotion() noexcept {
  glideElapsed_.store(moving_.glide.elapsed);
  glideStartTaken_.store(moving_.glideStart);
  if (moving_.rateSwing) rateSwingPlace_.store(moving_.rateSwing->place());
  if (moving_.gainSwing) gainSwingPlace_.store(moving_.gainSwing->place());
  motionTaken_.store(moving_.count);
}

bool Mixer::takeBlock() noexcept {
  const SampleBlock* block = blocks_.acquireForReading();
  if (block == nullptr) return false;
  blockTaken_ = block->serial;
  if (block->bufferId == current_.id) {
    // The same buffer rewritten: the position carries on, at the new samples' trim.
    current_.block = block;
    setVoiceRate(current_, current_.rate);
    blocks_.releasePrevious();
    return false;
  }
  // Another buffer took the output over. A sounding one plays on from the block held before
  // and fades out; the new one starts at its position 0, silent until its settings are seen.
  if (current_.block != nullptr && current_.level.value() > 0.0f) {
    fading_ = current_;
    fadeLeft_ = fadeFrames_;
  } else {
    blocks_.releasePrevious();
  }
  current_.block = block;
  current_.id = block->bufferId;
  current_.position = 0.0;
  setVoiceRate(current_, 0);
  current_.playing = false;
  current_.level.jumpTo(0.0f);
  return true;
}

void Mixer::takeSettings(bool justStarted) noexcept {
  const std::uint64_t owner = voiceId_.load();
  if (owner != current_.id) return;  // a newer buffer is being set up; its block comes later
  const bool playing = playing_.load();
  const float gain = gain_.load();
  const std::int32_t rate = rate_.load();
  if (voiceId_.load() != owner) return;
  setVoiceRate(current_, rate);
  current_.playing = playing;
  const float target = playing ? gain : 0.0f;
  // Under a crossfade the new voice enters at its own volume; the fade brings it in.
  if (justStarted && fadeLeft_ > 0) {
    current_.level.jumpTo(target);
  } else {
    current_.level.setTarget(target);
  }
}

float Mixer::interpolate(const SampleBlock& block, double position, float cutoff) const noexcept {
  const int centre = static_cast<int>(position);
  const float frac = static_cast<float>(position - centre);
  if (cutoff == PhaseTable::kCutoff) return phases_.at(block.loop() + centre, frac);
  const int reach = std::min(block.padding - 1,
                             static_cast<int>(SincKernel::kZeroCrossings / cutoff) + 1);
  const float* samples = block.loop() + centre;
  // The taps at and before the position and those after it, side by side: each side's
  // distances need no sign, and the two sums do not wait for each other. The farthest tap
  // lies (reach - 1 + frac) or (reach - frac) times the cutoff away: at most a zero crossing
  // past the kernel's half-width, within its table.
  float before = 0.0f;
  float after = 0.0f;
  for (int k = 0; k < reach; ++k) {
    before += samples[-k] * kernel_.atDistance((static_cast<float>(k) + frac) * cutoff);
    after += samples[k + 1] * kernel_.atDistance((static_cast<float>(k + 1) - frac) * cutoff);
  }
  return (before + after) * cutoff;
}

float Mixer::next(Voice& voice) const noexcept {
  if (voice.block == nullptr || voice.block->size == 0) return 0.0f;
  if (!voice.playing && voice.level.silent()) return 0.0f;
  const float level = voice.level.next();
  float value = 0.0f;
  if (level != 0.0f) {
    // One sample a frame from a whole position on: the samples as they stand.
    const bool asItStands = voice.step == 1.0 && voice.position == std::floor(voice.position);
    value = level * (asItStands ? voice.block->loop()[static_cast<int>(voice.position)]
                                : interpolate(*voice.block, voice.position, voice.cutoff));
  }
  voice.position += voice.step;
  const double size = voice.block->size;
  if (voice.position >= size) voice.position = std::fmod(voice.position, size);
  return value;
}

void Mixer::renderSpan(float* out, int frames) noexcept {
  const bool moving = moving_.moving();
  for (int f = 0; f < frames; ++f) {
    if (moving && rateMoves()) setVoiceStep(current_, movedRate());
    float value = next(current_);
    if (fadeLeft_ > 0) {
      const float outgoing = static_cast<float>(fadeLeft_) / static_cast<float>(fadeFrames_);
      value = (1.0f - outgoing) * value + outgoing * next(fading_);
      if (--fadeLeft_ == 0) {
        fading_.block = nullptr;
        blocks_.releasePrevious();
      }
    }
    // The band-limited reconstruction of a full-scale square or sawtooth overshoots at its
    // jumps (by up to about 9 %); the output never leaves full scale.
    value = std::clamp(value * gateLevel_.next() * nextModulation(), -1.0f, 1.0f);
    for (int c = 0; c < channels_; ++c) out[f * channels_ + c] = value;
    if (moving) moveOn(1);
  }
}

void Mixer::render(float* out, int frames) noexcept {
  framesAsked_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
  const bool started = fadeLeft_ == 0 && takeBlock();
  takeSettings(started);
  followMotion();
  gate_.follow(gateWord_.load());

  if (!current_.playing && current_.level.silent() && fadeLeft_ == 0) {
    quiet_.store(true);
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels_, 0.0f);
    // Time goes on while nothing sounds: the gate's grid and every motion.
    gate_.advance(frames);
    gateLevel_.jumpTo(gate_.open() ? 1.0f : 0.0f);
    moveOn(frames);
    modulation_.jumpTo(moving_.gainSwing ? static_cast<float>(moving_.gainSwing->value) : 1.0f);
    reportMotion();
    return;
  }
  quiet_.store(false);
  for (int done = 0; done < frames;) {
    const int span = gate_.framesLeftInTick(frames - done);
    gateLevel_.setTarget(gate_.open() ? 1.0f : 0.0f);
    renderSpan(out + static_cast<std::ptrdiff_t>(done) * channels_, span);
    gate_.advance(span);
    done += span;
  }
  reportMotion();
}

}  // namespace vexa
