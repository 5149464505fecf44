/*
 * A repeating timer drives the route's refresh while something moves, and a counter picks which
 * refreshes are heard.
 */
#include "ui/DisplayRefresh.h"

namespace vexa {

namespace {

// Integer division: 100 / 33 gives 3.
constexpr int kRefreshesPerHeard = DisplayRefresh::kHeardIntervalMs / DisplayRefresh::kIntervalMs;

}  // namespace

DisplayRefresh::DisplayRefresh(const GeneratorRoute& route, QObject* parent)
    : QObject(parent) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [&route] { route.refresh(); });
}

void DisplayRefresh::follow(bool moving) {
  if (!moving) {
    timer_.stop();
    unheard_ = 0;
  } else if (!timer_.isActive()) {
    // Starting a running timer would begin its interval again, so frequent renders could keep
    // putting off the timeout.
    timer_.start();
  }
}

bool DisplayRefresh::heard(bool moving) {
  if (!moving || ++unheard_ >= kRefreshesPerHeard) {
    unheard_ = 0;
    return true;
  }
  return false;
}

}  // namespace vexa
