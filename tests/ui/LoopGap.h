#pragma once
// How long the window's event loop was held: the longest wait between the ticks of a 5 ms
// timer. Compared with the same figure taken in the same run while nothing happens, it tells a
// loop that waited on something from a machine that is merely busy.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <functional>

namespace vexa::test {

// The longest wait between ticks while the loop runs for `ms` milliseconds after `act`.
inline std::chrono::milliseconds longestGap(const std::function<void()>& act, int ms) {
  QElapsedTimer clock;
  std::chrono::milliseconds longest{0};
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, std::chrono::milliseconds(clock.restart()));
  });
  ticks.start(5);
  clock.start();
  act();
  QTest::qWait(ms);
  return std::max(longest, std::chrono::milliseconds(clock.elapsed()));
}

}  // namespace vexa::test
