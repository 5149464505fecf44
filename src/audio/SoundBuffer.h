#pragma once
// One looping static sound buffer of 8-bit unsigned mono PCM. Its byte count and format are
// fixed at creation. Creating a buffer takes the output over from any earlier one; destroying
// it (releasing it) silences it.
//
// A new buffer is stopped, at full volume (0) and at its format's own rate, and holds silence.
// When it replaces a sounding buffer, the old one fades out over a few milliseconds while the
// new one starts (Mixer), so a change of tone does not click.
// Requests the device refuses (a volume or rate out of range, a write of the wrong size) return
// AudioResult::InvalidParam and change nothing; nothing here throws after construction.
//
// Threads: create, use and destroy on one control thread (the UI thread).

#include <cstdint>
#include <span>

#include "audio/AudioFormat.h"

namespace vexa {

class Mixer;

class SoundBuffer {
 public:
  // Throws std::invalid_argument for a byte count below 1 or a format other than 8-bit mono
  // PCM at an accepted rate.
  SoundBuffer(Mixer& mixer, const BufferDesc& desc, const WaveFormat& format);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  std::int32_t byteCount() const { return byteCount_; }
  const WaveFormat& format() const { return format_; }

  // Overwrites the whole buffer, also while it plays; the play position carries on.
  AudioResult writeBuffer(std::span<const std::uint8_t> samples);

  // Plays from the current position, wrapping at the end, until stopped; playing again keeps
  // it playing.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  // Attenuation in hundredths of a decibel, kVolumeSilent (-10000) to kVolumeFull (0).
  AudioResult setVolume(std::int32_t hundredthsDb);
  std::int32_t getVolume() const { return volume_; }

  // Playback rate in samples per second, kMinPlaybackRate to kMaxPlaybackRate; 0 restores the
  // format's own rate.
  AudioResult setFrequency(std::int32_t samplesPerSecond);
  std::int32_t getFrequency() const { return rate_; }

  // Gates the output on a grid of ticks counted in output frames: the tone sounds during the
  // ticks of each cycle of kGateTicksPerCycle that `pattern.markMask` marks, and is silent
  // during the others, with the short ramp of every gain change. A gate set while none runs
  // starts its cycle at tick 0 within one device period; setting it again while it runs (a
  // knob moved) keeps the position in the cycle and a new mask counts from the next tick on,
  // so the gate still opens and closes on the same grid. The gate belongs
  // to the output: a buffer that takes over plays through it. A mask above 6 bits or a tick
  // outside kMinGateTickSeconds to kMaxGateTickSeconds is refused. The volume is apart from
  // the gate: the mark plays at the buffer's volume.
  AudioResult setGate(const GatePattern& pattern);
  // Ends the gate: the output sounds at the buffer's volume again, after the short ramp.
  void clearGate();

  // The gain a volume stands for: 10^(v / 2000), and exactly 0 at kVolumeSilent.
  static float gainFor(std::int32_t hundredthsDb);

 private:
  Mixer& mixer_;
  const std::int32_t byteCount_;
  const WaveFormat format_;
  const std::uint64_t id_;
  bool playing_ = false;
  std::int32_t volume_ = kVolumeFull;
  std::int32_t rate_;
};

}  // namespace vexa
