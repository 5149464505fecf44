#pragma once
// A playback rate that moves in a straight line from one rate to another over a given time,
// then holds the second: the sweep, rendered frame by frame on the output's clock.
//
// Plain value type: any thread, no allocation.

namespace vexa {

struct Glide {
  double from = 0.0;     // samples per second at the start
  double to = 0.0;       // samples per second at the end, and after it
  double seconds = 0.0;  // from the start to the end
  double elapsed = 0.0;  // how far it has gone, seconds

  double rate() const noexcept {
    return elapsed < seconds ? from + (to - from) * (elapsed / seconds) : to;
  }
};

}  // namespace vexa
