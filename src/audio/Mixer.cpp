#include "audio/Mixer.h"

#include <algorithm>
#include <array>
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

// Samples of one cycle of the tone a block holds.
double cycleLength(const SampleBlock& block) {
  return static_cast<double>(block.size) / block.cycles;
}

// Where in its cycle (0 to 1) a loop read at `position` stands.
double phaseAt(const SampleBlock& block, double position) {
  const double cycles = position / cycleLength(block);
  return cycles - std::floor(cycles);
}

}  // namespace

Mixer::Change::Change(Mixer* mixer) : mixer_(mixer) {
  if (mixer_ != nullptr) ++mixer_->changesOpen_;
}

Mixer::Change::~Change() {
  if (mixer_ != nullptr && --mixer_->changesOpen_ == 0) mixer_->handOver();
}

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

void Mixer::changed() {
  unsent_ = true;
  if (changesOpen_ == 0) handOver();
}

void Mixer::handOver() {
  // A claimed voice without samples waits for them: the buffer it replaces sounds on.
  if (!unsent_ || staged_.block == nullptr) return;
  values_.publish(staged_);
  handedOver_ = staged_;
  unsent_ = false;
  if (onHandOver_) onHandOver_();
}

std::uint64_t Mixer::claimVoice(std::int32_t ownRate, int sampleCount) {
  voiceId_ = nextId_++;
  staged_.block = nullptr;
  staged_.playing = false;
  staged_.gain = 1.0f;
  staged_.rate = ownRate;
  claimedSize_ = sampleCount;
  changed();
  return voiceId_;
}

void Mixer::stageClaimedSilence() {
  if (claimedSize_ < 0) return;
  const std::vector<std::uint8_t> silence(static_cast<std::size_t>(claimedSize_), 128);
  publishSamples(voiceId_, silence, 1.0, 1);
}

void Mixer::releaseVoice(std::uint64_t id) {
  if (!ownsVoice(id)) return;
  const Change release(this);
  staged_.playing = false;
  stageClaimedSilence();
  // Nothing is left to move, so the output may rest.
  if (staged_.motion.moving()) {
    changeMotion(id, [](Motion& m) {
      m.glideVoice = 0;
      m.rateSwing.reset();
      m.gainSwing.reset();
    });
  }
  changed();
}

void Mixer::setPlaying(std::uint64_t id, bool playing) {
  if (!ownsVoice(id)) return;
  if (playing && wakeUp_) wakeUp_();
  staged_.playing = playing;
  changed();
}

void Mixer::setGain(std::uint64_t id, float gain) {
  if (!ownsVoice(id)) return;
  staged_.gain = gain;
  changed();
}

void Mixer::setRate(std::uint64_t id, std::int32_t rate) {
  if (!ownsVoice(id)) return;
  staged_.rate = rate;
  changed();
}

void Mixer::publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes,
                           double pitchTrim, int cycles) {
  if (!ownsVoice(id)) return;
  // Neither a block a value may still bring to the audio thread, nor the one staged.
  std::array<const SampleBlock*, 3> inValues{};
  std::size_t named = 0;
  values_.forEachValue([&](const VoiceValue& v) { inValues[named++] = v.block; });
  SampleBlock& block =
      blocks_.blockForWriting({inValues[0], inValues[1], inValues[2], staged_.block});
  block.assign(id, bytes, padding_, std::clamp(pitchTrim, kMinPitchTrim, kMaxPitchTrim),
               std::max(cycles, 1));
  block.serial = ++blocksPublished_;
  staged_.block = &block;
  claimedSize_ = -1;
  changed();
}

void Mixer::setGate(std::uint64_t id, const GatePattern& pattern) {
  if (!ownsVoice(id)) return;
  if (staged_.gateWord == 0) ++gateStarts_;
  staged_.gateWord = GateClock::encode(pattern, gateStarts_);
  changed();
}

void Mixer::clearGate(std::uint64_t id) {
  if (!ownsVoice(id)) return;
  staged_.gateWord = 0;
  changed();
}

template <class Edit>
void Mixer::changeMotion(std::uint64_t id, Edit edit) {
  if (!ownsVoice(id)) return;
  Motion& motion = staged_.motion;
  const bool wasMoving = motion.moving();
  edit(motion);
  ++motion.count;
  if (motion.moving() && !wasMoving && wakeUp_) wakeUp_();
  changed();
}

void Mixer::setGlide(std::uint64_t id, const Glide& glide) {
  changeMotion(id, [&](Motion& m) {
    m.glideVoice = id;
    ++m.glideStart;
    m.glide = glide;
  });
}

void Mixer::clearGlide(std::uint64_t id) {
  changeMotion(id, [](Motion& m) { m.glideVoice = 0; });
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
  if (glideStartTaken_.load() != staged_.motion.glideStart) return staged_.motion.glide.elapsed;
  return glideElapsed_.load();
}

SwingPlace Mixer::rateSwingPlace() const {
  if (motionTaken_.load() == staged_.motion.count) return rateSwingPlace_.load();
  return staged_.motion.rateSwing.value_or(Swing{}).place();
}

SwingPlace Mixer::gainSwingPlace() const {
  if (motionTaken_.load() == staged_.motion.count) return gainSwingPlace_.load();
  return staged_.motion.gainSwing.value_or(Swing{}).place();
}

std::span<const float> Mixer::voiceSamples() const {
  const SampleBlock* block = staged_.block;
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

void Mixer::follow(const VoiceValue& value) noexcept {
  const bool started = value.block != current_.block && takeBlock(*value.block);
  setVoiceRate(current_, value.rate);
  current_.playing = value.playing;
  const float target = value.playing ? value.gain : 0.0f;
  // Under a crossfade a new voice enters at its own volume; the fade brings it in.
  if (started && fadeLeft_ > 0) {
    current_.level.jumpTo(target);
  } else {
    current_.level.setTarget(target);
  }
  followMotion(value.motion);
  gateWord_ = value.gateWord;
}

bool Mixer::takeBlock(const SampleBlock& block) noexcept {
  const bool newVoice = block.bufferId != current_.id;
  const double phase =
      current_.block != nullptr ? phaseAt(*current_.block, current_.position) : 0.0;
  if (current_.block != nullptr && current_.level.value() > 0.0f) {
    fading_ = current_;
    fadeLeft_ = fadeFrames_;
  }
  current_.block = &block;
  current_.id = block.bufferId;
  current_.position = phase * cycleLength(block);
  blocks_.hold(&block, fadeLeft_ > 0 ? fading_.block : nullptr);
  if (newVoice) {
    current_.playing = false;
    current_.level.jumpTo(0.0f);
  }
  return newVoice;
}

void Mixer::followMotion(const Motion& set) noexcept {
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

bool Mixer::moves(const Voice& voice) noexcept {
  return voice.block != nullptr && voice.block->size > 0 &&
         (voice.playing || !voice.level.silent());
}

float Mixer::sound(Voice& voice) const noexcept {
  const float level = voice.level.next();
  if (level == 0.0f) return 0.0f;
  // One sample a frame from a whole position on: the samples as they stand.
  const bool asItStands = voice.step == 1.0 && voice.position == std::floor(voice.position);
  return level * (asItStands ? voice.block->loop()[static_cast<int>(voice.position)]
                             : interpolate(*voice.block, voice.position, voice.cutoff));
}

void Mixer::advance(Voice& voice) noexcept {
  voice.position += voice.step;
  const double size = voice.block->size;
  if (voice.position >= size) voice.position = std::fmod(voice.position, size);
}

void Mixer::lockFadingToPlaying() noexcept {
  const double scale = cycleLength(*fading_.block) / cycleLength(*current_.block);
  fading_.position = phaseAt(*current_.block, current_.position) * cycleLength(*fading_.block);
  fading_.step = current_.step * scale;
  fading_.cutoff = cutoffFor(fading_.step);
}

void Mixer::renderSpan(float* out, int frames) noexcept {
  const bool moving = moving_.moving();
  for (int f = 0; f < frames; ++f) {
    if (moving && rateMoves()) setVoiceStep(current_, movedRate());
    const bool currentMoves = moves(current_);
    float value = currentMoves ? sound(current_) : 0.0f;
    if (fadeLeft_ > 0) {
      const float outgoing = static_cast<float>(fadeLeft_) / static_cast<float>(fadeFrames_);
      float old = 0.0f;
      if (moves(fading_)) {
        // Read at the new samples' phase, so that the two never cancel; while the new ones
        // are stopped, the old ones move on by themselves.
        if (currentMoves) lockFadingToPlaying();
        old = sound(fading_);
        if (!currentMoves) advance(fading_);
      }
      value = (1.0f - outgoing) * value + outgoing * old;
      if (--fadeLeft_ == 0) {
        fading_.block = nullptr;
        blocks_.hold(current_.block, nullptr);
      }
    }
    if (currentMoves) advance(current_);
    // The band-limited reconstruction of a full-scale square or sawtooth overshoots at its
    // jumps (by up to about 9 %); the output never leaves full scale.
    value = std::clamp(value * gateLevel_.next() * nextModulation(), -1.0f, 1.0f);
    for (int c = 0; c < channels_; ++c) out[f * channels_ + c] = value;
    if (moving) moveOn(1);
  }
}

void Mixer::render(float* out, int frames) noexcept {
  framesAsked_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
  // New samples wait for a crossfade under way to end, and the settings made with them too.
  if (fadeLeft_ == 0 && values_.take(taken_)) follow(taken_);
  gate_.follow(gateWord_);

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
