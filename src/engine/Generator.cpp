#include "engine/Generator.h"

#include <algorithm>
#include <array>

#include "common/NumberFormat.h"
#include "common/Rounding.h"

namespace vexa {

namespace {

constexpr std::array<std::int32_t, 4> kSampleRates = {11025, 22050, 24000, 48000};
constexpr std::array<std::int32_t, 4> kBufferLengths = {4096, 8192, 16384, 32768};
constexpr std::array<std::int32_t, 4> kAttenuations = {0, -1000, -2000, -3000};

// The digit wheels' range.
constexpr float kLowestEntry = 0.1f;
constexpr float kHighestEntry = 9999.9f;
constexpr float kStartUpFrequency = 1000.0f;

constexpr std::size_t kShapeCount = static_cast<std::size_t>(Shape::Ramp) + 1;

bool inTable(std::int16_t index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

const char* const Generator::kHeaderCaption = "Programmed by\r\nthe Vexa team";

Generator::Generator(GeneratorHost& host) : host_(host) {}

void Generator::startUp(const DeviceOpener& open) {
  host_.showHeader(kHeaderCaption);
  state_.ampFactor = 1.0f;
  state_.sampleRate = 48000;
  state_.bufferLength = 16384;
  device_ = open();
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  rates_.playOwn(state_.sampleRate);
  host_.setRateBarValue(rates_.barValue());
  chopMarkChanged(kStartUpKnobs.chopMark);
  chopRateChanged(kStartUpKnobs.chopRate);
  selectSampleRate(3);
  levelChanged(kStartUpKnobs.level);
  // The one tone start-up builds: everything before only set the state up.
  enterFrequency(kStartUpFrequency);
  host_.centerform();
}

bool Generator::needsNewBuffer(std::int32_t count) const {
  return !buffer_ || count != state_.bufferDesc.bufferBytes ||
         buffer_->format() != state_.waveFormat;
}

void Generator::GenerateTone(float frequency, float level) {
  const auto layout = toneLayout(frequency, state_.sampleRate, state_.bufferLength);
  if (!layout) return;
  const std::int32_t count = layout->count;

  // While a sweep runs, the read-outs name the pitch that sounds, not the tone it swings from.
  const float shown = sweep_.running() ? soundingFrequency() : frequency;
  host_.SetDigitalSelector(shown);
  showFrequencyAndPeriod(shown);
  host_.showLevel(formatPercent(level, 0));

  const bool newBuffer = needsNewBuffer(count);
  if (newBuffer) {
    const std::int32_t oldOwnRate = rates_.own();
    state_.bufferDesc.bufferBytes = count;
    state_.bufferDesc.flags = BufferDesc::kToneBuffer;
    // The old buffer is released by the assignment; it sounds on until the new one's samples
    // take over.
    buffer_ =
        device_->createSoundBuffer(state_.bufferDesc, state_.waveFormat);
    setBufferVolume(state_.attenuation);
    // A new buffer plays at its own rate: the bar's rate is gone. A running sweep carries on in
    // the new rate's terms; if its rates cannot be carried over it ends, and the tone it was
    // built from plays (and shows) at the buffer's own rate.
    rates_.playOwn(state_.waveFormat.samplesPerSec);
    if (sweep_.running() && rates_.own() != oldOwnRate) {
      if (sweep_.rescale(rates_.own())) {
        rates_.sweepAt(sweep_.fields().sweepRate);
      } else {
        leaveSweep();
      }
    }
  }
  // The samples hold the shape at full scale and the pitch their loop has; the output plays
  // them at the pitch asked for and at the level as one gain (the modulation and the chop
  // move that gain on the output's clock). A new level alone writes no samples.
  buffer_->setAmplitude(level);
  if (on_) buffer_->play();
  CalculateWobbulation();
  if (newBuffer) {
    // A new buffer starts at its own rate; the nominal rate and a running sweep's glide carry
    // over to it.
    applyRate();
    if (sweep_.running()) handOverGlide(sweepElapsed());
  }
  // The samples go last, so that a new buffer plays with all of the above from its first frame.
  const WrittenTone tone{*layout, state_.sampleRate, state_.shape,
                         layout->pitchTrim(frequency, state_.sampleRate)};
  if (newBuffer || !(tone == written_)) {
    buffer_->writeBuffer(
        synthesizer_.loop(tone.layout, tone.sampleRate, tone.shape), tone.pitchTrim);
    written_ = tone;
  }
  host_.drawTrace(shown, level);
}

void Generator::showFrequencyAndPeriod(float hertz) {
  host_.showFrequency(roundHalfEven(static_cast<double>(hertz) * 10.0) / 10.0);
  const float period = 1000.0f / hertz;
  host_.showPeriod(roundHalfEven(static_cast<double>(period) * 100.0) / 100.0);
}

bool Generator::enterFrequency(float hertz) {
  if (!(hertz >= kLowestEntry && hertz <= kHighestEntry)) {
    host_.refuse("Frequency must be 0.1 to 9999.9 Hz");
    host_.SetDigitalSelector(shownFrequency());
    return false;
  }
  if (!carriesTone(state_.sampleRate, hertz)) {
    host_.refuse("Frequency must be at most " + formatFixed(highestTone(state_.sampleRate), 1) +
                 " Hz");
    host_.SetDigitalSelector(shownFrequency());
    return false;
  }
  // A frequency entered by hand takes over from a running sweep.
  const bool sweeping = sweep_.running();
  if (sweeping) leaveSweep();
  state_.frequency = hertz;
  host_.setSweepStartText(formatGeneral(state_.frequency));
  rebuild();
  if (sweeping) applyRate();
  return true;
}

double Generator::highestToneNeeded() const {
  if (!sweep_.running()) return state_.frequency;
  const SweepFields& f = sweep_.fields();
  return std::max(f.sweepStart, f.sweepEnd);
}

void Generator::selectShape(std::int16_t index) {
  if (!inTable(index, kShapeCount)) return;  // no such switch to light, no such shape to build
  host_.showChoice(SwitchGroup::Shape, index);
  state_.shape = index;
  rebuild();
}

void Generator::selectSampleRate(std::int16_t index) {
  if (inTable(index, kSampleRates.size()) && buffer_ &&
      !carriesTone(kSampleRates[static_cast<std::size_t>(index)], highestToneNeeded())) {
    const auto kept = std::find(kSampleRates.begin(), kSampleRates.end(), state_.sampleRate);
    host_.showChoice(SwitchGroup::SampleRate, static_cast<int>(kept - kSampleRates.begin()));
    host_.refuse("Sample rate too low for " + formatFixed(highestToneNeeded(), 1) + " Hz");
    return;
  }
  host_.showChoice(SwitchGroup::SampleRate, index);
  if (inTable(index, kSampleRates.size())) {
    state_.sampleRate = kSampleRates[static_cast<std::size_t>(index)];
  }
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  const RateBarRange range = PlaybackRates::barRange(state_.sampleRate);
  host_.setRateBar(range.maximum, range.minimum, roundToInt32(state_.sampleRate / 10.0));
  // The bar now stands at the buffer's own rate, and so does the tone, new buffer or not.
  rates_.clearHand();
  rebuild();
  applyRate();
}

void Generator::selectBufferLength(std::int16_t index) {
  host_.showChoice(SwitchGroup::BufferLength, index);
  if (inTable(index, kBufferLengths.size())) {
    state_.bufferLength = kBufferLengths[static_cast<std::size_t>(index)];
  }
  rebuild();
}

void Generator::selectAttenuation(std::int16_t index) {
  host_.showChoice(SwitchGroup::Attenuation, index);
  state_.attenuation = index >= 1 && inTable(index, kAttenuations.size())
                           ? kAttenuations[static_cast<std::size_t>(index)]
                           : 0;
  setBufferVolume(state_.attenuation);
}

void Generator::switchOnOff(std::int16_t index) {
  host_.showChoice(SwitchGroup::OnOff, index);
  if (index != 0 && index != 1) return;
  on_ = index == 1;
  if (buffer_) {
    if (index == 1) {
      buffer_->play();
    } else {
      buffer_->stop();
    }
  }
  host_.showOnLamp(index == 1);
}

void Generator::levelChanged(std::int16_t nValue) {
  state_.level = static_cast<float>(nValue / 100.0);
  rebuild();
}

void Generator::applyRate() {
  // The bar shows the rate in force, whatever set it: the hand, a sweep, or a new buffer
  // returning to its own rate.
  host_.setRateBarValue(rates_.barValue());
  if (buffer_) buffer_->setFrequency(rates_.inForce());
}

void Generator::setBufferVolume(std::int32_t volume) {
  if (buffer_) buffer_->setVolume(volume);
}

void Generator::unload() { buffer_.reset(); }

void Generator::exit() {
  if (buffer_) buffer_->stop();
}

}  // namespace vexa
