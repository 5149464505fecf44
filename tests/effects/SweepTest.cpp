#include "effects/Sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vexa::sweep_tests {
namespace {

constexpr std::int64_t kSecond = 10000;

SweepPlan planFor(float start, float end, std::int64_t duration) {
  const SweepPlanResult result = planSweep({start, end, duration, 48000, 48000});
  EXPECT_TRUE(result.plan) << result.refusal;
  return result.plan.value_or(SweepPlan{});
}

// The rate of tick n (from 1) is the first rate + (n - 1) x step, rounded once.
std::int32_t rateOfTick(const SweepPlan& plan, int n) {
  return static_cast<std::int32_t>(
      std::nearbyint(plan.sweepCurrent + static_cast<double>(n - 1) * plan.sweepStep));
}

// Runs a sweep to its end; returns the ticks it took and checks every rate on the way.
int runToEnd(const SweepPlan& plan, SweepTick& last) {
  Sweep sweep;
  sweep.start(plan);
  int tick = 0;
  do {
    last = sweep.tick();
    ++tick;
    EXPECT_EQ(last.rate, rateOfTick(plan, tick)) << tick;
  } while (!last.endFrequency && tick < 1000000);
  EXPECT_EQ(sweep.fields().sweepDirection, -1);
  return tick;
}

TEST(Sweep, WorkedExampleRisesByTheExactStepAndEndsAfterItsDuration) {
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  EXPECT_EQ(sweep.glidingFrequency(plan.frequency, 0.0), 100.0);  // sounds at the start frequency
  SweepTick last;
  EXPECT_EQ(runToEnd(plan, last), 1000);
  EXPECT_EQ(last.rate, 95914);  // 9600 + 999 x 86.4, rounded once
  EXPECT_EQ(last.endFrequency, 1000.0f);
}

struct DurationCase {
  const char* name;
  float start, end;
  std::int64_t duration;
  int ticks;
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class SweepDuration : public ::testing::TestWithParam<DurationCase> {};

// Steps of any size, also below one half or with a fraction, move the pitch, and the sweep
// ends on the tick that completes its duration, at the end frequency.
TEST_P(SweepDuration, EndsAfterItsDurationToOneTick) {
  const DurationCase& c = GetParam();
  const SweepPlan plan = planFor(c.start, c.end, c.duration);
  SweepTick last;
  EXPECT_EQ(runToEnd(plan, last), c.ticks);
  EXPECT_EQ(last.endFrequency, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SweepDuration,
    ::testing::Values(DurationCase{"StepBelowOneHalf", 1999.8f, 2000, 2 * kSecond, 20},
                      DurationCase{"FractionalStep", 1990, 2000, 60 * kSecond, 600},
                      DurationCase{"FractionalDuration", 100, 1000, 20500, 21},
                      DurationCase{"Falling", 1500, 1000, 10 * kSecond, 100},
                      DurationCase{"OneTick", 100, 1000, 1000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sweep, AStepBelowOneHalfStillMovesThePitch) {
  const SweepPlan plan = planFor(1999.8f, 2000, 2 * kSecond);
  ASSERT_LE(plan.sweepStep, 0.5f);  // rounded tick by tick, the even rate would never move
  Sweep sweep;
  sweep.start(plan);
  const std::int32_t first = sweep.tick().rate;
  std::int32_t lastRate = first;
  for (int tick = 2; tick <= 19; ++tick) lastRate = sweep.tick().rate;
  EXPECT_GT(lastRate, first + 5);
}

TEST(Sweep, ASecondStartBeginsAgainAtTheFirstRate) {
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  for (int tick = 1; tick <= 5; ++tick) sweep.tick();
  sweep.start(plan);
  for (int tick = 1; tick <= 5; ++tick) sweep.tick();
  EXPECT_EQ(sweep.tick().rate, 10032);  // 9600 + 5 x 86.4
}

struct RescaleCase {
  const char* name;
  std::int32_t centre;
  bool goesOn;
};

void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }

class SweepRescale : public ::testing::TestWithParam<RescaleCase> {};

// A new buffer at another own rate: the same pitch sounds from the same tick on.
TEST_P(SweepRescale, KeepsThePitchOrRefusesWithoutChange) {
  const RescaleCase& c = GetParam();
  const SweepPlan plan = planFor(100, 1000, 100 * kSecond);
  Sweep sweep;
  sweep.start(plan);
  for (int tick = 1; tick <= 50; ++tick) sweep.tick();
  const double before = sweep.soundingFrequency(plan.frequency);
  const SweepFields old = sweep.fields();
  ASSERT_EQ(sweep.rescale(c.centre), c.goesOn);
  if (!c.goesOn) {
    EXPECT_EQ(sweep.fields().sweepCurrent, old.sweepCurrent);
    return;
  }
  // As exact as whole rates allow: half a sample per second at the lower rate.
  EXPECT_NEAR(sweep.soundingFrequency(plan.frequency), before, before * 5e-4);
  EXPECT_EQ(sweep.fields().sweepLimit, 2 * c.centre);  // an even whole end: twice the rate
  SweepTick last;
  int ticks = 50;
  do {
    last = sweep.tick();
    ++ticks;
    ASSERT_LE(last.rate, sweep.fields().sweepLimit);
  } while (!last.endFrequency);
  EXPECT_EQ(ticks, 1000) << "the duration is kept";
}

INSTANTIATE_TEST_SUITE_P(Table, SweepRescale,
                         ::testing::Values(RescaleCase{"Down", 11025, true},
                                           RescaleCase{"Up", 96000, true},
                                           RescaleCase{"Same", 48000, true},
                                           RescaleCase{"BeyondTheHighestRate", 150000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa::sweep_tests
