#include "app/ExitDeadline.h"

#include <csignal>

#include <sys/time.h>
#include <unistd.h>

namespace vexa::ExitDeadline {

namespace {

volatile std::sig_atomic_t exitCode = 1;
volatile std::sig_atomic_t installed = 0;
volatile std::sig_atomic_t armed = 0;

// Runs in the signal handler: only async-signal-safe calls.
void endNow(int /*signal*/) { ::_exit(exitCode); }

}  // namespace

void install() {
  struct sigaction action {};
  action.sa_handler = &endNow;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGALRM, &action, nullptr);
  installed = 1;
}

void setCode(int code) { exitCode = code; }

void arm() {
  if (installed == 0 || armed != 0) return;
  armed = 1;
  itimerval grace{};
  grace.it_value.tv_sec = kExitGraceMs / 1000;
  grace.it_value.tv_usec = (kExitGraceMs % 1000) * 1000;
  ::setitimer(ITIMER_REAL, &grace, nullptr);
}

void disarm() {
  const itimerval stopped{};
  ::setitimer(ITIMER_REAL, &stopped, nullptr);
  armed = 0;
}

}  // namespace vexa::ExitDeadline
