#pragma once
// The one way the window's controls and its display refresh reach the generator: runs the
// procedure, then has the window render the generator's view and carry out the one-shots the
// procedure asked for, so that everything shown follows every event. A refresh is routed as
// such: a screen reader hears in full what the user caused (and what a one-shot announces), of
// a refresh only what the window's DisplayRefresh lets through. UI thread only; the generator and the window
// outlive it.

#include <functional>
#include <utility>

#include "engine/Generator.h"

namespace vexa {

// What a render follows: the user's hand, or the display refresh while something moves.
enum class RenderCause { User, Refresh };

class GeneratorRoute {
 public:
  // `render` shows the view and carries out `oneShots`.
  using Render = std::function<void(const OneShots& oneShots, RenderCause cause)>;

  GeneratorRoute(Generator& generator, Render render)
      : generator_(generator), render_(std::move(render)) {}

  // Returns the event's one-shots, already carried out.
  template <typename Result, typename... Parameters, typename... Arguments>
  OneShots operator()(Result (Generator::*procedure)(Parameters...),
                      Arguments&&... arguments) const {
    (generator_.*procedure)(std::forward<Arguments>(arguments)...);
    return show(RenderCause::User);
  }

  // The display refresh: the generator reads back where what moves stands (and ends a sweep
  // that has run its course), and the window shows it.
  OneShots refresh() const {
    generator_.refresh();
    return show(RenderCause::Refresh);
  }

  // What the window shows after the last routed event.
  GeneratorView view() const { return generator_.view(); }

 private:
  OneShots show(RenderCause cause) const {
    OneShots oneShots = generator_.takeOneShots();
    render_(oneShots, cause);
    return oneShots;
  }

  Generator& generator_;
  Render render_;
};

}  // namespace vexa
