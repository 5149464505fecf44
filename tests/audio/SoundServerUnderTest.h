#pragma once
// The private sound server a test runs against: with_sound_server.sh and with_pipewire_server.sh
// name its process in VEXA_TEST_SOUND_SERVER_PID, so that a test can stop, resume or end it.

#include <sys/types.h>

#include <cstdlib>

namespace vexa::test {

// The server's process id; 0 where the test was not started by one of those scripts.
inline pid_t soundServer() {
  const char* pid = std::getenv("VEXA_TEST_SOUND_SERVER_PID");
  return pid ? static_cast<pid_t>(std::atoi(pid)) : 0;
}

}  // namespace vexa::test
