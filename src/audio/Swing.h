#pragma once
// A value that moves at a constant speed between two limits and turns at each: a triangle
// wave. The output moves the wobbled playback rate's factor and the modulated gain's factor
// with it, frame by frame, so neither waits for a timer to tick.
//
// Plain value type: any thread, no allocation.

#include <algorithm>
#include <cmath>

namespace vexa {

// Where a swing stands and which way it moves.
struct SwingPlace {
  float value = 1.0f;
  bool falling = false;
};

struct Swing {
  double low = 1.0;  // low <= high
  double high = 1.0;
  double speed = 0.0;    // change per second; 0 holds the value where it stands
  double value = 1.0;    // where it stands, low to high
  bool falling = false;  // which way it moves from there

  // Moves on by `seconds`, turning at the limits as often as that takes. A value at a limit
  // and moving outward turns at once.
  void advance(double seconds) noexcept {
    const double width = high - low;
    if (!(width > 0.0) || !(speed > 0.0) || !(seconds > 0.0)) return;
    // A step short of the way to the next limit (every frame but the turning ones) needs no
    // unfolding.
    const double travel = speed * seconds;
    const double ahead = falling ? value - low : high - value;
    if (travel < ahead) {
      value += falling ? -travel : travel;
      return;
    }
    // The way up and back down again unfolded into one line of length 2 x width: the swing
    // is a point that goes round it.
    const double round = 2.0 * width;
    const double risen = std::clamp(value - low, 0.0, width);
    const double along = std::fmod((falling ? round - risen : risen) + travel, round);
    falling = along > width;
    value = low + (falling ? round - along : along);
  }
  // The same movement with new limits and speed, going on from where it stands (pulled inside
  // the new limits) in the same direction.
  void retune(const Swing& figures) noexcept {
    low = figures.low;
    high = figures.high;
    speed = figures.speed;
    value = std::clamp(value, low, high);
  }
  SwingPlace place() const noexcept { return {static_cast<float>(value), falling}; }
};

}  // namespace vexa
