#pragma once
// The program always ends. Once it has decided to end (the window closed, Exit, a stop signal)
// it has kExitGraceMs to end the clean way: the buffer released, the sound output closed, the
// toolkit torn down. Where something it would wait for does not answer in that time (a sound
// server that stopped answering holds an audio thread, or the UI thread, in its poll), the
// process ends there with the code it decided on, without waiting any further.
//
// Threads: install() on the main thread before any other thread starts; setCode() and arm()
// from any thread, and arm() from a signal handler too. Until install() has run, arm() does
// nothing, so code that shares a process with tests never ends it.

namespace vexa::ExitDeadline {

constexpr int kExitGraceMs = 900;

// Catches the deadline's alarm from now on.
void install();
// The code the process ends with should the deadline pass; 1 until set.
void setCode(int code);
// Starts the grace period, unless it is running already: the first decision to end counts.
void arm();
// Stops the grace period: what could hold the process up is over.
void disarm();

}  // namespace vexa::ExitDeadline
