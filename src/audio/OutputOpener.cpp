#include "audio/OutputOpener.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "common/StopSignalsBlocked.h"

namespace vexa {

// What the opening thread and the opener share; the thread keeps it alive until it ends.
struct OutputOpener::Try {
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;   // under the mutex
  bool abandoned = false;  // under the mutex
  std::function<void()> done;
  std::unique_ptr<AudioOutput> output;
  std::exception_ptr error;
};

OutputOpener::OutputOpener(Open open, std::function<void()> done)
    : try_(std::make_shared<Try>()) {
  try_->done = std::move(done);
  // The opening thread, and the sound library's threads it starts, never take the stop signals.
  const StopSignalsBlocked forTheOpener;
  std::thread([attempt = try_, open = std::move(open)] {
    std::unique_ptr<AudioOutput> output;
    std::exception_ptr error;
    try {
      output = open();
    } catch (...) {
      error = std::current_exception();
    }
    const std::lock_guard lock(attempt->mutex);
    attempt->finished = true;
    if (attempt->abandoned) return;  // `output` closes here, on this thread
    attempt->output = std::move(output);
    attempt->error = std::move(error);
    attempt->ended.notify_all();
    if (attempt->done) attempt->done();
  }).detach();
}

OutputOpener::~OutputOpener() {
  std::unique_lock lock(try_->mutex);
  try_->ended.wait_for(lock, std::chrono::milliseconds(kAbandonDeadlineMs),
                       [this] { return try_->finished; });
  try_->abandoned = true;
}

bool OutputOpener::finished() const {
  const std::lock_guard lock(try_->mutex);
  return try_->finished;
}

void OutputOpener::wait() {
  std::unique_lock lock(try_->mutex);
  try_->ended.wait(lock, [this] { return try_->finished; });
}

std::unique_ptr<AudioOutput> OutputOpener::take() {
  const std::lock_guard lock(try_->mutex);
  if (try_->error) std::rethrow_exception(std::exchange(try_->error, nullptr));
  return std::move(try_->output);
}

}  // namespace vexa
