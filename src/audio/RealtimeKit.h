#pragma once
// The desktop's RealtimeKit (rtkit), asked over the system bus: how desktop audio clients get
// real-time scheduling where the user is granted none directly (no RLIMIT_RTPRIO). rtkit grants
// nothing to a process that does not bound the CPU time its real-time threads may take without
// blocking (RLIMIT_RTTIME); the request sets that bound to rtkit's own, for the whole process, so
// that a real-time thread stuck in a loop is stopped by the kernel instead of freezing the
// desktop. A thread that renders sound blocks every few milliseconds, far inside it.

#include <sys/types.h>

namespace vexa {

// Each of the request's round trips to the bus waits at most this long.
inline constexpr int kRealtimeKitWaitMs = 500;

// Asks rtkit to raise thread `thread` (a kernel thread id of this process) to real-time
// scheduling at kRenderPriority, or at rtkit's highest where that is lower. True when granted;
// false, silently, where there is no system bus, no rtkit, or a refusal. Blocks for the round
// trips: never call it on a thread that renders sound. Any other thread.
bool raiseThroughRealtimeKit(pid_t thread) noexcept;

// Raises thread `thread` of this process (the one that renders sound) to real-time scheduling
// directly where the system allows it (raiseToRealtime), else through rtkit. True when it now
// runs at real-time priority. Blocks as raiseThroughRealtimeKit: call it from the thread that
// opens the output.
bool raiseRenderThread(pid_t thread) noexcept;

}  // namespace vexa
