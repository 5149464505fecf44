#pragma once
// One open sound output of the system, pulling frames from a mixer on a thread of its own.
// SoundDevice picks the kind (PulseOutput, SdlOutput), opens one, and closes it to rest or when
// it was lost.
//
// Threads: make, start and destroy on one thread (the UI thread). Once start() has returned,
// the output calls Mixer::render from its own thread until the destructor returns; never after.

#include <cstdint>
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
  // Rests the started output in place while nothing sounds (true), or wakes it (false): it
  // stays open, so waking reconnects nothing and cannot fail, and it never waits for an
  // answer. False where the output cannot rest in place; the device then closes it to rest.
  virtual bool restInPlace(bool /*resting*/) { return false; }
  // Whether the sound server holds the output for now (it asked to cork the stream, or its
  // sink is suspended): it takes no sound, and that is no hang. Any thread.
  virtual bool held() const { return false; }
  // How often the output ran dry since it started (the render thread was late), where the
  // output tells; 0 where it does not. Any thread.
  virtual std::uint64_t underruns() const { return 0; }
  // SDL's id of the device, for the events SDL reports about it; 0 for any other output.
  virtual unsigned sdlId() const { return 0; }

 protected:
  AudioOutput() = default;
};

}  // namespace vexa
