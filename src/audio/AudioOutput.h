#pragma once
// One open sound output of the system, pulling frames from a mixer on a thread of its own.
// SoundDevice picks the kind (PulseOutput, SdlOutput), opens one, and closes it to rest or when
// it was lost.
//
// Threads: make, start and destroy on one thread (the UI thread). Once start() has returned,
// the output calls Mixer::render from its own thread until the destructor returns; never after.

#include <stdexcept>

namespace vexa {

class Mixer;

// No sound output could be opened; what() says what failed and the system's reason.
class SoundDeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A sound server took the connection but did not answer in time (it hangs, or was stopped).
class SoundServerSilent : public SoundDeviceError {
 public:
  using SoundDeviceError::SoundDeviceError;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Frames per second and interleaved channels that the output takes; fixed once open.
  virtual int rate() const = 0;
  virtual int channels() const = 0;
  // Starts pulling frames. `mixer` must suit rate() and channels() and outlive this output.
  // Throws SoundDeviceError when the output will not start.
  virtual void start(Mixer& mixer) = 0;
  // True once the output has gone (unplugged, or its server ended or failed).
  virtual bool lost() = 0;
  // Lets what the mixer has rendered reach the speaker before the output closes: waits, at
  // most `deadlineMs`, until the output has played what it holds. Only just before the
  // output is destroyed; the mixer may not be called after it.
  virtual void drain(int /*deadlineMs*/) {}
  // SDL's id of the device, for the events SDL reports about it; 0 for any other output.
  virtual unsigned sdlId() const { return 0; }

 protected:
  AudioOutput() = default;
};

}  // namespace vexa
