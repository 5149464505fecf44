#pragma once
// A sound output opened through SDL's audio subsystem: whichever driver SDL picks or the user
// names (SDL_AUDIODRIVER: ALSA, PulseAudio, PipeWire, JACK, and the dummy and disk drivers
// that tests listen through). It asks for float32 at the default device's own rate where the
// driver tells it safely (see SdlOutput.cpp), else 48000 Hz, in periods of 512 frames (through a sound server, 40 ms:
// see SdlOutput.cpp), and takes whatever rate and channel count the device offers instead.
// The stream is named for the sound server (see the constructor). Threads as in AudioOutput;
// where it plays to a device (not SDL's file or null driver), the opening raises SDL's audio
// thread to real-time scheduling, directly or through the desktop's rtkit.

#include <memory>

#include "audio/AudioOutput.h"

namespace vexa {

class SdlOutput final : public AudioOutput {
 public:
  // Starts SDL's audio and events subsystems (the events carry the news of a lost output) and
  // opens the default output, paused. Throws SoundDeviceError with SDL's reason. The server
  // lists the stream as "Test tone" of "Vexa Generator" with the desktop entry's icon unless
  // the user's environment names them otherwise: SDL's hints are set, and the first call adds
  // PULSE_PROP_application.icon_name to the process environment (setenv), so no other thread
  // may change the environment meanwhile.
  SdlOutput();
  // Closes the device and the subsystems. A device whose audio thread does not end within
  // kCloseDeadlineMs (its sound server stopped answering) is left to close on a thread of its
  // own whenever it can, and plays silence until then: the mixer is never called again once
  // the destructor has returned.
  ~SdlOutput() override;
  static constexpr int kCloseDeadlineMs = 300;
  // The period through SDL's PulseAudio driver, which makes the server's buffer one period
  // long (see SdlOutput.cpp).
  static constexpr int kServerPeriodMs = 40;

  int rate() const override { return rate_; }
  int channels() const override { return channels_; }
  void start(Mixer& mixer) override;
  bool lost() override;
  // SDL drains no callback device: waits for the period it took last and the driver's buffer.
  void drain(int deadlineMs) override;
  unsigned sdlId() const override { return deviceId_; }

 private:
  // What the audio callback reads, apart from the output so that it stays valid for a device
  // left to close after the output is gone. Written only under SDL's lock of the device.
  struct Feed {
    Mixer* mixer = nullptr;  // none: silence
  };
  static void renderCallback(void* feed, unsigned char* stream, int bytes);
  // Closes the device on a thread of its own; true when that has ended within the deadline.
  bool closeWithinDeadline();

  unsigned deviceId_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  int periodFrames_ = 0;  // frames the device takes from the mixer at a time
  std::shared_ptr<Feed> feed_ = std::make_shared<Feed>();
};

}  // namespace vexa
