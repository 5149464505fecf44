#pragma once
// Plain descriptions of the one kind of sound buffer the generator plays: unsigned 8-bit mono
// PCM, one byte per sample, so the sample rate equals the bytes per second.

#include <cstdint>

namespace vexa {

// The PCM format of a buffer, fixed when the buffer is created.
struct WaveFormat {
  std::int16_t formatTag = 0;       // 1 = PCM
  std::int16_t channels = 0;        // 1 = mono
  std::int32_t samplesPerSec = 0;   // the buffer's own playback rate
  std::int32_t avgBytesPerSec = 0;  // equals samplesPerSec for 8-bit mono
  std::int16_t blockAlign = 0;      // 1
  std::int16_t bitsPerSample = 0;   // 8
  std::int16_t extraSize = 0;       // 0

  // 8-bit mono PCM at the given rate.
  static WaveFormat pcm8Mono(std::int32_t samplesPerSec) {
    return {1, 1, samplesPerSec, samplesPerSec, 1, 8, 0};
  }
  bool operator==(const WaveFormat&) const = default;
};

// Capability flags of a buffer and its byte count.
struct BufferDesc {
  static constexpr std::int32_t kStatic = 0x02;
  static constexpr std::int32_t kCtrlFrequency = 0x20;
  static constexpr std::int32_t kCtrlVolume = 0x80;
  static constexpr std::int32_t kToneBuffer = kStatic | kCtrlFrequency | kCtrlVolume;  // 162

  std::int32_t flags = 0;
  std::int32_t bufferBytes = 0;
};

// What a request to a buffer returned. Refused requests change nothing.
enum class AudioResult { Ok, InvalidParam };

// Limits of the requests a buffer accepts.
inline constexpr std::int32_t kMinPlaybackRate = 1;        // samples per second
inline constexpr std::int32_t kMaxPlaybackRate = 200000;   // samples per second
inline constexpr std::int32_t kVolumeFull = 0;             // hundredths of a decibel
inline constexpr std::int32_t kVolumeSilent = -10000;      // hundredths of a decibel
inline constexpr double kMinPitchTrim = 0.5;               // factor on the playback rate
inline constexpr double kMaxPitchTrim = 2.0;

// The share of a buffer's Nyquist frequency (half its rate) up to which the output reproduces a
// tone faithfully: at its level within 0.1 dB, with every image at least 90 dB down. Above it the
// mixer's interpolator would dull the tone, or its image would stand too close to filter away.
inline constexpr double kFaithfulBandShare = 0.92;

// The highest tone samples at `sampleRate` can carry faithfully, in tenths of a hertz rounded
// down, as the window shows it: 5071.5 Hz at 11025, 10143.0 Hz at 22050.
constexpr double highestTone(std::int32_t sampleRate) {
  const double tenths = kFaithfulBandShare * sampleRate / 2.0 * 10.0;
  return static_cast<double>(static_cast<std::int64_t>(tenths)) / 10.0;
}

// Whether samples at `sampleRate` carry a tone of `hertz` faithfully: above 0 and at most
// highestTone. NaN is carried by no rate.
constexpr bool carriesTone(std::int32_t sampleRate, double hertz) {
  return hertz > 0.0 && hertz <= highestTone(sampleRate);
}

// A gate that opens and closes the output on a grid of equal ticks, counted in output frames.
// A cycle is kGateTicksPerCycle ticks; the output sounds during tick k of each cycle when bit
// k of `markMask` is set and is silent during the others.
inline constexpr int kGateTicksPerCycle = 6;
inline constexpr double kMinGateTickSeconds = 0.001;
inline constexpr double kMaxGateTickSeconds = 10.0;

struct GatePattern {
  std::uint8_t markMask = 0;  // bits 0 to 5: the ticks of a cycle that sound
  double tickSeconds = 0.0;   // kMinGateTickSeconds to kMaxGateTickSeconds
  bool operator==(const GatePattern&) const = default;
};

}  // namespace vexa
