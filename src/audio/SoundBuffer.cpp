/*
 * Checks each request against its accepted range and hands it to the mixer under the voice id
 * claimed at construction. The object holds no samples or playing position, only the format and
 * the settings its getters report. A refused request returns before a member or the mixer is
 * touched, so the two stay in step.
 */
#include "audio/SoundBuffer.h"

#include <cmath>
#include <stdexcept>

#include "audio/Mixer.h"

namespace vexa {

namespace {

const WaveFormat& checkedFormat(const WaveFormat& format) {
  if (format.formatTag != 1 || format.channels != 1 || format.bitsPerSample != 8 ||
      format.blockAlign != 1 || format.samplesPerSec < kMinPlaybackRate ||
      format.samplesPerSec > kMaxPlaybackRate) {
    throw std::invalid_argument("a sound buffer must be 8-bit mono PCM at 1 to 200000 Hz");
  }
  return format;
}

std::int32_t checkedByteCount(const BufferDesc& desc) {
  if (desc.bufferBytes < 1) throw std::invalid_argument("a sound buffer needs at least one byte");
  return desc.bufferBytes;
}

bool playable(double rate) {
  return rate >= kMinPlaybackRate && rate <= kMaxPlaybackRate;
}

// Written so that NaNs are refused too.
bool validSwing(const Swing& swing, double lowest, double highest) {
  // An infinite speed passes the comparison with 0, so isfinite has to refuse it. Equal limits are
  // accepted.
  return swing.low >= lowest && swing.high <= highest && swing.low <= swing.high &&
         swing.value >= swing.low && swing.value <= swing.high && swing.speed >= 0.0 &&
         std::isfinite(swing.speed);
}

}  // namespace

// Members are initialised in the order they are declared, which puts both checks before
// claimVoice. A throwing constructor runs no destructor, so a voice claimed ahead of a failed
// check would never be released.
SoundBuffer::SoundBuffer(Mixer& mixer, const BufferDesc& desc, const WaveFormat& format)
    : mixer_(mixer),
      byteCount_(checkedByteCount(desc)),
      format_(checkedFormat(format)),
      id_(mixer.claimVoice(format.samplesPerSec, desc.bufferBytes)),
      rate_(format.samplesPerSec) {}

SoundBuffer::~SoundBuffer() { mixer_.releaseVoice(id_); }

AudioResult SoundBuffer::writeBuffer(std::span<const std::uint8_t> samples, double pitchTrim,
                                     int cycles) {
  // Written so that a NaN trim is refused too.
  const bool trimAccepted = pitchTrim >= kMinPitchTrim && pitchTrim <= kMaxPitchTrim;
  if (samples.size() != static_cast<std::size_t>(byteCount_) || !trimAccepted || cycles < 1) {
    return AudioResult::InvalidParam;
  }
  mixer_.publishSamples(id_, samples, pitchTrim, cycles);
  return AudioResult::Ok;
}

void SoundBuffer::play() {
  // Records only what was last asked for; isPlaying() does not consult the mixer.
  playing_ = true;
  mixer_.setPlaying(id_, true);
}

void SoundBuffer::stop() {
  playing_ = false;
  mixer_.setPlaying(id_, false);
}

AudioResult SoundBuffer::setGate(const GatePattern& pattern) {
  // Written so that a NaN tick is refused too.
  const bool tickAccepted =
      pattern.tickSeconds >= kMinGateTickSeconds && pattern.tickSeconds <= kMaxGateTickSeconds;
  // With 6 ticks per cycle the limit is 64, so 63, every tick marked, is the highest mask
  // accepted.
  if (pattern.markMask >= (1u << kGateTicksPerCycle) || !tickAccepted) {
    return AudioResult::InvalidParam;
  }
  mixer_.setGate(id_, pattern);
  return AudioResult::Ok;
}

void SoundBuffer::clearGate() { mixer_.clearGate(id_); }

AudioResult SoundBuffer::setGlide(const Glide& glide) {
  // Neither time is negative by the time they are added, so one isfinite on the sum catches an
  // infinity in either. Zero seconds is accepted.
  const bool valid = playable(glide.from) && playable(glide.to) && glide.seconds >= 0.0 &&
                     glide.elapsed >= 0.0 && std::isfinite(glide.seconds + glide.elapsed);
  if (!valid) return AudioResult::InvalidParam;
  mixer_.setGlide(id_, glide);
  return AudioResult::Ok;
}

void SoundBuffer::clearGlide() { mixer_.clearGlide(id_); }

AudioResult SoundBuffer::setRateSwing(const Swing& swing) {
  // validSwing lets a low limit of exactly 0 through, but a rate multiplied by 0 would stand
  // still, hence the second test.
  if (!validSwing(swing, 0.0, 2.0) || !(swing.low > 0.0)) return AudioResult::InvalidParam;
  mixer_.setRateSwing(id_, swing);
  return AudioResult::Ok;
}

void SoundBuffer::clearRateSwing() { mixer_.clearRateSwing(id_); }

AudioResult SoundBuffer::setGainSwing(const Swing& swing) {
  if (!validSwing(swing, -1.0, 1.0)) return AudioResult::InvalidParam;
  mixer_.setGainSwing(id_, swing);
  return AudioResult::Ok;
}

void SoundBuffer::clearGainSwing() { mixer_.clearGainSwing(id_); }

// These three pass no id, so the answer does not depend on which buffer asks.
double SoundBuffer::glideElapsed() const { return mixer_.glideElapsed(); }
SwingPlace SoundBuffer::rateSwingPlace() const { return mixer_.rateSwingPlace(); }
SwingPlace SoundBuffer::gainSwingPlace() const { return mixer_.gainSwingPlace(); }

float SoundBuffer::gainFor(std::int32_t hundredthsDb) {
  // The formula alone would give 0.00001 at -10000, not silence. At -2000 it gives 0.1.
  if (hundredthsDb <= kVolumeSilent) return 0.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

AudioResult SoundBuffer::setVolume(std::int32_t hundredthsDb) {
  if (hundredthsDb < kVolumeSilent || hundredthsDb > kVolumeFull) return AudioResult::InvalidParam;
  volume_ = hundredthsDb;
  // The mixer takes a single gain, so this and setAmplitude each send the product of both stored
  // values: volume -2000 with amplitude -0.5 gives -0.05.
  mixer_.setGain(id_, gainFor(volume_) * amplitude_);
  return AudioResult::Ok;
}

AudioResult SoundBuffer::setAmplitude(float factor) {
  // The negated form refuses NaN, for which both comparisons are false.
  if (!(factor >= -1.0f && factor <= 1.0f)) return AudioResult::InvalidParam;
  amplitude_ = factor;
  mixer_.setGain(id_, gainFor(volume_) * amplitude_);
  return AudioResult::Ok;
}

AudioResult SoundBuffer::setFrequency(std::int32_t samplesPerSecond) {
  // Replaced ahead of the range check, which would refuse 0; getFrequency() then reports the
  // format's rate, not 0.
  if (samplesPerSecond == 0) samplesPerSecond = format_.samplesPerSec;
  if (samplesPerSecond < kMinPlaybackRate || samplesPerSecond > kMaxPlaybackRate) {
    return AudioResult::InvalidParam;
  }
  rate_ = samplesPerSecond;
  mixer_.setRate(id_, samplesPerSecond);
  return AudioResult::Ok;
}

}  // namespace vexa
