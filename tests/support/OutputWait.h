#pragma once
// Waits until a running output has taken a given stretch of sound from its mixer, however fast
// or slowly the machine runs it (a sanitizer build's device plays slower than real time). A
// device taking frames is what the disk driver's capture grows by, so a test that waits here
// has exactly the sound it asked for in its capture, with no fixed sleep that a busy machine
// outruns. The guard far above any machine's need only keeps a stopped output from hanging.

#include <functional>

namespace vexa {
class Mixer;
}

namespace vexa::test {

// Pauses the waiting thread for about a millisecond; the window's tests pass one that runs the
// event loop meanwhile (QTest::qWait), so timers and clicks go on while the device plays.
using Pause = std::function<void()>;

// Returns when `mixer` has been asked for `seconds` more of output frames, or false after the
// guard.
bool letOutputTake(const Mixer& mixer, double seconds, const Pause& pause = {});

}  // namespace vexa::test
