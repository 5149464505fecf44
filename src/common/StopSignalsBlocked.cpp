/*
 * Blocks the stop signals on construction and puts back the saved mask on destruction, so an inner
 * guard leaves what an outer one blocked still blocked.
 */
#include "common/StopSignalsBlocked.h"

#include <pthread.h>

namespace vexa {

sigset_t StopSignalsBlocked::stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

StopSignalsBlocked::StopSignalsBlocked() {
  const sigset_t stop = stopSignals();
  ::pthread_sigmask(SIG_BLOCK, &stop, &previous_);
}

StopSignalsBlocked::~StopSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace vexa
