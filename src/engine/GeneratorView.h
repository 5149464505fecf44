#pragma once
// Everything the window shows of the generator, as one plain value computed from the
// generator's state (Generator::view()), and beside it what an event asks the window to do once
// (OneShot): the window renders the view after every event it routes, touching only the widgets
// that show something else, and carries out the event's one-shots. Copy them, compare them; they
// hold no reference to anything.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

  // The speed bar's value as last released or clicked (not while dragged); blank before.
  std::string modulationCaption;

  // Something moves on the output's clock (a swing, the envelope, a sweep): while it does,
  // what the window shows of it goes stale unless the display asks for the view again.
  bool moving = false;

  bool operator==(const GeneratorView&) const = default;
};

// What an event asks the window to do once, beside showing the view.
struct OneShot {
  enum class Kind {
    WriteSweepStart,  // the sweep's start box gets `text` (a box the user edits too)
    Refuse,           // a beep, and `text` (the reason) on the message line, announced
    Announce,         // `text` on the message line, announced, without a beep
  };
  Kind kind;
  std::string text;
  bool operator==(const OneShot&) const = default;
};
// In the order the event asked for them; most events ask for none.
using OneShots = std::vector<OneShot>;

inline std::size_t groupIndex(SwitchGroup group) { return static_cast<std::size_t>(group); }

}  // namespace vexa
