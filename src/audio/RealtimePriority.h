#pragma once
// Real-time scheduling for a thread that renders sound, as desktop audio clients ask for it:
// SCHED_FIFO at a low priority (below the sound servers' own threads), within what the system
// grants (RLIMIT_RTPRIO, or the right to set any priority), so that a busy desktop does not
// starve the thread until its output runs dry. Children forked from the thread start at normal
// priority.

namespace vexa {

// The priority asked for; a lower one is taken where only that is granted.
inline constexpr int kRenderPriority = 4;

// Raises the calling thread to real-time scheduling where allowed and leaves it as it is
// otherwise, silently. True when it now runs at real-time priority. Any thread.
bool raiseToRealtime() noexcept;

}  // namespace vexa
