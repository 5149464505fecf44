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
// Everything about the voice (its samples, play, gain, rate, the motions and the gate) reaches
// the audio thread as one value: what the control thread set up to a hand-over, never part of
// it. A hand-over happens after every call, or, while a Change is open, once when the last one
// closes: so a routed event, whatever it sets and in whatever order, is heard whole or not yet.
//
// Nothing the control thread does makes the output jump:
// - volume and play/stop changes ramp over kRampSeconds, whatever their size, and so does the
//   gain when a gain swing ends;
// - new samples (a rewrite, or a buffer that takes over) carry on at the phase the tone has
//   reached: the loop holds whole cycles, so a place in one cycle maps to the same place in
//   the other. While the new samples come in over kCrossfadeSeconds, the old ones fade out
//   read at that same phase, so the two never cancel: a change of pitch or rate sounds as
//   one tone changing pitch, a change of shape as one shape turning into the other. A new
//   buffer's settings are in force from its first frame;
// - a swing given new figures while it runs goes on from where it stands; the gate likewise
//   keeps its grid. Motions and the gate belong to the output: a buffer that takes over plays
//   through them.
//
// Threads: the voice controls (`claimVoice` ... `gainSwingPlace`, Change) are for one control
// thread (the UI thread); `render` is for the audio thread and never allocates, locks or
// throws. The two meet only through a LatestValue, the BlockPool and a few atomics the audio
// thread writes. New samples wait for a crossfade under way to end (at most
// kCrossfadeSeconds), so at most two loops ever sound.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "audio/AudioFormat.h"
#include "audio/BlockPool.h"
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
  // Length of the crossfade from old samples to new ones, read at the same phase: long
  // enough that a change of shape adds no step to speak of, short enough that the period it
  // falls in costs little more than any other.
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
  // While one lives, what the voice controls set waits; when the last one open ends, all of
  // it is handed to the output as one. Control thread; `mixer` may be null (nothing to hold).
  class [[nodiscard]] Change {
   public:
    explicit Change(Mixer* mixer);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    Mixer* mixer_;
  };

  // A new buffer takes the output over: it starts stopped, at full volume and its own rate,
  // holding silence, and reaches the output with its first samples (publishSamples) or when
  // it is released; until then the buffer it replaces sounds on. Returns the buffer's id,
  // which the other calls name.
  std::uint64_t claimVoice(std::int32_t ownRate, int sampleCount);
  // Silences the voice if `id` still owns it.
  void releaseVoice(std::uint64_t id);
  bool ownsVoice(std::uint64_t id) const { return voiceId_ == id; }
  void setPlaying(std::uint64_t id, bool playing);
  void setGain(std::uint64_t id, float gain);
  void setRate(std::uint64_t id, std::int32_t rate);
  // Replaces the voice's samples, `cycles` whole cycles of one tone (at least 1), and their
  // pitch trim (a factor on the playback rate, near 1); the tone carries on at the phase it
  // has reached, so a rewrite does not restart the loop.
  void publishSamples(std::uint64_t id, std::span<const std::uint8_t> bytes, double pitchTrim,
                      int cycles);
  // Gates the output with `pattern` (valid: see AudioFormat.h) if `id` owns the voice. A gate
  // set while none runs counts its cycle from the first frame rendered after it is handed
  // over; a running gate keeps its position in the cycle when its mask or tick length changes,
  // and a new mask counts from the next tick on.
  void setGate(std::uint64_t id, const GatePattern& pattern);
  // Ends the gate if `id` owns the voice: the output stays open.
  void clearGate(std::uint64_t id);
  // Whether a gate is set (whoever owns the voice now plays through it).
  bool gated() const { return staged_.gateWord != 0; }
  // Moves the voice's rate along `glide` (rates in the voice's own terms), from
  // `glide.elapsed` on, if `id` owns the voice; after its end the rate holds `glide.to`.
  // While it runs the rate set by setRate waits. A new glide starts where it says, even when
  // one runs.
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
  // Whether the output may rest: nothing handed over plays or moves, and the audio thread has
  // rendered a whole period of silence since anything last sounded (ramps and crossfades
  // done).
  bool quiet() const {
    return quiet_.load() && !handedOver_.playing && !handedOver_.motion.moving();
  }
  // How many frames the output has asked for since the mixer was made: a count that stops
  // growing while an output is open is an output that stopped asking (its server hangs).
  std::uint64_t framesAsked() const { return framesAsked_.load(std::memory_order_relaxed); }
  // `wakeUp` is called (on the control thread) whenever the voice is set to play or a motion
  // starts, so that an output resting while it was quiet can start again first.
  void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
  // `handedOver` is called (on the control thread) right after each hand-over: the audio
  // thread may render from that moment on, and a test may render there to hear what it would.
  void setOnHandOver(std::function<void()> handedOver) { onHandOver_ = std::move(handedOver); }
  // Read-only: the samples the voice plays, as last set (claimVoice, publishSamples), one
  // loop of (byte - 128) / 128; empty before the first samples. Valid until the next
  // publishSamples or releaseVoice. It lets a caller check what sounds, not what it meant to
  // write.
  std::span<const float> voiceSamples() const;

  // --- audio thread ---
  // Fills `frames` interleaved frames.
  void render(float* out, int frames) noexcept;

 private:
  // One loop as the audio thread plays it.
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

  // What moves on the output's clock.
  struct Motion {
    std::uint32_t count = 0;        // how many motions were set before this one
    std::uint64_t glideVoice = 0;   // the voice whose rates the glide is in; 0: no glide
    std::uint32_t glideStart = 0;   // another value starts the glide at its elapsed time
    Glide glide;
    std::optional<Swing> rateSwing;
    std::optional<Swing> gainSwing;
    bool moving() const { return glideVoice != 0 || rateSwing || gainSwing; }
  };

  // Everything about the voice, as one hand-over leaves it.
  struct VoiceValue {
    const SampleBlock* block = nullptr;  // its samples (and the buffer they are of)
    bool playing = false;
    float gain = 1.0f;
    std::int32_t rate = 0;
    std::uint64_t gateWord = 0;  // GateClock::encode, 0 for no gate
    Motion motion;
  };

  // The kernel's cutoff, relative to the input's Nyquist frequency, for a voice that steps
  // `step` input samples a frame.
  static float cutoffFor(double step);
  // Sizes the ramps, the crossfade, the voices' steps and the gate's ticks for deviceRate_.
  void fitToDeviceRate();
  // Control thread: something was set; hands it over unless a Change holds it.
  void changed();
  // Hands the staged value over, once the voice has samples.
  void handOver();
  // Control thread: changes the motion if `id` owns the voice.
  template <class Edit>
  void changeMotion(std::uint64_t id, Edit edit);
  // Stages the claimed voice's silence, if it has no samples yet.
  void stageClaimedSilence();
  // Audio thread: takes up a value handed over.
  void follow(const VoiceValue& value) noexcept;
  // New samples: the voice goes on from them at the phase it has reached; sounding old ones
  // fade out. A block of another buffer starts that buffer's voice, silent until its
  // settings are taken (returns true).
  bool takeBlock(const SampleBlock& block) noexcept;
  // Takes up the motions handed over.
  void followMotion(const Motion& set) noexcept;
  // Sets the voice's rate and works out its step with the trim of the block it plays.
  void setVoiceRate(Voice& voice, std::int32_t rate) const noexcept;
  // The step for `rate` (samples per second) with the trim of the block the voice plays.
  void setVoiceStep(Voice& voice, double rate) const noexcept;
  // Puts the fading voice at the playing one's phase, moving at its pitch.
  void lockFadingToPlaying() noexcept;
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
  // Whether the voice sounds or moves this frame: it has samples and plays, or has stopped
  // but not yet fallen silent. A stopped voice holds its place.
  static bool moves(const Voice& voice) noexcept;
  // The voice's sample at its position and ramped level, for a voice that moves.
  float sound(Voice& voice) const noexcept;
  // Moves the voice on by its step.
  static void advance(Voice& voice) noexcept;
  float interpolate(const SampleBlock& block, double position, float cutoff) const noexcept;

  int deviceRate_;
  int channels_;
  const int padding_;  // wrapped samples each block keeps at both ends for the widest kernel
  const SincKernel& kernel_;  // the process's one table, built by the first mixer
  const PhaseTable& phases_;  // the same kernel at its full cutoff, by read position
  BlockPool blocks_;
  LatestValue<VoiceValue> values_;

  // Written by the audio thread.
  std::atomic<bool> quiet_{false};
  std::atomic<std::uint64_t> framesAsked_{0};
  std::atomic<std::uint32_t> motionTaken_{0};  // the motion it runs, and where it stands
  std::atomic<std::uint32_t> glideStartTaken_{0};
  std::atomic<double> glideElapsed_{0.0};
  std::atomic<SwingPlace> rateSwingPlace_{};
  std::atomic<SwingPlace> gainSwingPlace_{};
  // The audio thread may not wait on a lock, not even one hidden inside an atomic.
  static_assert(decltype(quiet_)::is_always_lock_free &&
                decltype(framesAsked_)::is_always_lock_free &&
                decltype(glideElapsed_)::is_always_lock_free &&
                decltype(rateSwingPlace_)::is_always_lock_free);

  // Control thread only.
  std::uint64_t voiceId_ = 0;
  std::uint64_t nextId_ = 1;
  std::uint8_t gateStarts_ = 0;  // how often a gate was set while none ran
  std::uint64_t blocksPublished_ = 0;
  int claimedSize_ = -1;  // samples of a claimed voice that has none yet, else -1
  int changesOpen_ = 0;   // Changes alive
  bool unsent_ = false;   // something set since the last hand-over
  VoiceValue staged_;     // as set last
  VoiceValue handedOver_;  // as handed over last
  std::function<void()> wakeUp_;
  std::function<void()> onHandOver_;

  // Audio thread only.
  VoiceValue taken_;    // the value handed over last that it took
  Voice current_;
  Voice fading_;        // the old samples during a crossfade
  int fadeFrames_ = 1;  // frames of a whole crossfade
  int fadeLeft_ = 0;    // frames of the crossfade still to go; 0 when none runs
  GateClock gate_;
  std::uint64_t gateWord_ = 0;
  GainRamp gateLevel_{1};  // how far the gate is open, 0 to 1
  Motion moving_;          // as the output runs it
  // The glide's time is counted in frames from where it started, so that it stays exact to
  // the frame however long it runs.
  double glideFrom_ = 0.0;
  std::int64_t glideFrames_ = 0;
  GainRamp modulation_{1};  // the gain swing's factor
};

}  // namespace vexa
