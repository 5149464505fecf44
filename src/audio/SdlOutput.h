#pragma once
// A sound output opened through SDL's audio subsystem, with the drivers it is given in SDL's
// list form (OutputOrder makes the list: ALSA, PipeWire, JACK, and the dummy and disk drivers
// that tests listen through; never SDL's PulseAudio driver, since the program speaks to that
// server itself). It asks for float32 at the default device's own rate where the driver tells
// it, else 48000 Hz, in periods of 512 frames, and takes whatever rate and channel count the
// device offers instead. The stream is named for a sound server (see the constructor). Threads
// as in AudioOutput; where it plays to a device (not SDL's file or null driver), the opening
// raises SDL's audio thread to real-time scheduling, directly or through the desktop's rtkit.

#include <memory>
#include <string>

#include "audio/AudioOutput.h"

namespace vexa {

class SdlOutput final : public AudioOutput {
 public:
  // Starts SDL's audio and events subsystems (the events carry the news of a lost output) with
  // the first of `drivers` that starts, and opens its default output, paused. Throws
  // SoundDeviceError with SDL's reason. A sound server behind the driver lists the stream as
  // "Test tone" of "Vexa Generator" with the desktop entry's icon as far as the driver passes
  // them on (SDL's PipeWire driver all three, ALSA's PulseAudio plugin the icon), unless the
  // user's environment names them otherwise: SDL's hints are set, and the first call adds
  // PULSE_PROP_application.icon_name to the process environment (setenv), so no other thread
  // may change the environment meanwhile.
  explicit SdlOutput(const std::string& drivers);
  // Closes the device and the subsystems. A device whose audio thread does not end within
  // kCloseDeadlineMs (its sound server stopped answering) is left to close on a thread of its
  // own whenever it can, and plays silence until then: the mixer is never called again once
  // the destructor has returned.
  ~SdlOutput() override;
  static constexpr int kCloseDeadlineMs = 300;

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
