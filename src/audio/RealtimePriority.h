#pragma once
// Real-time scheduling for a thread that renders sound, as desktop audio clients ask for it:
// SCHED_FIFO at a low priority (below the sound servers' own threads), within what the system
// grants (RLIMIT_RTPRIO, or the right to set any priority), so that a busy desktop does not
// starve the thread until its output runs dry. Children forked from the thread start at normal
// priority. Where the user is granted nothing directly, see RealtimeKit.h.

#include <sys/types.h>

namespace vexa {

// The priority asked for; a lower one is taken where only that is granted.
inline constexpr int kRenderPriority = 4;

// Raises thread `thread` (a kernel thread id of this process: gettid()) to real-time scheduling
// where the system allows it directly and leaves it as it is otherwise, silently. True when it
// now runs at real-time priority. Any thread; never blocks.
bool raiseToRealtime(pid_t thread) noexcept;

}  // namespace vexa
