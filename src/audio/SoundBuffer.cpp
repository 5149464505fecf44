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

}  // namespace

SoundBuffer::SoundBuffer(Mixer& mixer, const BufferDesc& desc, const WaveFormat& format)
    : mixer_(mixer),
      byteCount_(checkedByteCount(desc)),
      format_(checkedFormat(format)),
      id_(mixer.claimVoice(format.samplesPerSec, desc.bufferBytes)),
      rate_(format.samplesPerSec) {}

SoundBuffer::~SoundBuffer() { mixer_.releaseVoice(id_); }

AudioResult SoundBuffer::writeBuffer(std::span<const std::uint8_t> samples, double pitchTrim) {
  // Written so that a NaN trim is refused too.
  const bool trimAccepted = pitchTrim >= kMinPitchTrim && pitchTrim <= kMaxPitchTrim;
  if (samples.size() != static_cast<std::size_t>(byteCount_) || !trimAccepted) {
    return AudioResult::InvalidParam;
  }
  mixer_.publishSamples(id_, samples, pitchTrim);
  return AudioResult::Ok;
}

void SoundBuffer::play() {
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
  if (pattern.markMask >= (1u << kGateTicksPerCycle) || !tickAccepted) {
    return AudioResult::InvalidParam;
  }
  mixer_.setGate(id_, pattern);
  return AudioResult::Ok;
}

void SoundBuffer::clearGate() { mixer_.clearGate(id_); }

float SoundBuffer::gainFor(std::int32_t hundredthsDb) {
  if (hundredthsDb <= kVolumeSilent) return 0.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

AudioResult SoundBuffer::setVolume(std::int32_t hundredthsDb) {
  if (hundredthsDb < kVolumeSilent || hundredthsDb > kVolumeFull) return AudioResult::InvalidParam;
  volume_ = hundredthsDb;
  mixer_.setGain(id_, gainFor(volume_) * amplitude_);
  return AudioResult::Ok;
}

AudioResult SoundBuffer::setAmplitude(float factor) {
  if (!(factor >= -1.0f && factor <= 1.0f)) return AudioResult::InvalidParam;
  amplitude_ = factor;
  mixer_.setGain(id_, gainFor(volume_) * amplitude_);
  return AudioResult::Ok;
}

AudioResult SoundBuffer::setFrequency(std::int32_t samplesPerSecond) {
  if (samplesPerSecond == 0) samplesPerSecond = format_.samplesPerSec;
  if (samplesPerSecond < kMinPlaybackRate || samplesPerSecond > kMaxPlaybackRate) {
    return AudioResult::InvalidParam;
  }
  rate_ = samplesPerSecond;
  mixer_.setRate(id_, samplesPerSecond);
  return AudioResult::Ok;
}

}  // namespace vexa
