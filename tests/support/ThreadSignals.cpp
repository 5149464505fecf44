/*
 * Lists threads from /proc/self/task and reads the blocked-signal mask of those not in the earlier
 * listing.
 */
#include "ThreadSignals.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace vexa::test {

std::set<int> threadIds() {
  std::set<int> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    ids.insert(std::stoi(entry.path().filename().string()));
  }
  return ids;
}

namespace {

bool blocksStopSignals(int tid) {
  std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigBlk:", 0) != 0) continue;
    const unsigned long long blocked = std::stoull(line.substr(7), nullptr, 16);
    // Signal n is bit n - 1 of the mask: SIGINT, 2, is bit 1, so a mask of 2 blocks it alone.
    const auto has = [blocked](int signal) { return ((blocked >> (signal - 1)) & 1u) != 0; };
    return has(SIGINT) && has(SIGTERM) && has(SIGHUP);
  }
  // Without a SigBlk line, as when the thread has ended and its status cannot be opened, it counts
  // as not blocking.
  return false;
}

}  // namespace

std::vector<int> newThreadsTakingStopSignals(const std::set<int>& before) {
  std::vector<int> taking;
  for (const int tid : threadIds()) {
    if (!before.contains(tid) && !blocksStopSignals(tid)) taking.push_back(tid);
  }
  return taking;
}

}  // namespace vexa::test
