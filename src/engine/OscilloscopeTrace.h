#pragma once
// What the oscilloscope panel shows for a tone, in the panel's pixels (x to the right, y down):
// the time-span caption, the centre and level lines and the trace. The trace is computed from
// the waveform, not read back from the samples, on a time scale of its own: the frequency is
// halved until at most one cycle falls on 20 pixels, and the span halves with it.
// A pure function; any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

struct TracePoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct OscilloscopePicture {
  std::string caption;  // the span the panel's width stands for: "15.6 ms", "1,000.0 ms"
  int centreY = 0;      // c: half the inner height
  float upperLevelY = 0.0f;
  float lowerLevelY = 0.0f;
  // The square wave is drawn as single dots (no vertical edges), about its own centre c', one
  // pixel above c for an even height; every other shape as one line from (0, c) through
  // every point.
  bool dots = false;
  std::vector<TracePoint> trace;
};

// Colours, as red, green, blue.
inline constexpr std::uint32_t kScopeCentreLine = 0x008000;
inline constexpr std::uint32_t kScopeLevelLine = 0x006000;
inline constexpr std::uint32_t kScopeTrace = 0x00FF00;

// The frequency drawn and the span in ms for a panel `width` pixels wide.
struct TimeScale {
  float frequency;
  double spanMs;
};
TimeScale scopeTimeScale(float frequency, int width);

OscilloscopePicture oscilloscopePicture(float frequency, float level, std::int16_t shape,
                                        float ampFactor, int width, int height);

}  // namespace vexa
