#pragma once
// Wobbulation: the playback rate swings up and down around a centre rate, so the pitch wavers
// without the samples being rebuilt. The rate rises from the centre to the upper limit, turns,
// falls to the lower limit, turns again, and so on, at one step per 10 ms: the output moves it
// frame by frame along that triangle (swing()), and the display refresh only reads back where
// it stands (takePlace).
//
// Rates are samples per second (at most twice 48000 in this program, so the deviation of at
// most one per cent always fits 16 bits). The depth is the knob value 0 to 100, read as
// hundredths of one per cent of swing. Pure arithmetic, no sound device: the caller passes in
// the nominal rate (never a wobbled rate, or the swing would wander) and hands the swing to
// the output. UI thread only, like every effect.

#include <cstdint>
#include <string>

#include "audio/Swing.h"

namespace vexa {

// The time the swing takes for one step, milliseconds.
inline constexpr int kWobIntervalMs = 10;

// The wobbulation's own record.
struct WobbulationFields {
  std::int16_t wobDepthPercent = 0;  // last value of the depth knob, 0 to 100
  float wobDepth = 0.0f;             // wobDepthPercent / 100: swing in per cent of the centre
  std::int32_t wobCentre = 0;        // centre rate
  std::int32_t wobCurrent = 0;       // the wobbled rate, as last read back from the output
  std::int32_t wobHigh = 0;          // wobCentre + deviation
  std::int32_t wobLow = 0;           // wobCentre - deviation
  std::int16_t wobStep = 0;          // rate change per kWobIntervalMs
  bool wobFalling = false;           // kept for the life of the window, also while off
  // What the read-outs name, as of the last CalculateWobbulation: the nominal pitch and the
  // deviation from it at the limits, hertz. A re-centre without read-outs (start, follow)
  // leaves them.
  float shownPitch = 0.0f;
  float shownDeviation = 0.0f;
};

// The read-outs of the depth and of the tone's lowest and highest pitch.
struct WobbulationCaptions {
  std::string lblWob;       // swing in per cent, e.g. " .5 %"
  std::string lblFreqLow;   // lblFreq(0), hertz with one decimal
  std::string lblFreqHigh;  // lblFreq(1), hertz with one decimal
  bool operator==(const WobbulationCaptions&) const = default;
};

class Wobbulation {
 public:
  // The depth knob moved to `wobDepthPercent` (0 to 100): stores it and runs
  // CalculateWobbulation.
  WobbulationCaptions depthChanged(std::int16_t wobDepthPercent, std::int32_t centreRate,
                                   float pitch);

  // Re-centres the swing on `centreRate` (the nominal rate) with the stored depth and gives
  // the read-outs for the nominal `pitch` (Hz): the tone as it sounds at the centre rate, and
  // the band it swings through (none while the step rounds to 0 and nothing moves).
  // Called after every rebuild of the tone and by the depth knob. The swing keeps its place
  // and direction (within the new limits), so rebuilds as often as modulation makes them do
  // not hold it at the centre. Nothing here sets a rate.
  WobbulationCaptions CalculateWobbulation(std::int32_t centreRate, float pitch);
  // The read-outs as the last CalculateWobbulation gave them.
  WobbulationCaptions captions() const;

  // Wobbulation switched on: re-centres on `centreRate` with the stored depth, writing no
  // read-out. (Switching off is the caller's alone: take the swing from the output and
  // restore the nominal rate.)
  void start(std::int32_t centreRate);

  // The nominal rate moved on under a running swing (a sweep's tick, a rebuild): the swing
  // keeps its place and direction, in proportion to the new centre, so it neither restarts
  // nor jumps.
  void follow(std::int32_t centreRate);

  // The swing for the output: a factor on the centre rate between wobLow and wobHigh (over
  // wobCentre), moving wobStep per kWobIntervalMs, from wobCurrent in the stored direction. A
  // step of 0 holds the rate where it stands.
  Swing swing() const;
  // Where the output's swing stands now (a factor on the centre): wobCurrent and the
  // direction follow it.
  void takePlace(SwingPlace place);

  const WobbulationFields& fields() const { return fields_; }

 private:
  void centre(std::int32_t playingRate);

  WobbulationFields fields_;
};

}  // namespace vexa
