#include "engine/Generator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "engine/OutputChoices.h"

namespace vexa {

namespace {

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

Generator::Generator(EffectClock& clock) : clock_(clock) {}

void Generator::startUp(const DeviceOpener& open) {
  state_.ampFactor = 1.0f;
  state_.sampleRate = 48000;
  state_.bufferLength = 16384;
  device_ = open();
  const Mixer::Change change = oneChange();
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  rates_.playOwn(state_.sampleRate);
  chopMarkChanged(kStartUpKnobs.chopMark);
  chopRateChanged(kStartUpKnobs.chopRate);
  selectSampleRate(3);
  levelChanged(kStartUpKnobs.level);
  // The one tone start-up builds: everything before only set the state up.
  enterFrequency(kStartUpFrequency);
}

bool Generator::needsNewBuffer(std::int32_t count) const {
  return !buffer_ || count != state_.bufferDesc.bufferBytes ||
         buffer_->format() != state_.waveFormat;
}

void Generator::GenerateTone(float frequency, float level) {
  const auto layout = toneLayout(frequency, state_.sampleRate, state_.bufferLength);
  if (!layout) return;
  const std::int32_t count = layout->count;

  const bool newBuffer = needsNewBuffer(count);
  if (newBuffer) {
    const std::int32_t oldOwnRate = rates_.own();
    state_.bufferDesc.bufferBytes = count;
    state_.bufferDesc.flags = BufferDesc::kToneBuffer;
    // The old buffer is released by the assignment; it sounds on until the new one takes
    // over with its samples.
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
  const WrittenTone tone{*layout, state_.sampleRate, state_.shape,
                         layout->pitchTrim(frequency, state_.sampleRate)};
  if (newBuffer || !(tone == written_)) {
    buffer_->writeBuffer(synthesizer_.loop(tone.layout, tone.sampleRate, tone.shape),
                         tone.pitchTrim, tone.layout.cycles);
    written_ = tone;
  }
  // While a sweep runs, the read-outs name the pitch that sounds, not the tone it swings from.
  readSweepPlace();
}

void Generator::writeSweepStart(const std::string& text) {
  oneShots_.push_back({OneShot::Kind::WriteSweepStart, text});
}

void Generator::refuse(const std::string& reason) {
  oneShots_.push_back({OneShot::Kind::Refuse, reason});
}

OneShots Generator::takeOneShots() { return std::exchange(oneShots_, {}); }

bool Generator::enterFrequency(float hertz) {
  const Mixer::Change change = oneChange();
  if (!(hertz >= kLowestEntry && hertz <= kHighestEntry)) {
    refuse("Frequency must be 0.1 to 9999.9 Hz");
    return false;
  }
  if (!carriesTone(state_.sampleRate, hertz)) {
    refuse("Frequency must be at most " + formatFixed(highestTone(state_.sampleRate), 1) + " Hz");
    return false;
  }
  // A frequency entered by hand takes over from a running sweep.
  const bool sweeping = sweep_.running();
  if (sweeping) leaveSweep();
  state_.frequency = hertz;
  writeSweepStart(formatGeneral(state_.frequency));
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
  const Mixer::Change change = oneChange();
  if (!inTable(index, kShapeCount)) return;  // no such switch to light, no such shape to build
  state_.shape = index;
  rebuild();
}

void Generator::selectSampleRate(std::int16_t index) {
  const Mixer::Change change = oneChange();
  if (!inTable(index, kSampleRates.size())) return;
  const std::int32_t rate = kSampleRates[static_cast<std::size_t>(index)];
  if (buffer_ && !carriesTone(rate, highestToneNeeded())) {
    refuse("Sample rate too low for " + formatFixed(highestToneNeeded(), 1) + " Hz");
    return;
  }
  state_.sampleRate = rate;
  state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
  // The bar now stands at the buffer's own rate, and so does the tone, new buffer or not.
  rates_.clearHand();
  rebuild();
  applyRate();
}

void Generator::selectBufferLength(std::int16_t index) {
  const Mixer::Change change = oneChange();
  if (!inTable(index, kBufferLengths.size())) return;
  state_.bufferLength = kBufferLengths[static_cast<std::size_t>(index)];
  rebuild();
}

void Generator::selectAttenuation(std::int16_t index) {
  const Mixer::Change change = oneChange();
  if (!inTable(index, kAttenuations.size())) return;
  state_.attenuation = kAttenuations[static_cast<std::size_t>(index)];
  setBufferVolume(state_.attenuation);
}

void Generator::switchOnOff(std::int16_t index) {
  const Mixer::Change change = oneChange();
  if (index != 0 && index != 1) return;
  on_ = index == 1;
  if (buffer_) {
    if (on_) {
      buffer_->play();
    } else {
      buffer_->stop();
    }
  }
}

void Generator::levelChanged(std::int16_t nValue) {
  const Mixer::Change change = oneChange();
  state_.level = static_cast<float>(nValue / 100.0);
  rebuild();
}

void Generator::applyRate() {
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
