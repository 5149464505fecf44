#pragma once
// The one way the window's controls and timers reach the generator: runs the procedure, then
// has the window render the generator's view, so that everything shown follows every event. A
// timer's tick is routed as such: what it changes is shown without being announced to a
// screen reader, which hears what the user caused. UI thread only; the generator and the
// window outlive it.

#include <functional>
#include <utility>

#include "engine/Generator.h"

namespace vexa {

class GeneratorRoute {
 public:
  // `render` shows the view; its argument says whether the user caused the change.
  GeneratorRoute(Generator& generator, std::function<void(bool userCaused)> render)
      : generator_(generator), render_(std::move(render)) {}

  template <typename Result, typename... Parameters, typename... Arguments>
  void operator()(Result (Generator::*procedure)(Parameters...), Arguments&&... arguments) const {
    (generator_.*procedure)(std::forward<Arguments>(arguments)...);
    render_(true);
  }

  // What the window shows after the last routed event.
  const GeneratorView& view() const { return generator_.view(); }

  // A timer's tick.
  void tick(void (Generator::*procedure)()) const {
    (generator_.*procedure)();
    render_(false);
  }

 private:
  Generator& generator_;
  std::function<void(bool userCaused)> render_;
};

}  // namespace vexa
