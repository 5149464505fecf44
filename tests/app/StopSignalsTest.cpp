// SIGINT, SIGTERM and SIGHUP reach the UI thread through the event loop, never inside the
// handler, also when they come before the loop is watched.
#include "app/StopSignals.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include <csignal>

namespace vexa {
namespace {

TEST(StopSignals, EachSignalRunsTheCallbackInTheLoopAndTheOldHandlerReturns) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    int calls = 0;
    {
      StopSignals stop;
      ASSERT_EQ(::raise(signal), 0);  // handled at once, on this thread, before anyone watches
      stop.watch([&] {
        ++calls;
        QCoreApplication::exit(0);
      });
      EXPECT_EQ(calls, 0) << "the handler itself only wakes the loop";
      QTimer guard;  // a signal that never arrives ends the loop with 1
      guard.callOnTimeout([] { QCoreApplication::exit(1); });
      guard.start(10000);
      EXPECT_EQ(QCoreApplication::exec(), 0) << signal;
      EXPECT_EQ(calls, 1) << signal;
    }
    struct sigaction now {};
    ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

}  // namespace
}  // namespace vexa
