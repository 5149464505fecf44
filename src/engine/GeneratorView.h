#pragma once
// Everything the window shows of the generator, as one plain value. The generator keeps it in
// step with what sounds after every procedure; the window renders it after every event it
// routes and touches only the widgets that show something else. Copy it, compare it; it holds
// no reference to anything.

#include <array>
#include <cstdint>
#include <string>

#include "effects/Wobbulation.h"
#include "engine/PlaybackRates.h"

namespace vexa {

// The five switch groups of the output selectors, in the order of GeneratorView::choice.
enum class SwitchGroup { Shape, SampleRate, BufferLength, Attenuation, OnOff };

// What the oscilloscope draws: the tone as it sounds now, its frequency unrounded.
struct TraceInputs {
  float frequency = 0.0f;
  float level = 0.0f;
  std::int16_t shape = 0;
  float ampFactor = 0.0f;
  bool operator==(const TraceInputs&) const = default;
};

struct GeneratorView {
  std::string header;

  // --- what names the tone: while a sweep runs, the pitch that sounds ---
  float wheels = 0.0f;     // the digit wheels and the frequency knob: the read-out's hertz
  double frequency = 0.0;  // the frequency read-out, hertz to 0.1
  double period = 0.0;     // the period read-out, milliseconds to 0.01
  TraceInputs trace;

  std::string level;  // the level read-out, "50%"

  // --- output selectors ---
  std::array<int, 5> choice{};  // the switch shown on in each group (SwitchGroup order)
  bool on = false;              // the on lamp

  // --- effects ---
  WobbulationCaptions wobbulation;
  bool wobbling = false;  // the wobbulation lamp
  std::string chopMark;   // the share of the cycle that sounds
  std::string chopPulse;  // the pulses per second
  bool chopping = false;  // the chop lamp
  RateBarRange rateBar;
  std::int32_t rateBarValue = 0;  // the rate in force, in tenths

  // --- texts the user edits too: each counts the times the generator wrote it, so that the
  // window writes it again only when the generator did ---
  std::string sweepStart;
  int sweepStartWritten = 0;
  // The last refusal's reason; a new refusal beeps. The window clears the message at the next
  // input.
  std::string refusal;
  int refusals = 0;

  bool operator==(const GeneratorView&) const = default;
};

inline std::size_t groupIndex(SwitchGroup group) { return static_cast<std::size_t>(group); }

}  // namespace vexa
