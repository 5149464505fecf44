#pragma once
// What the threads of this process do with the stop signals (SIGINT, SIGTERM, SIGHUP), read
// from /proc: a test notes the threads there before it opens an output, and checks the ones the
// output started.

#include <set>
#include <vector>

namespace vexa::test {

// The ids of this process's threads now.
std::set<int> threadIds();
// The threads started since `before` that do not block all three stop signals.
std::vector<int> newThreadsTakingStopSignals(const std::set<int>& before);

}  // namespace vexa::test
