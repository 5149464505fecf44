#pragma once
// The default sound output and the mixer that feeds it. Buffers created here play through it.
// The output is the session's PulseAudio (or PipeWire Pulse) server, spoken to directly
// (PulseOutput), unless the user names other SDL audio drivers (SDL_AUDIODRIVER: tests name the
// dummy and disk drivers) or no such server answers at start: then SDL's (SdlOutput), in the
// order OutputOrder gives. An output
// that played through a sound server waits for that server when it is lost, rather than taking
// whatever SDL finds meanwhile (on a desktop, the sound card the server needs back).
//
// Outputs open on a thread of their own (OutputOpener): the UI thread never waits on a sound
// server, except at start-up, before the window shows.
//
// Threads: open, create buffers and destroy on the UI thread. The device calls the mixer from
// its own audio thread between open and destruction.

#include <functional>
#include <memory>
#include <string>

#include "audio/AudioFormat.h"
#include "audio/AudioOutput.h"

namespace vexa {

class Mixer;
class OutputOpener;
class SoundBuffer;

class SoundDevice {
 public:
  // Opens the default output and starts it (silent until a buffer plays), waiting for it. Throws
  // SoundDeviceError when no output can be opened, with the reason of the last one tried. The
  // sound server lists the stream as "Test tone" of "Vexa Generator" with the desktop entry's
  // icon, unless the user's environment names them otherwise (see SdlOutput for the
  // environment it writes).
  static std::unique_ptr<SoundDevice> openDefault();
  // A device with no sound output behind it: nothing calls its mixer, so the owner renders it
  // with Mixer::render (tests and offline rendering).
  static std::unique_ptr<SoundDevice> openOffline(int outputRate, int channels);
  // A tone released just before (the window closing) plays its release and the output drains
  // before it closes: at most kReleaseMs for the release to be rendered, then kDrainMs for the
  // output to play it, well inside the program's exit deadline.
  ~SoundDevice();
  static constexpr int kReleaseMs = 100;
  static constexpr int kDrainMs = 150;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // A new stopped buffer; it takes the output over from any earlier buffer. It plays through
  // this device's mixer, so it must be released before the device. Throws
  // std::invalid_argument for a description or format a buffer cannot have.
  std::unique_ptr<SoundBuffer> createSoundBuffer(const BufferDesc& desc, const WaveFormat& format);

  Mixer& mixer() { return *mixer_; }
  int outputRate() const;
  // SDL's id of the open output; 0 when there is none (offline, resting, lost and not
  // reopened) or it is not SDL's.
  unsigned outputId() const { return output_ ? output_->sdlId() : 0; }

  // Whether the sound server holds the open output for now (see AudioOutput::held): it takes
  // no sound, and that is no hang.
  bool outputHeld() const { return output_ && output_->held(); }
  // How often the open output ran dry since it opened (see AudioOutput::underruns).
  std::uint64_t outputUnderruns() const { return output_ ? output_->underruns() : 0; }
  // True when the output this device plays through has gone (unplugged, or its server
  // stopped) since it was opened. A resting output is not lost.
  bool outputLost();
  // Rests the output while the mixer is quiet, so that a generator switched off costs the
  // machine nothing: a sound server's stream is corked in place; an SDL output is closed (SDL 2
  // feeds a paused output silence, at the cost of a playing one). The mixer and every buffer
  // carry on; the first buffer set to play wakes the output (a corked stream is uncorked, with
  // no new connection; a closed one opens again within a few milliseconds), starting from
  // silence as every start does. An output that will not open then is reported as lost.
  // Nothing for an offline device.
  void restIfQuiet();
  bool resting() const { return resting_; }
  // Whether an output is open and playing, so that it asks the mixer for frames all the time
  // (Mixer::framesAsked grows): not offline, resting, or lost and not reopened.
  bool outputOpen() const { return !offline_ && !resting_ && output_ != nullptr; }
  // Starts opening the default output again after a loss, unless an opening runs already; the
  // mixer, and with it every buffer with its samples, play state, volume and rate, carries on.
  // Returns at once: the opened handler hears when the try has ended, and finishOpening then
  // takes its output in. The output stays lost meanwhile.
  void reopen();
  // Whether an output is being opened (after a loss, or to wake from rest).
  bool opening() const { return opening_ != nullptr; }
  // `opened` is called on the opening thread whenever an opening has ended; it must hand the
  // news to the UI thread (a queued event) and outlive the device. Only before reopen().
  void setOpenedHandler(std::function<void()> opened) { opened_ = std::move(opened); }
  // Takes in the output an ended opening brought and starts it; nothing while none has ended.
  // Throws what the opening threw (SoundServerSilent where a server took the connection and
  // did not answer); the device then stays silent, lost, and may be reopened later.
  void finishOpening();

  // Only openDefault can make one.
  class Key {
    friend class SoundDevice;
    Key() = default;
  };
  explicit SoundDevice(Key);

 private:
  // Starts opening the default output on a thread of its own.
  void startOpening();
  // A buffer is to play: a resting output opens again.
  void wake();

  bool offline_ = false;  // no output behind it
  bool resting_ = false;  // corked or closed while quiet, not lost
  bool lost_ = false;     // the output went, or the last opening failed
  bool serverOnly_ = false;  // the output played through a sound server: wait for it
  std::function<void()> opened_;
  std::unique_ptr<OutputOpener> opening_;
  std::unique_ptr<Mixer> mixer_;  // made before the first output starts, outlives every one
  std::unique_ptr<AudioOutput> output_;  // none while offline, resting, or lost and not reopened
};

}  // namespace vexa
