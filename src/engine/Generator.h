#pragma once
// The tone engine: owns the generator state, the sound device, the one sound buffer and the four
// effects, and runs every procedure that changes them. It publishes what the window shows as one
// value (view()), computed from that state, and what a procedure asks the window to do once
// (takeOneShots()); the window routes its events here and after each renders that view and
// carries out those one-shots. Nothing else writes the state.
//
// The rules it keeps, so that what sounds is what the window shows:
// - The nominal rate is the buffer's own rate, or the rate last set by the rate bar (cleared by
//   Command2 and by every new buffer), or while a sweep runs the sweep's rate. Wobbulation
//   always swings around the nominal rate, never around a rate it set itself, so its pitch
//   stays inside the Low/High band it shows for as long as it runs.
// - No tone is built above the highest the sample rate carries faithfully (highestTone: a
//   little below half the rate): a frequency, a sample rate or a sweep that would need one is
//   refused (the view's refusal: a beep and a reason) and nothing changes. The digit wheels compose
//   0.1 to 9999.9 Hz only.
// - Wobbulation, modulation and the sweep move on the output's own clock (see Mixer): the
//   generator hands the output their figures, and a refresh reads back where they stand.
// - Procedures edit the state alone (what should sound and be shown); as the outermost one
//   ends, one commit makes the output follow the state and hands that over as one change
//   (Mixer::Change). So nothing depends on the order in which a procedure's edits are made,
//   the audio thread hears the event whole or not yet, and a value two edits touch reaches it
//   once, as it stands at the end. The samples are written only when the tone the state names
//   differs from the one the buffer holds.
// - A sweep sounds only between its start and end. A new buffer at another sample rate
//   rescales it, so it goes on from the pitch it had reached; the rate bar or Command2 end it where
//   it stands, a frequency entered by hand ends it on that frequency; its end (or End Sweep)
//   restores the buffer's own rate before wobbulation re-centres. While it runs the frequency
//   display shows the swept frequency, whatever rebuilds.
// - Chop gates the output, which counts the gate in its own frames: edges on an exact grid,
//   through every new buffer. The volume is always the selected attenuation.
//
// Threads: UI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"
#include "audio/SoundDevice.h"
#include "effects/AmplitudeModulation.h"
#include "effects/Chop.h"
#include "effects/Sweep.h"
#include "effects/Wobbulation.h"
#include "engine/GeneratorState.h"
#include "engine/GeneratorView.h"
#include "engine/PlaybackRates.h"
#include "engine/ToneSynthesis.h"

namespace vexa {

// The positions start-up feeds to the handlers of the chop mark, chop rate and level knobs.
// The window turns those knobs to them as well, so that a first touch of a knob moves on from
// what its read-out says.
struct StartUpKnobs {
  std::int16_t chopMark;
  std::int16_t chopRate;
  std::int16_t level;
};
inline constexpr StartUpKnobs kStartUpKnobs{30, 30, 50};

class Generator {
 public:
  using DeviceOpener = std::function<std::unique_ptr<SoundDevice>()>;

  const GeneratorState& state() const { return state_; }
  // Everything the window shows, computed from the state as it stands after the last procedure
  // (a running sweep's pitch and the modulation's factor as last read back from the output).
  // Asking changes nothing; it names a tone from start-up on.
  GeneratorView view() const;
  // What the procedures since the last call asked the window to do once, in order; the route
  // takes them after every event, so they are carried out once.
  OneShots takeOneShots();

  // The output the generator plays through, from start-up on: for the window's watch on it, and
  // for tools and tests that render or inspect what sounds. Valid for the generator's life.
  SoundDevice& soundDevice() { return *device_; }
  // The one buffer: null until the first tone, and replaced by every new one, so a pointer is
  // good only until the next call into the generator.
  SoundBuffer* soundBuffer() { return buffer_.get(); }
  const SoundBuffer* soundBuffer() const { return buffer_.get(); }

  // The start-up sequence; leaves 1000.0 Hz at level 0.5 built and stopped, the view complete. The
  // tone is built once, when 1000.0 Hz is entered last: the settings before it only set the state
  // up. Throws SoundDeviceError when `open` cannot open an output.
  void startUp(const DeviceOpener& open = &SoundDevice::openDefault);

  // --- frequency entry ---
  // The digit wheels composed `hertz`, or the frequency knob stands at it: the tone takes it,
  // the sweep's start box shows it and the tone is rebuilt. A frequency the present sample rate
  // cannot carry (or outside 0.1 to 9999.9 Hz) is refused: the beep, a reason, and the wheels
  // turn back to the tone that plays. True when it was taken.
  bool enterFrequency(float hertz);

  // --- output selectors: each shows its choice in its switch group, then applies it; an index
  // outside its group changes nothing ---
  void selectShape(std::int16_t index);
  // Refused (the group keeps the previous rate) when the new rate's half is at or below the
  // highest frequency the tone needs: the present one, or a running sweep's start and end.
  void selectSampleRate(std::int16_t index);
  void selectBufferLength(std::int16_t index);
  void selectAttenuation(std::int16_t index);
  void switchOnOff(std::int16_t index);
  // The level knob moved to nValue (0 to 100).
  void levelChanged(std::int16_t nValue);

  // --- wobbulation and the manual rate ---
  void wobbleDepthChanged(std::int16_t nValue);
  void wobbulationSwitched(bool on);
  // The rate bar moved to `value` (a tenth of the rate). A rate the buffer refuses is ignored.
  void rateBarMoved(std::int32_t value);
  // Command2: the buffer's own rate again.
  void restoreOwnRate();

  // --- chop ---
  void chopMarkChanged(std::int16_t knobValue);
  void chopRateChanged(std::int16_t knobValue);
  void chopSwitched(bool on);

  // --- amplitude modulation ---
  // The speed bar moved to `value` (0 stops the effect): dragged, or (Changed) released or
  // clicked, which the bar's caption shows.
  void modulationBarMoved(std::int16_t value);
  void modulationBarChanged(std::int16_t value);

  // --- sweep ---
  // Start Sweep with the boxes' readings (hertz, hertz, ten-thousandths of a second): checks
  // them as a whole and refuses (the beep and a reason, nothing changed) or starts the sweep.
  void startSweep(float start, float end, std::int64_t duration);
  // End Sweep: 1000 Hz, the buffer's own rate, the generator switched off. A sweep it ends
  // announces the frequency it had reached.
  void endSweep();

  // --- the display refresh ---
  // Reads back where everything that moves on the output's clock stands (the swing, the
  // envelope, the sweep's pitch), so that the view shows it, and ends a sweep whose duration has
  // passed on that clock, announcing the frequency reached. What sounds moves on without it
  // (past its end a sweep holds its end pitch until a refresh ends it), so it may come as often
  // as the display likes; the view says whether anything moves.
  void refresh();

  // --- what the effects hold, for the window's tests and tools ---
  const Wobbulation& wobbulation() const { return wobbulation_; }
  const Chop& chop() const { return chop_; }
  const AmplitudeModulation& modulation() const { return modulation_; }
  const Sweep& sweep() const { return sweep_; }
  bool wobbling() const { return wobbling_; }
  bool chopping() const { return chopping_; }
  bool modulating() const { return modulating_; }
  // The rate the tone is meant to play at before wobbulation: see the rules above.
  std::int32_t nominalRate() const;
  const PlaybackRates& rates() const { return rates_; }

  // The window closes: the buffer is released and falls silent, and nothing sounds again.
  void unload();
  // "Exit": the buffer stops, and no later procedure plays it; the caller then ends the program.
  void exit();

  // The caption the header shows from start-up on.
  static const char* const kHeaderCaption;

 private:
  // Runs `edit`, a procedure's edit of the state; when the outermost one ends, commits.
  template <typename Edit>
  void staged(Edit&& edit);
  // Makes the output follow the state, as one change: a buffer of the byte count and format
  // the state names, the samples of its tone, and the voice's play, gain, rate, glide, swings
  // and gate. Sets only what differs from what the output was last given.
  void commit();
  // The commit's part for what moves on the output's clock (the sweep's glide, the swings) and
  // the chop's gate.
  void commitMotions(SoundBuffer& buffer);
  // The state names the tone it holds: its buffer (a new one when the byte count or the
  // sample rate changes, with what that brings: its own rate, a sweep carried over or ended),
  // and the wobbulation re-centred on it. Nothing for a frequency that is not above 0 or a
  // cycle shorter than one sample. Every public way in checks the frequency first.
  void stageTone();
  // A tone of `count` bytes needs another buffer than the one in place.
  bool needsNewBuffer(std::int32_t count) const;
  // The highest frequency the samples must carry: the tone, or a running sweep's extremes.
  double highestToneNeeded() const;
  // The pitch the tone has at the nominal rate, for the wobbulation's band.
  float nominalPitch() const;
  // Re-centres wobbulation on the nominal rate and shows its read-outs.
  void CalculateWobbulation();
  // Wobbulation stops (its direction kept for the next start).
  void stopWobble();
  // Takes the output's place of the swing (or the envelope) into the effect's record.
  void readWobblePlace();
  void readModulationPlace();
  // The modulation's speed bar stands at `value`.
  void moveModulationBar(std::int16_t value);
  // How far the running sweep has gone on the output's clock: 0 until its glide is handed over.
  double sweepElapsed() const;
  // The sweep stops, and the rate it set with it.
  void leaveSweep();
  // Stops a running sweep at the pitch it has reached (rounded to a tenth of a hertz), which
  // becomes the tone; the rate goes back to the buffer's own.
  void stopSweepWhereItStands();
  // The pitch a running sweep sounds now, to 0.1 Hz within the wheels' range.
  float soundingFrequency() const;
  // Takes the pitch a running sweep sounds now into the state, for the read-outs.
  void readSweepPlace();
  // The frequency the read-outs name: the tone's, or while a sweep runs the pitch last read back.
  float shownFrequency() const;
  // The sweep's start box gets `text`.
  void writeSweepStart(const std::string& text);
  // A request was refused and nothing changed: a beep and `reason`.
  void refuse(const std::string& reason);
  // The sweep's record catches up with the output's clock; a sweep that has reached its end
  // there ends, announcing the frequency reached.
  void readSweepProgress();
  // A running sweep ended at `frequency`: said once, as the sweep stops.
  void announceSweepEnd(float frequency);
  void finishSweep(float frequency);

  GeneratorState state_;
  OneShots oneShots_;  // asked for since the route last took them
  // The modulation speed bar's value at its last release or click; -1 before the first.
  std::int16_t modulationBarSet_ = -1;
  std::unique_ptr<SoundDevice> device_;
  std::unique_ptr<SoundBuffer> buffer_;  // empty until the first tone
  ToneSynthesizer synthesizer_;
  int editsOpen_ = 0;  // procedures running, one inside another

  // What the output was last given beyond what the buffer keeps itself (play, volume,
  // amplitude and rate), so that the commit sets only what the state changed.
  struct WrittenTone {
    ToneLayout layout;
    std::int32_t sampleRate = 0;
    std::int16_t shape = -1;
    double pitchTrim = 0.0;
    bool operator==(const WrittenTone&) const = default;
  };
  // The glide a sweep runs is in the rates of the buffer it was handed to.
  struct GlideHanded {
    std::uint32_t sweep = 0;   // sweepsStarted_ when it was handed over
    std::uint64_t buffer = 0;  // buffersMade_ likewise
    bool operator==(const GlideHanded&) const = default;
  };
  struct Handed {
    std::optional<WrittenTone> tone;  // the samples in the buffer in place
    // The motions and the gate belong to the output: a new buffer plays through them.
    std::optional<GlideHanded> glide;
    std::optional<Swing> rateSwing;
    std::optional<Swing> gainSwing;
    std::optional<GatePattern> gate;
  };
  Handed handed_;
  std::uint64_t buffersMade_ = 0;

  Wobbulation wobbulation_;
  Chop chop_;
  AmplitudeModulation modulation_;
  Sweep sweep_;
  bool wobbling_ = false;
  bool chopping_ = false;
  bool modulating_ = false;
  PlaybackRates rates_;
  bool on_ = false;        // the ON switch is on
  bool exiting_ = false;   // "Exit" was chosen: nothing plays any more
  bool released_ = false;  // the window closed: the buffer is gone for good
  std::uint32_t sweepsStarted_ = 0;
  Swing envelope_;  // the modulation's envelope for the output, while modulating
};

template <typename Edit>
void Generator::staged(Edit&& edit) {
  struct Open {
    int& count;
    explicit Open(int& c) : count(c) { ++count; }
    ~Open() { --count; }
  };
  {
    const Open open(editsOpen_);
    edit();
  }
  if (editsOpen_ == 0) commit();
}

}  // namespace vexa
