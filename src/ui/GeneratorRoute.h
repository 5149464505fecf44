#pragma once
// The one way the window's controls and timers reach the generator: runs the procedure, then
// has the window render the generator's view, so that everything shown follows every event.
// UI thread only; the generator and the window outlive it.

#include <functional>
#include <utility>

#include "engine/Generator.h"

namespace vexa {

class GeneratorRoute {
 public:
  GeneratorRoute(Generator& generator, std::function<void()> render)
      : generator_(generator), render_(std::move(render)) {}

  template <typename Result, typename... Parameters, typename... Arguments>
  void operator()(Result (Generator::*procedure)(Parameters...), Arguments&&... arguments) const {
    (generator_.*procedure)(std::forward<Arguments>(arguments)...);
    render_();
  }

 private:
  Generator& generator_;
  std::function<void()> render_;
};

}  // namespace vexa
