/*
 * Polls the mixer's count of frames asked for until it reaches a target fixed at the call.
 */
#include "OutputWait.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "audio/Mixer.h"

namespace vexa::test {

bool letOutputTake(const Mixer& mixer, double seconds, const Pause& pause) {
  const std::uint64_t until =
      mixer.framesAsked() + static_cast<std::uint64_t>(seconds * mixer.deviceRate());
  constexpr int kGuardMs = 30000;
  // Counts pauses, not elapsed time, so longer pauses stretch the guard.
  for (int waited = 0; waited < kGuardMs && mixer.framesAsked() < until; ++waited) {
    if (pause) {
      pause();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return mixer.framesAsked() >= until;
}

}  // namespace vexa::test
