#pragma once
// One looping static sound buffer of 8-bit unsigned mono PCM. Its byte count and format are
// fixed at creation. Creating a buffer takes the output over from any earlier one; destroying
// it (releasing it) silences it.
//
// A new buffer is stopped, at full volume (0), amplitude 1 and its format's own rate, and holds
// silence. It reaches the output with its first write (or when it is released); until then the
// buffer it replaces sounds on, so what is set before that write is in force from its first
// frame.
// When it replaces a sounding buffer, the new one carries on at the phase the old one has
// reached while the old one fades out over a few milliseconds (Mixer), so a change of tone
// neither clicks nor dips.
// What is set reaches the output at once, or, while a Mixer::Change is open, together with
// everything else set until it closes.
// Requests the device refuses (a volume or rate out of range, a write of the wrong size) return
// AudioResult::InvalidParam and change nothing; nothing here throws after construction.
//
// Threads: create, use and destroy on one control thread (the UI thread).

#include <cstdint>
#include <span>

#include "audio/AudioFormat.h"
#include "audio/Glide.h"
#include "audio/Swing.h"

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

  // Overwrites the whole buffer, also while it plays; the tone carries on at the phase it has
  // reached. `pitchTrim` is how much faster than the playback rate these samples are to play:
  // a loop of whole cycles may sound a few parts per million off the pitch it was made for,
  // and the output makes that up at every rate. kMinPitchTrim to kMaxPitchTrim; 1 plays them
  // as they stand. `cycles`: how many whole cycles of the tone the samples hold (at least 1),
  // so that the phase maps from one loop to the next.
  AudioResult writeBuffer(std::span<const std::uint8_t> samples, double pitchTrim = 1.0,
                          int cycles = 1);

  // Plays from the current position, wrapping at the end, until stopped; playing again keeps
  // it playing.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  // Attenuation in hundredths of a decibel, kVolumeSilent (-10000) to kVolumeFull (0).
  AudioResult setVolume(std::int32_t hundredthsDb);
  std::int32_t getVolume() const { return volume_; }

  // The tone's amplitude: a factor from -1 to +1 on the samples (which hold the shape at full
  // scale), multiplied into the volume's gain and ramped with it; below 0 the wave turns over.
  AudioResult setAmplitude(float factor);
  float getAmplitude() const { return amplitude_; }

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

  // --- what moves on the output's own clock, frame by frame ---
  // Moves the playback rate in a straight line from `glide.from` to `glide.to` over
  // `glide.seconds`, starting `glide.elapsed` into it, then holds `glide.to`; meanwhile the
  // rate of setFrequency waits. Rates outside kMinPlaybackRate..kMaxPlaybackRate, or times below
  // 0, are refused.
  AudioResult setGlide(const Glide& glide);
  void clearGlide();
  // Multiplies the playback rate by `swing` (limits above 0, at most 2). A swing set while
  // one runs keeps its place and direction.
  AudioResult setRateSwing(const Swing& swing);
  void clearRateSwing();
  // Multiplies the output by `swing` (limits -1 to +1), like the amplitude; when it ends the
  // gain ramps back.
  AudioResult setGainSwing(const Swing& swing);
  void clearGainSwing();
  // How far the glide has gone, and where the swings stand, on the output's clock.
  double glideElapsed() const;
  SwingPlace rateSwingPlace() const;
  SwingPlace gainSwingPlace() const;

  // The gain a volume stands for: 10^(v / 2000), and exactly 0 at kVolumeSilent.
  static float gainFor(std::int32_t hundredthsDb);

 private:
  Mixer& mixer_;
  const std::int32_t byteCount_;
  const WaveFormat format_;
  const std::uint64_t id_;
  bool playing_ = false;
  std::int32_t volume_ = kVolumeFull;
  float amplitude_ = 1.0f;
  std::int32_t rate_;
};

}  // namespace vexa
