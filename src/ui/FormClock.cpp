/*
 * Maps each effect timer the generator names to one of the form's QTimers and passes start, stop
 * and interval calls on to it.
 */
#include "ui/FormClock.h"

#include "ui/Form.h"

namespace vexa {

QTimer& FormClock::timer(EffectTimer timer) const {
  switch (timer) {
    case EffectTimer::Wobbulation: return *form_.TimerWob;
    case EffectTimer::Modulation: return *form_.tmrMod;
    // Sweep and a value outside the enum both take the return below.
    case EffectTimer::Sweep: break;
  }
  return *form_.tmrSweep;
}

void FormClock::start(EffectTimer which, int milliseconds) { timer(which).start(milliseconds); }

void FormClock::stop(EffectTimer which) { timer(which).stop(); }

void FormClock::setInterval(EffectTimer which, int milliseconds) {
  QTimer& t = timer(which);
  if (t.interval() != milliseconds) t.setInterval(milliseconds);
}

}  // namespace vexa
