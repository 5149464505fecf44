#pragma once
// A sound output opened through SDL's audio subsystem: whichever driver SDL picks or the user
// names (SDL_AUDIODRIVER: ALSA, PulseAudio, PipeWire, JACK, and the dummy and disk drivers
// that tests listen through). It asks for 48000 Hz float32 in periods of 512 frames and takes
// whatever rate and channel count the device offers instead. The stream is named for the
// sound server (see the constructor). Threads as in AudioOutput.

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
  ~SdlOutput() override;  // closes the device (waiting for its thread) and the subsystems

  int rate() const override { return rate_; }
  int channels() const override { return channels_; }
  void start(Mixer& mixer) override;
  bool lost() override;
  unsigned sdlId() const override { return deviceId_; }

 private:
  static void renderCallback(void* self, unsigned char* stream, int bytes);

  unsigned deviceId_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  Mixer* mixer_ = nullptr;  // set before the device starts calling back
};

}  // namespace vexa
