#pragma once
// Opens a sound output on a thread of its own, so that a sound server that is slow or does not
// answer never holds the thread that asked (the window's), and hands the result over.
//
// The opening thread starts with the program's stop signals (SIGINT, SIGTERM, SIGHUP) blocked,
// and every thread the sound libraries start from it (their audio and event threads) inherits
// that mask: only the program's own threads take the stop signals.
//
// Threads: make, ask and destroy on one thread (the UI thread); `done` runs on the opening
// thread.

#include <functional>
#include <memory>

#include "audio/AudioOutput.h"

namespace vexa {

class OutputOpener {
 public:
  using Open = std::function<std::unique_ptr<AudioOutput>()>;
  // How long the destructor waits for a try still running before it lets it go.
  static constexpr int kAbandonDeadlineMs = 300;

  // Starts `open` at once. `done`, if any, is called on the opening thread when the try has
  // ended, unless the opener was destroyed first; it must only hand the news over (post an
  // event), and what it uses must outlive the opener.
  OutputOpener(Open open, std::function<void()> done);
  // Waits up to kAbandonDeadlineMs for a try still running; one that runs on is abandoned, and
  // whatever it opens is closed on its own thread when it ends.
  ~OutputOpener();
  OutputOpener(const OutputOpener&) = delete;
  OutputOpener& operator=(const OutputOpener&) = delete;

  // Whether the try has ended.
  bool finished() const;
  // Waits until the try has ended.
  void wait();
  // Once finished: the opened output (not yet started); throws what opening threw.
  std::unique_ptr<AudioOutput> take();

 private:
  struct Try;
  std::shared_ptr<Try> try_;
};

}  // namespace vexa
