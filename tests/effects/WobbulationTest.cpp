/*
 * Checks a vibrato made by swinging the playback rate around a centre. Depth, rate and tone
 * frequency give the limits and a step per 10 ms; these become a Swing, relative to the centre,
 * that the output advances in seconds. The place the output has reached is handed back before the
 * tone is rebuilt, so the next swing can go on from there at a new centre. Captions come from the
 * same settings and are checked beside them.
 */
#include "effects/Wobbulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vexa::wobbulation_tests {
namespace {

// The rate the output plays `seconds` after handing over the swing, for centre `centre`.
std::int32_t rateAfter(Swing swing, double seconds, std::int32_t centre) {
  // The swing comes by value, so advancing it here leaves the caller's copy at its start, and one
  // swing can be sampled at several times.
  swing.advance(seconds);
  return static_cast<std::int32_t>(std::lround(swing.value * centre));
}

TEST(Wobbulation, SwingsBetweenTheLimitsAtOneStepPerTenMilliseconds) {
  Wobbulation wob;
  // Depth is in hundredths of a percent: 50 means 0.5 %, which is 240 of 48000, and the step is a
  // tenth of that, 24.
  wob.depthChanged(50, 48000, 1000.0f);
  const WobbulationFields& f = wob.fields();
  EXPECT_EQ(f.wobCentre, 48000);
  EXPECT_EQ(f.wobHigh, 48240);
  EXPECT_EQ(f.wobLow, 47760);
  EXPECT_EQ(f.wobStep, 24);
  EXPECT_EQ(f.wobCurrent, 48000);

  const Swing swing = wob.swing();
  for (int ms = 0; ms <= 100; ms += 10) {
    EXPECT_EQ(rateAfter(swing, ms / 1000.0, 48000), 48000 + 24 * ms / 10) << ms << " ms";
  }
  // The upper limit comes after ten steps, at 100 ms. The swing turns there without a pause, so 5
  // ms later it is half a step, 12, below.
  EXPECT_EQ(rateAfter(swing, 0.105, 48000), 48240 - 12) << "turned at the upper limit";
  EXPECT_EQ(rateAfter(swing, 0.300, 48000), 47760) << "the lower limit";
  EXPECT_EQ(rateAfter(swing, 0.500, 48000), 48240) << "a whole swing takes 400 ms";
  std::int32_t lowest = 48000, highest = 48000;
  // The turning points, from 100 ms on and 200 ms apart, fall on whole milliseconds, so this
  // sampling meets both limits exactly.
  for (int ms = 0; ms < 1000; ++ms) {
    const std::int32_t rate = rateAfter(swing, ms / 1000.0, 48000);
    lowest = std::min(lowest, rate);
    highest = std::max(highest, rate);
  }
  EXPECT_EQ(highest, 48240) << "never past the band shown";
  EXPECT_EQ(lowest, 47760);
}

struct DeviationCase {
  std::int16_t depthPercent;
  std::int32_t rate;
  std::int32_t deviation;
  std::int16_t step;
};

class WobbleDeviation : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(WobbleDeviation, LimitsAndStepFollowFromTheDepthAndTheRate) {
  const DeviationCase& c = GetParam();
  Wobbulation wob;
  wob.depthChanged(c.depthPercent, c.rate, 1000.0f);
  EXPECT_EQ(wob.fields().wobHigh, c.rate + c.deviation);
  EXPECT_EQ(wob.fields().wobLow, c.rate - c.deviation);
  EXPECT_EQ(wob.fields().wobStep, c.step);
}

// Deviation and step are rounded to whole numbers, a half going to the even one: 15 / 10 = 1.5 and
// 25 / 10 = 2.5 both give a step of 2. Depth 1 at 11025 deviates by 1.1, so 1, and its step
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, WobbleDeviation,
    ::testing::Values(DeviationCase{50, 48000, 240, 24}, DeviationCase{100, 96000, 960, 96},
                      DeviationCase{0, 48000, 0, 0}, DeviationCase{1, 50000, 5, 0},
                      DeviationCase{3, 50000, 15, 2}, DeviationCase{5, 50000, 25, 2},
                      DeviationCase{1, 11025, 1, 0}, DeviationCase{100, 11025, 110, 11}));

struct StillCase {
  std::int16_t depthPercent;
  std::int32_t rate;
};

class WobbleStill : public ::testing::TestWithParam<StillCase> {};

TEST_P(WobbleStill, AStepOfZeroHoldsTheCentre) {
  Wobbulation wob;
  wob.depthChanged(GetParam().depthPercent, GetParam().rate, 1000.0f);
  // Ten seconds would expose a slow drift that the first milliseconds hide.
  for (const double seconds : {0.0, 0.01, 0.5, 10.0}) {
    EXPECT_EQ(rateAfter(wob.swing(), seconds, GetParam().rate), GetParam().rate) << seconds;
  }
}

// Depth 0, and a deviation of 5 whose step of 0.5 rounds to 0.
INSTANTIATE_TEST_SUITE_P(Table, WobbleStill,
                         ::testing::Values(StillCase{0, 48000}, StillCase{1, 50000}));

struct CaptionCase {
  std::int16_t depthPercent;
  float frequency;
  const char* lblWob;
  const char* low;
  const char* high;
};

class WobbleCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(WobbleCaptions, ShowTheSwingAndTheLowestAndHighestPitch) {
  const CaptionCase& c = GetParam();
  Wobbulation wob;
  const WobbulationCaptions captions = wob.depthChanged(c.depthPercent, 48000, c.frequency);
  EXPECT_EQ(captions.lblWob, c.lblWob);
  EXPECT_EQ(captions.lblFreqLow, c.low);
  EXPECT_EQ(captions.lblFreqHigh, c.high);
}

// Depth 1 at 1000 Hz would reach from 999.9 to 1000.1, but its step rounds to 0, so the captions
// show the steady pitch that is heard. Depth 37 at 440.5 Hz deviates by 1.63 Hz, giving 438.9 and
// 442.1.
INSTANTIATE_TEST_SUITE_P(Table, WobbleCaptions,
                         ::testing::Values(CaptionCase{50, 1000.0f, " .5 %", "995.0", "1005.0"},
                                           CaptionCase{100, 1000.0f, " 1 %", "990.0", "1010.0"},
                                           CaptionCase{0, 1000.0f, " 0 %", "1000.0", "1000.0"},
                                           CaptionCase{37, 440.5f, " .37 %", "438.9", "442.1"},
                                           CaptionCase{50, 2205.9f, " .5 %", "2194.9", "2216.9"},
                                           CaptionCase{1, 1000.0f, " .01 %", "1000.0", "1000.0"}));

// Switching the swing on again restarts it from the new centre; a rebuild of the tone (or the
// depth knob) while it runs moves the centre but keeps the swing's place and direction, so
// frequent rebuilds do not hold it at the centre.
struct RecentreCase {
  const char* name;
  bool switchedOnAgain;
  std::int32_t startRate;  // where the swing handed over after re-centring on 24000 starts
};

void PrintTo(const RecentreCase& c, std::ostream* os) { *os << c.name; }

class WobbleRecentre : public ::testing::TestWithParam<RecentreCase> {};

TEST_P(WobbleRecentre, KeepsTheDirection) {
  Wobbulation wob;
  wob.depthChanged(50, 48000, 1000.0f);
  wob.start(48000);
  Swing output = wob.swing();
  output.advance(0.110);  // past the upper limit by one step's time: now falling from it
  wob.takePlace(output.place());
  ASSERT_TRUE(wob.fields().wobFalling);
  ASSERT_EQ(wob.fields().wobCurrent, 48240 - 24);

  if (GetParam().switchedOnAgain) {
    wob.start(24000);
  } else {
    // The place is kept relative to the centre: 48216 is 1.0045 x 48000, and 1.0045 x 24000 is
    // 24108.
    wob.CalculateWobbulation(24000, 500.0f);
  }
  const Swing swing = wob.swing();
  // Holds for both cases: start goes back to the centre but keeps the direction.
  EXPECT_TRUE(swing.falling);
  EXPECT_EQ(wob.fields().wobCentre, 24000);
  EXPECT_EQ(wob.fields().wobStep, 12);
  EXPECT_EQ(std::lround(swing.value * 24000), GetParam().startRate);
  EXPECT_EQ(rateAfter(swing, 0.010, 24000), GetParam().startRate - 12);
}

INSTANTIATE_TEST_SUITE_P(
    Both, WobbleRecentre,
    ::testing::Values(RecentreCase{"SwitchedOnAgain", true, 24000},
                      RecentreCase{"ToneRebuilt", false, 24108}),  // 48216 / 2, falling
    [](const auto& info) { return std::string(info.param.name); });

// 200 rounds of 10 ms make 2 s, five full swings of 400 ms. If a rebuild went back to the centre,
// the rate would stay within one step, 48, of it and miss both limits.
TEST(WobbleRecentre, RebuildsEveryTenMillisecondsStillSwingToBothLimits) {
  Wobbulation wob;
  wob.depthChanged(100, 48000, 1000.0f);
  wob.start(48000);
  Swing output = wob.swing();
  std::int32_t lowest = 48000, highest = 48000;
  for (int t = 0; t < 200; ++t) {
    output.advance(0.010);
    const std::int32_t rate = static_cast<std::int32_t>(std::lround(output.value * 48000));
    lowest = std::min(lowest, rate);
    highest = std::max(highest, rate);
    // The order counts: the place has to be stored before recalculating, or the new swing would
    // start from an older place and lose the last 10 ms.
    wob.takePlace(output.place());
    wob.CalculateWobbulation(48000, 1000.0f);
    output.retune(wob.swing());
  }
  EXPECT_EQ(wob.fields().wobCentre, 48000) << "the centre never wanders";
  EXPECT_EQ(lowest, 48000 - 480);
  EXPECT_EQ(highest, 48000 + 480);
}

}  // namespace
}  // namespace vexa::wobbulation_tests
