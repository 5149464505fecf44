#pragma once
// The signals that ask the program to stop (SIGINT, SIGTERM, SIGHUP) belong to the main thread,
// where their handler turns them into the window closing. A thread inherits its signal mask
// from the thread that starts it, so the main thread holds one of these around a call that
// starts threads of its own (the toolkit's display reader and accessibility bus, the output's
// closer): the threads started meanwhile never take those signals. (The audio threads of SDL
// and of libpulse block every asynchronous signal themselves.) A signal that comes meanwhile
// waits and reaches the main thread when the guard goes.
//
// Threads: any; the guard changes the mask of the thread that made it only, and must be
// destroyed on that thread.

#include <csignal>

namespace vexa {

class StopSignalsBlocked {
 public:
  StopSignalsBlocked();
  ~StopSignalsBlocked();
  StopSignalsBlocked(const StopSignalsBlocked&) = delete;
  StopSignalsBlocked& operator=(const StopSignalsBlocked&) = delete;

  // SIGINT, SIGTERM and SIGHUP.
  static sigset_t stopSignals();

 private:
  sigset_t previous_{};
};

}  // namespace vexa
