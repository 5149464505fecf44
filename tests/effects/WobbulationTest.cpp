#include "effects/Wobbulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <algorithm>
#include <vector>

namespace vexa {
namespace {

std::vector<std::int32_t> runTicks(Wobbulation& wob, int count) {
  std::vector<std::int32_t> rates;
  for (int i = 0; i < count; ++i) rates.push_back(wob.tick());
  return rates;
}

TEST(Wobbulation, SwingsAroundTheCentreOvershootingEachLimitByOneStep) {
  Wobbulation wob;
  wob.depthChanged(50, 48000, 1000.0f);
  const WobbulationFields& f = wob.fields();
  EXPECT_EQ(f.wobCentre, 48000);
  EXPECT_EQ(f.wobHigh, 48240);
  EXPECT_EQ(f.wobLow, 47760);
  EXPECT_EQ(f.wobStep, 24);
  EXPECT_EQ(f.wobCurrent, 48000);

  const std::vector<std::int32_t> rates = runTicks(wob, 11 + 22 + 3 * 44);
  for (int tick = 1; tick <= 10; ++tick) EXPECT_EQ(rates[tick - 1], 48000 + 24 * tick) << tick;
  EXPECT_EQ(rates[10], 48264);  // tick 11: one step past the upper limit, and turns
  EXPECT_EQ(rates[11], 48240);
  EXPECT_EQ(rates[32], 47736);  // 22 ticks later: one step past the lower limit
  EXPECT_EQ(rates[33], 47760);
  for (std::size_t i = 10; i + 44 < rates.size(); ++i) EXPECT_EQ(rates[i + 44], rates[i]) << i;
  EXPECT_EQ(*std::max_element(rates.begin(), rates.end()), 48264);
  EXPECT_EQ(*std::min_element(rates.begin(), rates.end()), 47736);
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

TEST_P(WobbleStill, AStepOfZeroSetsTheCentreOnEveryTick) {
  Wobbulation wob;
  wob.depthChanged(GetParam().depthPercent, GetParam().rate, 1000.0f);
  for (std::int32_t rate : runTicks(wob, 100)) EXPECT_EQ(rate, GetParam().rate);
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

INSTANTIATE_TEST_SUITE_P(Table, WobbleCaptions,
                         ::testing::Values(CaptionCase{50, 1000.0f, " .5 %", "995.0", "1005.0"},
                                           CaptionCase{100, 1000.0f, " 1 %", "990.0", "1010.0"},
                                           CaptionCase{0, 1000.0f, " 0 %", "1000.0", "1000.0"},
                                           CaptionCase{37, 440.5f, " .37 %", "438.9", "442.1"},
                                           CaptionCase{50, 2205.9f, " .5 %", "2194.9", "2216.9"}));

// Switching the swing on again restarts it from the new centre; a rebuild of the tone (or the
// depth knob) while it runs moves the centre but keeps the swing's place and direction, so
// rebuilds as frequent as modulation's do not hold it at the centre.
struct RecentreCase {
  const char* name;
  bool switchedOnAgain;
  std::int32_t firstTick;  // the rate of the first tick after re-centring on 24000
};

void PrintTo(const RecentreCase& c, std::ostream* os) { *os << c.name; }

class WobbleRecentre : public ::testing::TestWithParam<RecentreCase> {};

TEST_P(WobbleRecentre, KeepsTheDirection) {
  Wobbulation wob;
  wob.depthChanged(50, 48000, 1000.0f);
  wob.start(48000);
  runTicks(wob, 11);  // one step past the upper limit, 48264: now falling
  ASSERT_TRUE(wob.fields().wobFalling);
  ASSERT_EQ(wob.fields().wobCurrent, 48264);

  if (GetParam().switchedOnAgain) {
    wob.start(24000);
  } else {
    wob.CalculateWobbulation(24000, 500.0f);
  }
  EXPECT_TRUE(wob.fields().wobFalling);
  EXPECT_EQ(wob.fields().wobCentre, 24000);
  EXPECT_EQ(wob.fields().wobStep, 12);
  EXPECT_EQ(wob.tick(), GetParam().firstTick);
}

INSTANTIATE_TEST_SUITE_P(
    Both, WobbleRecentre,
    ::testing::Values(RecentreCase{"SwitchedOnAgain", true, 24000 - 12},
                      RecentreCase{"ToneRebuilt", false, 24132 - 12}),  // 48264 / 2, falling
    [](const auto& info) { return std::string(info.param.name); });

TEST(WobbleRecentre, RebuildsAfterEveryTickStillSwingToBothLimits) {
  Wobbulation wob;
  wob.depthChanged(100, 48000, 1000.0f);
  wob.start(48000);
  std::int32_t lowest = 48000, highest = 48000;
  for (int t = 0; t < 200; ++t) {
    const std::int32_t rate = wob.tick();
    lowest = std::min(lowest, rate);
    highest = std::max(highest, rate);
    wob.CalculateWobbulation(48000, 1000.0f);
  }
  EXPECT_EQ(wob.fields().wobCentre, 48000) << "the centre never wanders";
  EXPECT_EQ(lowest, 48000 - 480 - 48);
  EXPECT_EQ(highest, 48000 + 480 + 48);
}

}  // namespace
}  // namespace vexa
