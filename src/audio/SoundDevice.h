#pragma once
// The default sound output, opened through SDL's audio subsystem, and the mixer that feeds it.
// It asks for 48000 Hz float32 in periods of 512 frames and takes whatever rate and channel
// count the device offers instead. Buffers created here play through it.
//
// Threads: open, create buffers and destroy on the UI thread. The device calls the mixer from
// its own audio thread between open and destruction.

#include <memory>
#include <stdexcept>
#include <string>

#include "audio/AudioFormat.h"

namespace vexa {

class Mixer;
class SoundBuffer;

// No sound output could be opened; what() carries SDL's reason.
class SoundDeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SoundDevice {
 public:
  // Opens the default output and starts it (silent until a buffer plays). Throws
  // SoundDeviceError when no output can be opened. The sound server lists the stream as
  // "Test tone" of "Vexa Generator" with the desktop entry's icon, unless the user's
  // environment names them otherwise: SDL's hints are set, and the first call adds
  // PULSE_PROP_application.icon_name to the process environment (setenv), so no other thread
  // may change the environment meanwhile.
  static std::unique_ptr<SoundDevice> openDefault();
  // A device with no sound output behind it: nothing calls its mixer, so the owner renders it
  // with Mixer::render (tests and offline rendering).
  static std::unique_ptr<SoundDevice> openOffline(int outputRate, int channels);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // A new stopped buffer; it takes the output over from any earlier buffer. It plays through
  // this device's mixer, so it must be released before the device. Throws
  // std::invalid_argument for a description or format a buffer cannot have.
  std::unique_ptr<SoundBuffer> createSoundBuffer(const BufferDesc& desc, const WaveFormat& format);

  Mixer& mixer() { return *mixer_; }
  int outputRate() const;
  // SDL's id of the open output; 0 when there is none (offline, resting, or lost and not
  // reopened).
  unsigned outputId() const { return deviceId_; }

  // True when the output this device plays through has gone (unplugged, or its server
  // stopped) since it was opened; SDL reports it by an event and by the device's status. A
  // resting output is not lost.
  bool outputLost();
  // Closes the output while the mixer is quiet, so that a generator switched off costs the
  // machine nothing (SDL 2 feeds a paused output silence, at the cost of a playing one). The
  // mixer and every buffer carry on; the first buffer set to play opens the output again
  // (within a few milliseconds, starting from silence as every start does). An output that will
  // not open then is reported as lost. Nothing for an offline device.
  void restIfQuiet();
  bool resting() const { return resting_; }
  // Opens the default output again after a loss; the mixer, and with it every buffer with its
  // samples, play state, volume and rate, carries on. Throws SoundDeviceError when no output
  // can be opened; the device then stays silent and may be reopened later.
  void reopen();

  // Only openDefault can make one.
  class Key {
    friend class SoundDevice;
    Key() = default;
  };
  explicit SoundDevice(Key);

 private:
  static void renderCallback(void* self, unsigned char* stream, int bytes);
  // Opens the default output for this device's mixer (made here when there is none yet).
  void openOutput();
  // A buffer is to play: a resting output opens again.
  void wake();

  bool offline_ = false;  // no SDL behind it
  unsigned deviceId_ = 0;
  bool resting_ = false;  // closed while quiet, not lost
  std::unique_ptr<Mixer> mixer_;  // set before the device starts calling it
};

}  // namespace vexa
