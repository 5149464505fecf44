/*
 * Asks the kernel for the fixed priority first and, when that is refused, tries once more at what
 * the user's RLIMIT_RTPRIO soft limit still permits.
 */
#include "audio/RealtimePriority.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>

namespace vexa {

namespace {

bool schedule(pid_t thread, int priority) noexcept {
  const sched_param parameters{.sched_priority = priority};
  return sched_setscheduler(thread, SCHED_FIFO | SCHED_RESET_ON_FORK, &parameters) == 0;
}

}  // namespace

bool raiseToRealtime(pid_t thread) noexcept {
  const int lowest = sched_get_priority_min(SCHED_FIFO);
  if (schedule(thread, std::max(lowest, kRenderPriority))) return true;
  // An unprivileged user may still be granted a lower priority.
  rlimit granted{};
  if (getrlimit(RLIMIT_RTPRIO, &granted) != 0 || granted.rlim_cur == 0) return false;
  // A limit of 2 gives 2; an unlimited one is cut to 4 before the cast, so the value fits an int.
  const auto highest = static_cast<int>(std::min<rlim_t>(granted.rlim_cur, kRenderPriority));
  return highest >= lowest && schedule(thread, highest);
}

}  // namespace vexa
