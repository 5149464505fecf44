#pragma once
// The one way the window's controls and timers reach the generator: runs the procedure, then
// has the window render the generator's view and carry out the one-shots the procedure asked
// for, so that everything shown follows every event. A timer's tick is routed as such: what it
// changes is shown without being announced to a screen reader, which hears what the user
// caused (and what a one-shot announces). UI thread only; the generator and the window outlive
// it.

#include <functional>
#include <utility>

#include "engine/Generator.h"

namespace vexa {

class GeneratorRoute {
 public:
  // `render` shows the view and carries out `oneShots`; `userCaused` says whether the user
  // caused the change.
  using Render = std::function<void(const OneShots& oneShots, bool userCaused)>;

  GeneratorRoute(Generator& generator, Render render)
      : generator_(generator), render_(std::move(render)) {}

  // Returns the event's one-shots, already carried out.
  template <typename Result, typename... Parameters, typename... Arguments>
  OneShots operator()(Result (Generator::*procedure)(Parameters...),
                      Arguments&&... arguments) const {
    (generator_.*procedure)(std::forward<Arguments>(arguments)...);
    return show(true);
  }

  // A timer's tick.
  OneShots tick(void (Generator::*procedure)()) const {
    (generator_.*procedure)();
    return show(false);
  }

  // What the window shows after the last routed event.
  GeneratorView view() const { return generator_.view(); }

 private:
  OneShots show(bool userCaused) const {
    OneShots oneShots = generator_.takeOneShots();
    render_(oneShots, userCaused);
    return oneShots;
  }

  Generator& generator_;
  Render render_;
};

}  // namespace vexa
