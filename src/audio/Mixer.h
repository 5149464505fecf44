#pragma once
// Renders the one playing sound buffer into the device's float frames.
//
// The buffer's samples loop at a fractional read position that advances by
// playback rate x pitch trim / device rate per output frame (the trim comes with the samples);
// a band-limited (windowed sinc) interpolator reads across the loop point, with its cutoff
// lowered when the rate is well above the device rate so a raised pitch is filtered instead of
// folded back. A loop that steps exactly one sample a frame is played as it stands, unfiltered.
// The gain is the buffer's, one factor per frame: its volume (10^(v / 2000)) times its
// amplitude.
//
// The output keeps time for everything that moves, counting its own frames, so a late
// control thread never slows or steps it:
// - a glide (a sweep) moves the playing buffer's rate in a straight line, frame by frame;
// - a rate swing (wobbulation) multiplies the rate by a triangle between its limits;
// - a gain swing (amplitude modulation) multiplies the output by a triangle;
// - the output gate (GatePattern) opens and closes at exact output frames.
// While any of them moves, the output does not rest, so its clock runs on even in silence.
//
// Nothing the control thread does makes the output jump:
// - volume and play/stop changes ramp over kRampSeconds, whatever their size, and so does the
//   gain when a gain swing ends;
// - a buffer that takes over from a sounding one starts at its position 0 with its own
//   settings, while the replaced one plays on and fades out over kCrossfadeSeconds
//   (a linear crossfade, so the sum is never louder than the louder of the two). A new buffer
//   takes over with its first samples, so the settings given before them (play, volume, rate,
//   glide) are in force from its first frame;
// - a swing given new figures while it runs goes on from where it stands; the gate likewise
//   keeps its grid. Motions and the gate belong to the output: a buffer that takes over plays
//   through them.
//
// Threads: the voice controls (`claimVoice` ... `gainSwingPlace`) are for one control thread
// (the UI thread); `render` is for the audio thread and never allocates, locks or throws. The
// two meet only through atomics, the BlockExchange and a LatestValue. A new voice waits for a
// crossfade under way to end (at most kCrossfadeSeconds), so at most two voices ever sound.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "audio/AudioFormat.h"
#include "audio/BlockExchange.h"
#include "audio/GainRamp.h"
#include "audio/GateClock.h"
#include "audio/Glide.h"
#include "audio/LatestValue.h"
#include "audio/PhaseTable.h"
#include "audio/SincKernel.h"
#include "audio/Swing.h"

namespace vexa {

class Mixer {
 public:
  // The lowest output rate the mixer serves; its interpolator is sized for it.
  static constexpr int kMinDeviceRate = 8000;
  // Length of every gain ramp (volume, play/stop, the gate): 64 frames at 48 kHz.
  static constexpr double kRampSeconds = 1.0 / 750.0;
  // Length of the crossfade from a replaced buffer to its successor: long enough that the
  // fade itself adds no step to speak of (a 144th of the difference a frame at 48 kHz),
  // short enough that the period it falls in costs little more than any other.
  static constexpr double kCrossfadeSeconds = 0.003;

  // deviceRate: output frames per second (at least kMinDeviceRate); channels: interleaved
  // output channels (each gets the same mono signal).
  Mixer(int deviceRate, int channels);

  int deviceRate() const { return deviceRate_; }
  int channels() const { return channels_; }
  // A new output took over (the old one was lost). Only while nothing renders: the device is
  // closed, so no audio thread runs. The voice, its samples and its settings carry on, and so
  // does the gate, at the same position in its cycle.
  void setOutputFormat(int deviceRate, int channels);

  // --- control thread ---
  // A new buffer takes the output over: it starts stopped, at full volume and its own rate,
  // holding silence, and reaches the output with its first samples (publishSamples) or when
  // it is released; until then the buffer it replaces sounds on. Returns the buffer's id,
  // which the other calls name.
  std::uint64_t claimVoice(std::int32_t ownRate, int sampleCount);
  // Silences the voice if `id` still owns it.
  void releaseVoice(std::uint64_t id);
  bool ownsVoice(std::uint64_t id) const { return voiceId_.load() == id; }
  void setPlaying(std::uint64_t id, bool playing);
  void setGain(std::uint64_t id, float gain);
  void setRate(std::uint64_t id, std::int32_t rate);
  // Replaces the voice's samples and their pitch trim (a factor on the playback rate, near 1);
  // the read position carries on, so a rewrite does not restart the loop.
  void publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes, double pitchTrim);
  // Gates the output with `pattern` (valid: see AudioFormat.h) if `id` owns the voice. A gate
  // set while none runs counts its cycle from the first frame rendered after this call; a
  // running gate keeps its position in the cycle when its mask or tick length changes, and
  // a new mask counts from the next tick on.
  void setGate(std::uint64_t id, const GatePattern& pattern);
  // Ends the gate if `id` owns the voice: the output stays open.
  void clearGate(std::uint64_t id);
  // Whether a gate is set (whoever owns the voice now plays through it).
  bool gated() const { return gateWord_.load() != 0; }
  // Moves the voice's rate along `glide` (rates in the voice's own terms), from
  // `glide.elapsed` on, if `id` owns the voice; after its end the rate holds `glide.to`.
  // While it runs the rate set by setRate waits. A new glide starts where it says, even when
  // one runs. A glide, and its end (clearGlide), take effect together with the next samples
  // published (publishSamples), which are made for it: neither sounds a moment without the
  // other. Until then the motions wait as they were set before.
  void setGlide(std::uint64_t id, const Glide& glide);
  void clearGlide(std::uint64_t id);
  // Multiplies the voice's rate by a swing (a factor near 1) if `id` owns the voice. A swing
  // set while one runs keeps its place and direction and takes the new limits and speed.
  void setRateSwing(std::uint64_t id, const Swing& swing);
  void clearRateSwing(std::uint64_t id);
  // Multiplies the output by a swing (a factor from -1 to +1) if `id` owns the voice, as
  // setRateSwing does; when it ends, the gain returns to the buffer's own over the usual ramp.
  void setGainSwing(std::uint64_t id, const Swing& swing);
  void clearGainSwing(std::uint64_t id);
  // How far the glide set last has gone on the output's clock, seconds (its starting point
  // until the output takes it up).
  double glideElapsed() const;
  // Where the swings stand on the output's clock (as set, until the output takes them up).
  SwingPlace rateSwingPlace() const;
  SwingPlace gainSwingPlace() const;
  // Whether the output may rest: nothing is set to play and the audio thread has rendered a
  // whole period of silence since anything last sounded (ramps and crossfades done).
  bool quiet() const { return quiet_.load() && !playing_.load() && !motion_.moving(); }
  // How many frames the output has asked for since the mixer was made: a count that stops
  // growing while an output is open is an output that stopped asking (its server hangs).
  std::uint64_t framesAsked() const { return framesAsked_.load(std::memory_order_relaxed); }
  // `wakeUp` is called (on the control thread) whenever the voice is set to play or a motion
  // starts, so that an output resting while it was quiet can start again first.
  void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
  // Read-only: the samples the voice plays, as last handed over (claimVoice, publishSamples),
  // one loop of (byte - 128) / 128; empty before the first samples. Valid until the next
  // publishSamples or releaseVoice. It lets a caller check what sounds, not what it meant to write.
  std::span<const float> voiceSamples() const;

  // --- audio thread ---
  // Fills `frames` interleaved frames.
  void render(float* out, int frames) noexcept;

 private:
  // One buffer as the audio thread plays it.
  struct Voice {
    const SampleBlock* block = nullptr;
    std::uint64_t id = 0;
    double position = 0.0;
    std::int32_t rate = 0;  // playback rate, samples per second
    double step = 0.0;      // input samples per output frame: rate x the block's trim
    float cutoff = 1.0f;
    bool playing = false;  // moves on, even at no volume; a stopped voice holds its position
    GainRamp level{1};     // toward its volume's gain while playing, toward 0 while stopped
  };

  // What moves on the output's clock, as the control thread sets it.
  struct Motion {
    std::uint32_t count = 0;        // how many motions were set before this one
    std::uint64_t glideVoice = 0;   // the voice whose rates the glide is in; 0: no glide
    std::uint32_t glideStart = 0;   // another value starts the glide at its elapsed time
    std::uint64_t afterBlock = 0;   // the block (serial) the glide's change comes with
    Glide glide;
    std::optional<Swing> rateSwing;
    std::optional<Swing> gainSwing;
    bool moving() const { return glideVoice != 0 || rateSwing || gainSwing; }
  };

  // The kernel's cutoff, relative to the input's Nyquist frequency, for a voice that steps
  // `step` input samples a frame.
  static float cutoffFor(double step);
  // Sizes the ramps, the crossfade, the voices' steps and the gate's ticks for deviceRate_.
  void fitToDeviceRate();
  // Takes the latest published block; a block of another buffer starts that buffer's voice
  // (returns true).
  bool takeBlock() noexcept;
  // Takes the control thread's settings if they are the current voice's.
  void takeSettings(bool justStarted) noexcept;
  // Sets the voice's rate and works out its step with the trim of the block it plays.
  void setVoiceRate(Voice& voice, std::int32_t rate) const noexcept;
  // The step for `rate` (samples per second) with the trim of the block the voice plays.
  void setVoiceStep(Voice& voice, double rate) const noexcept;
  // Control thread: changes the motion if `id` owns the voice, and hands it over.
  template <class Change>
  void changeMotion(std::uint64_t id, Change change);
  // Publishes the claimed voice's silence, if it has no samples yet.
  void publishClaimedSilence();
  // Audio thread: takes the motion the control thread set last, if it is new.
  void followMotion() noexcept;
  // Whether the current voice's rate moves, and where it stands this frame.
  bool rateMoves() const noexcept;
  double movedRate() const noexcept;
  // The gain swing's factor for this frame (1 when none runs, ramping back to 1 after one).
  float nextModulation() noexcept;
  // Moves every motion on by `frames` output frames.
  void moveOn(int frames) noexcept;
  // Tells the control thread where the motions stand.
  void reportMotion() noexcept;
  // Renders `frames` frames during which the gate does not change.
  void renderSpan(float* out, int frames) noexcept;
  // The voice's next sample at its ramped level; the voice moves on unless it has stopped
  // and fallen silent.
  float next(Voice& voice) const noexcept;
  float interpolate(const SampleBlock& block, double position, float cutoff) const noexcept;

  int deviceRate_;
  int channels_;
  const int padding_;  // wrapped samples each block keeps at both ends for the widest kernel
  const SincKernel& kernel_;  // the process's one table, built by the first mixer
  const PhaseTable& phases_;  // the same kernel at its full cutoff, by read position
  BlockExchange blocks_;

  std::atomic<std::uint64_t> voiceId_{0};
  std::atomic<bool> playing_{false};
  std::atomic<float> gain_{1.0f};
  std::atomic<std::int32_t> rate_{0};
  std::atomic<std::uint64_t> gateWord_{0};  // GateClock::encode, 0 for no gate
  std::atomic<bool> quiet_{false};          // written by the audio thread
  std::atomic<std::uint64_t> framesAsked_{0};  // written by the audio thread
  LatestValue<Motion> motions_;
  // Written by the audio thread: the motion it runs, and where it stands.
  std::atomic<std::uint32_t> motionTaken_{0};
  std::atomic<std::uint32_t> glideStartTaken_{0};
  std::atomic<double> glideElapsed_{0.0};
  std::atomic<SwingPlace> rateSwingPlace_{};
  std::atomic<SwingPlace> gainSwingPlace_{};
  // The audio thread may not wait on a lock, not even one hidden inside an atomic.
  static_assert(decltype(voiceId_)::is_always_lock_free &&
                decltype(playing_)::is_always_lock_free && decltype(gain_)::is_always_lock_free &&
                decltype(rate_)::is_always_lock_free && decltype(gateWord_)::is_always_lock_free &&
                decltype(quiet_)::is_always_lock_free &&
                decltype(glideElapsed_)::is_always_lock_free &&
                decltype(rateSwingPlace_)::is_always_lock_free);
  // Control thread only.
  std::uint64_t nextId_ = 1;
  std::uint8_t gateStarts_ = 0;  // how often a gate was set while none ran
  std::uint64_t blocksPublished_ = 0;
  int claimedSize_ = -1;  // samples of a claimed voice that has none published yet, else -1
  Motion motion_;         // as set last
  std::function<void()> wakeUp_;

  // Audio thread only.
  Voice current_;
  Voice fading_;        // the replaced buffer during a crossfade
  int fadeFrames_ = 1;  // frames of a whole crossfade
  int fadeLeft_ = 0;    // frames of the crossfade still to go; 0 when none runs
  GateClock gate_;
  GainRamp gateLevel_{1};  // how far the gate is open, 0 to 1
  Motion moving_;          // as the output runs it
  // The glide's time is counted in frames from where it started, so that it stays exact to
  // the frame however long it runs.
  double glideFrom_ = 0.0;
  std::int64_t glideFrames_ = 0;
  Motion waiting_;         // taken from the control thread, waiting for its block
  bool motionWaits_ = false;
  std::uint64_t blockTaken_ = 0;  // the serial of the latest block taken
  GainRamp modulation_{1};  // the gain swing's factor
};

}  // namespace vexa
