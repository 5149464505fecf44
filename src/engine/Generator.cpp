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

void Generator::startUp(const DeviceOpener& open) {
  state_.ampFactor = 1.0f;
  state_.sampleRate = 48000;
  state_.bufferLength = 16384;
  device_ = open();
  staged([&] {
    state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
    rates_.playOwn(state_.sampleRate);
    chopMarkChanged(kStartUpKnobs.chopMark);
    chopRateChanged(kStartUpKnobs.chopRate);
    selectSampleRate(3);
    levelChanged(kStartUpKnobs.level);
    // The tone is built here, once: the settings before it only set the state up.
    enterFrequency(kStartUpFrequency);
  });
}

bool Generator::needsNewBuffer(std::int32_t count) const {
  return !buffer_ || count != buffer_->byteCount() || buffer_->format() != state_.waveFormat;
}

void Generator::stageTone() {
  const auto layout = toneLayout(state_.frequency, state_.sampleRate, state_.bufferLength);
  if (!layout) return;
  if (needsNewBuffer(layout->count)) {
    const std::int32_t oldOwnRate = rates_.own();
    state_.bufferDesc.bufferBytes = layout->count;
    state_.bufferDesc.flags = BufferDesc::kToneBuffer;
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
  CalculateWobbulation();
  // While a sweep runs, the read-outs name the pitch that sounds, not the tone it swings from.
  readSweepPlace();
}

void Generator::commit() {
  if (!device_) return;
  const Mixer::Change change(&device_->mixer());
  if (released_) {
    buffer_.reset();
    return;
  }
  // The samples hold the shape at full scale and the pitch their loop has; the output plays
  // them at the pitch asked for and at the level as one gain (the modulation and the chop
  // move that gain on the output's clock). A new level alone writes no samples.
  const auto layout = toneLayout(state_.frequency, state_.sampleRate, state_.bufferLength);
  if (layout && needsNewBuffer(layout->count)) {
    // The old buffer is released by the assignment; it sounds on until the new one takes
    // over with its samples, and everything set on the new one below is in force from its
    // first frame.
    buffer_ = device_->createSoundBuffer(state_.bufferDesc, state_.waveFormat);
    ++buffersMade_;
    handed_.tone.reset();  // a new buffer holds silence
  }
  if (!buffer_) return;
  SoundBuffer& buffer = *buffer_;
  if (layout) {
    const WrittenTone tone{*layout, state_.sampleRate, state_.shape,
                           layout->pitchTrim(state_.frequency, state_.sampleRate)};
    if (handed_.tone != tone) {
      buffer.writeBuffer(synthesizer_.loop(tone.layout, tone.sampleRate, tone.shape),
                         tone.pitchTrim, tone.layout.cycles);
      handed_.tone = tone;
    }
  }
  const bool playing = on_ && !exiting_;
  if (buffer.isPlaying() != playing) {
    if (playing) {
      buffer.play();
    } else {
      buffer.stop();
    }
  }
  if (buffer.getVolume() != state_.attenuation) buffer.setVolume(state_.attenuation);
  if (buffer.getAmplitude() != state_.level) buffer.setAmplitude(state_.level);
  if (buffer.getFrequency() != rates_.inForce()) buffer.setFrequency(rates_.inForce());
  commitMotions(buffer);
}

void Generator::writeSweepStart(const std::string& text) {
  oneShots_.push_back({OneShot::Kind::WriteSweepStart, text});
}

void Generator::refuse(const std::string& reason) {
  oneShots_.push_back({OneShot::Kind::Refuse, reason});
}

OneShots Generator::takeOneShots() {
  return std::exchange(oneShots_, {});
}

bool Generator::enterFrequency(float hertz) {
  bool taken = false;
  staged([&] {
    if (!(hertz >= kLowestEntry && hertz <= kHighestEntry)) {
      return refuse("Frequency must be 0.1 to 9999.9 Hz");
    }
    if (!carriesTone(state_.sampleRate, hertz)) {
      return refuse("Frequency must be at most " + formatFixed(highestTone(state_.sampleRate), 1) +
                    " Hz");
    }
    // A frequency entered by hand takes over from a running sweep.
    if (sweep_.running()) leaveSweep();
    state_.frequency = hertz;
    writeSweepStart(formatGeneral(state_.frequency));
    stageTone();
    taken = true;
  });
  return taken;
}

double Generator::highestToneNeeded() const {
  if (!sweep_.running()) return state_.frequency;
  const SweepFields& f = sweep_.fields();
  return std::max(f.sweepStart, f.sweepEnd);
}

void Generator::selectShape(std::int16_t index) {
  staged([&] {
    if (!inTable(index, kShapeCount)) return;  // no such switch to light, no such shape to build
    state_.shape = index;
    stageTone();
  });
}

void Generator::selectSampleRate(std::int16_t index) {
  staged([&] {
    if (!inTable(index, kSampleRates.size())) return;
    const std::int32_t rate = kSampleRates[static_cast<std::size_t>(index)];
    if (buffer_ && !carriesTone(rate, highestToneNeeded())) {
      return refuse("Sample rate too low for " + formatFixed(highestToneNeeded(), 1) + " Hz");
    }
    state_.sampleRate = rate;
    state_.waveFormat = WaveFormat::pcm8Mono(state_.sampleRate);
    // The bar now stands at the buffer's own rate, and so does the tone, new buffer or not.
    rates_.clearHand();
    stageTone();
  });
}

void Generator::selectBufferLength(std::int16_t index) {
  staged([&] {
    if (!inTable(index, kBufferLengths.size())) return;
    state_.bufferLength = kBufferLengths[static_cast<std::size_t>(index)];
    stageTone();
  });
}

void Generator::selectAttenuation(std::int16_t index) {
  staged([&] {
    if (!inTable(index, kAttenuations.size())) return;
    state_.attenuation = kAttenuations[static_cast<std::size_t>(index)];
  });
}

void Generator::switchOnOff(std::int16_t index) {
  staged([&] {
    if (index != 0 && index != 1) return;
    on_ = index == 1;
  });
}

void Generator::levelChanged(std::int16_t nValue) {
  staged([&] {
    state_.level = static_cast<float>(nValue / 100.0);
    stageTone();
  });
}

void Generator::unload() {
  staged([&] { released_ = true; });
}

void Generator::exit() {
  staged([&] { exiting_ = true; });
}

}  // namespace vexa
