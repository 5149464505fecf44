#pragma once
// Setting a running QTimer's interval restarts its count, even to the interval it already has.
// The effects set their intervals again on every rebuild or knob step (modulation rebuilds
// every millisecond), which would keep a longer timer from ever firing; this sets it only when
// it changes. UI thread only.

#include <QTimer>

namespace vexa {

inline void setTimerInterval(QTimer& timer, int milliseconds) {
  if (timer.interval() != milliseconds) timer.setInterval(milliseconds);
}

}  // namespace vexa
