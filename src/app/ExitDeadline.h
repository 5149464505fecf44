#pragma once
// The program always ends. Once it has decided to end (the window closed, Exit, a stop signal)
// it has kExitGraceMs to end the clean way: the buffer released, the sound output closed, the
// toolkit torn down. Where something it would wait for does not answer in that time (a sound
// server that stopped answering holds an audio thread, or the UI thread, in its poll), the
// process ends there with the code it decided on, without waiting any further.
//
// The grace period is for ending, not for starting: a decision taken while the window is still
// being built (a stop signal during start-up, which a busy machine can stretch to most of a
// second) has kStartUpGraceMs, and its grace period proper starts when the event loop first
// runs, where the decision is carried out.
//
// Threads: install() on the main thread before any other thread starts; loopStarted() on the UI
// thread; setCode(), arm() and disarm() from any thread, and arm() from a signal handler too (it
// makes only async-signal-safe calls). Until install() has run, arm() does nothing, so code that
// shares a process with tests never ends it.

namespace vexa::ExitDeadline {

constexpr int kExitGraceMs = 900;
// Far above the slowest start-up seen (a sound server's connect deadline included); only a
// start-up that hangs for good meets it.
constexpr int kStartUpGraceMs = 15000;

// Catches the deadline's alarm from now on.
void install();
// The code the process ends with should the deadline pass; 1 until set.
void setCode(int code);
// Starts the grace period, unless it is running already: the first decision to end counts.
void arm();
// The event loop runs: from now on a grace period lasts kExitGraceMs, and one that started
// during start-up starts again from now.
void loopStarted();
// Stops the grace period: what could hold the process up is over.
void disarm();

}  // namespace vexa::ExitDeadline
