#include "app/ExitDeadline.h"

#include <atomic>
#include <csignal>
#include <ctime>

#include <unistd.h>

namespace vexa::ExitDeadline {

namespace {

// Read in signal handlers: lock-free atomics, never a lock.
std::atomic<int> exitCode{1};
std::atomic<bool> installed{false};
std::atomic<bool> armed{false};
std::atomic<bool> loopRunning{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// A per-process timer that raises SIGALRM. timer_settime, unlike setitimer, is on POSIX's list
// of calls a signal handler may make.
timer_t deadline{};

// Runs in the signal handler: only async-signal-safe calls.
void endNow(int /*signal*/) { ::_exit(exitCode.load()); }

// Sets the timer to go off in `ms` (0 stops it).
void setTimer(int ms) {
  itimerspec when{};
  when.it_value.tv_sec = ms / 1000;
  when.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  ::timer_settime(deadline, 0, &when, nullptr);
}

}  // namespace

void install() {
  struct sigaction action {};
  action.sa_handler = &endNow;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGALRM, &action, nullptr);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  if (::timer_create(CLOCK_MONOTONIC, &event, &deadline) == 0) installed.store(true);
}

void setCode(int code) { exitCode.store(code); }

void arm() {
  if (!installed.load() || armed.exchange(true)) return;
  setTimer(loopRunning.load() ? kExitGraceMs : kStartUpGraceMs);
}

void loopStarted() {
  loopRunning.store(true);
  // A decision taken during start-up has waited for the loop: its grace starts now.
  if (installed.load() && armed.load()) setTimer(kExitGraceMs);
}

void disarm() {
  if (!installed.load()) return;
  setTimer(0);
  armed.store(false);
}

}  // namespace vexa::ExitDeadline
