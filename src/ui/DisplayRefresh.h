#pragma once
// The window's one display clock. While the generator's view says something moves, about 30
// times a second it has the route refresh what the window shows (the generator reads back where
// the motion stands on the output's clock); when nothing moves it stands still, so a window at
// rest redraws nothing. What sounds moves on without it.
//
// Of a refresh a screen reader hears only what changes in the control with the focus, and that
// only on every third refresh (about ten a second, the pace of a person reading along) and on
// the refresh that finds the motion over, so that the value it heard last is the one that stays.
// UI thread only; the route outlives it.

#include <QObject>
#include <QTimer>

#include "ui/GeneratorRoute.h"

namespace vexa {

class DisplayRefresh : public QObject {
 public:
  // Milliseconds between refreshes, and between the refreshes a screen reader hears.
  static constexpr int kIntervalMs = 33;
  static constexpr int kHeardIntervalMs = 100;

  explicit DisplayRefresh(const GeneratorRoute& route, QObject* parent = nullptr);

  // After every render: runs while `moving`, stops when not. A running refresh keeps its pace.
  void follow(bool moving);
  // Counts the refresh being rendered, whose view says `moving`, and says whether a screen
  // reader hears it.
  bool heard(bool moving);

  // The timer, for tests and tools that take the refreshes into their own hands.
  QTimer& timer() { return timer_; }

 private:
  QTimer timer_;
  int unheard_ = 0;  // refreshes since the last one heard
};

}  // namespace vexa
