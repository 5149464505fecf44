#pragma once
// The CPU time the whole process (every thread) has used, for benchmarks that weigh it
// against wall time. Any thread.

#include <time.h>

namespace vexa::bench {

inline double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace vexa::bench
