// Which rate plays, after any sequence of the things that set one.

#include "engine/PlaybackRates.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vexa::playback_rates_tests {
namespace {

using Step = std::function<void(PlaybackRates&)>;

// This helper and the two below return a lambda that holds its rate by value, because the steps
// run long after the helper has returned.
Step own(std::int32_t rate) {
  return [rate](PlaybackRates& r) { r.playOwn(rate); };
}
Step hand(std::int64_t rate) {
  return [rate](PlaybackRates& r) { r.setByHand(rate); };
}
Step sweepAt(std::int32_t rate) {
  return [rate](PlaybackRates& r) { r.sweepAt(rate); };
}
const Step kClearHand = [](PlaybackRates& r) { r.clearHand(); };
const Step kSweepEnded = [](PlaybackRates& r) { r.sweepEnded(); };

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct RateCase {
  const char* name;
  std::vector<Step> steps;
  std::int32_t inForce;
  bool sweeping;
};

// GoogleTest finds this through argument-dependent lookup and prints the name on failure; without
// it the case would appear as raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class RateInForce : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateInForce, FollowsTheRules) {
  PlaybackRates rates;
  for (const Step& step : GetParam().steps) step(rates);
  EXPECT_EQ(rates.inForce(), GetParam().inForce);
  // Integer division drops the remainder: 11025 in force puts the bar at 1102.
  EXPECT_EQ(rates.barValue(), GetParam().inForce / 10);
  EXPECT_EQ(rates.sweeping(), GetParam().sweeping);
}

// A sweep outranks a rate set by hand, which outranks the buffer's own. A new buffer or the end of
// a sweep drops the hand rate: 48000 own, 30000 by hand, 60000 by sweep, then 48000 again. By
// hand, 200000 is accepted while 0 and 200001 are refused, and a refusal leaves the earlier rate
// in force.
INSTANTIATE_TEST_SUITE_P(
    Rules, RateInForce,
    ::testing::Values(
        RateCase{"OwnRate", {own(48000)}, 48000, false},
        RateCase{"HandOverOwn", {own(48000), hand(30000)}, 30000, false},
        RateCase{"NewBufferClearsHand", {own(48000), hand(30000), own(22050)}, 22050, false},
        RateCase{"SameRateNewBufferClearsHandToo", {own(48000), hand(30000), own(48000)}, 48000,
                 false},
        RateCase{"OwnRateCommand", {own(48000), hand(30000), kClearHand}, 48000, false},
        RateCase{"HandBelowAnyBufferRefused", {own(48000), hand(0)}, 48000, false},
        RateCase{"HandAboveAnyBufferRefused", {own(48000), hand(200001)}, 48000, false},
        RateCase{"RefusedHandKeepsTheLastOne", {own(48000), hand(30000), hand(-10)}, 30000, false},
        RateCase{"HandAtTheLimits", {own(48000), hand(200000)}, 200000, false},
        RateCase{"SweepOverHand", {own(48000), hand(30000), sweepAt(60000)}, 60000, true},
        RateCase{"SweepFollowsItsTicks", {own(48000), sweepAt(60000), sweepAt(61000)}, 61000, true},
        RateCase{"HandDuringSweepWaits", {own(48000), sweepAt(60000), hand(30000)}, 60000, true},
        RateCase{"SweepEndsOnOwnRate", {own(48000), hand(30000), sweepAt(60000), kSweepEnded},
                 48000, false},
        RateCase{"SweepGoesOnThroughNewBuffer", {own(48000), sweepAt(60000), own(22050)}, 60000,
                 true},
        RateCase{"BarValueTruncates", {own(22050), hand(11025)}, 11025, false}),
    [](const auto& info) { return std::string(info.param.name); });

// For 22050 the lower end is 220.5, which half-even takes to 220 where rounding half up would give
// 221.
TEST(RateBar, SpansATenthToTwiceTheSampleRateInTenthsRoundedHalfEven) {
  struct Case {
    std::int32_t sampleRate;
    RateBarRange range;
  };
  for (const Case& c : {Case{48000, {9600, 480}}, Case{24000, {4800, 240}},
                        Case{22050, {4410, 220}}, Case{11025, {2205, 110}}}) {
    EXPECT_EQ(PlaybackRates::barRange(c.sampleRate), c.range) << c.sampleRate;
  }
}

}  // namespace
}  // namespace vexa::playback_rates_tests
