#pragma once
// The arithmetic of the rotary dial: one drag step and the film-strip cell of a value.
// Positions are in the knob picture's own pixels, y growing downwards. Pure functions,
// callable from any thread.

#include <QtGlobal>
#include <functional>
#include <optional>

namespace vexa {

inline constexpr qint16 kDialMinimum = 0;
inline constexpr qint16 kDialMaximum = 100;
inline constexpr int kDialCellCount = 61;  // cells 0..60 of the film strip

// The quantity a knob position stands for (hertz, per cent, pulses per second); it must rise
// with the position. Empty: the position itself.
using DialQuantity = std::function<double(qint16 position)>;

struct DialPoint {
  float x = 0;
  float y = 0;
};

// The value after one mouse move from `last` to `now` with the left button held, on a knob
// whose centre lines are at `halfWidth` and `halfHeight`. A point on a centre line counts as
// right of it or below it. Clockwise movement around the centre raises the value by up to 2,
// anticlockwise lowers it; the result is limited to 0..100.
qint16 dialStep(qint16 value, DialPoint now, DialPoint last, float halfWidth, float halfHeight);

// The value a key turns the knob to, limited to 0..100: an arrow key (up and right clockwise)
// to the nearest position whose `quantity` differs from this one's, or to the limit where none
// does (a knob with fewer settings than positions would otherwise be silent for several
// presses); Page Up and Page Down ten positions, Home to 0 and End to 100; nothing for any
// other key.
std::optional<qint16> dialKeyStep(qint16 value, int qtKey, const DialQuantity& quantity = {});

// The cell that shows `value`: the integer nearest to value * 60 / 100, ties to even.
// Meaningful for values 0..100 (cells 0..60).
int dialCell(qint16 value);

}  // namespace vexa
