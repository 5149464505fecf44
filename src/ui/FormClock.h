#pragma once
// The generator's effect timers, played by the window's three QTimers. UI thread only; the form
// it reads its timers from outlives it (it may be built after the clock, before the first call).

#include <QTimer>

#include "engine/EffectClock.h"

namespace vexa {

struct Form;

class FormClock : public EffectClock {
 public:
  explicit FormClock(const Form& form) : form_(form) {}

  void start(EffectTimer timer, int milliseconds) override;
  void stop(EffectTimer timer) override;
  // Setting a running QTimer's interval restarts its count, even to the interval it already
  // has; the effects set theirs again on every rebuild, which would keep a longer timer from
  // ever firing, so the interval is set only when it changes.
  void setInterval(EffectTimer timer, int milliseconds) override;

 private:
  QTimer& timer(EffectTimer timer) const;

  const Form& form_;
};

}  // namespace vexa
