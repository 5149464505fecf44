// A swing moves at its speed between its limits and turns at each, however the time is cut up:
// frame by frame (as the output moves it) or in one step (as the engine reads where it stands).
#include "audio/Swing.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa {
namespace {

struct SwingCase {
  const char* name;
  Swing swing;
  double seconds;
  double value;  // where it stands after `seconds`
  bool falling;
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class SwingMotion : public ::testing::TestWithParam<SwingCase> {};

TEST_P(SwingMotion, StandsWhereItsSpeedTakesItInOneStepOrFrameByFrame) {
  const SwingCase& c = GetParam();
  Swing once = c.swing;
  once.advance(c.seconds);
  EXPECT_NEAR(once.value, c.value, 1e-9);
  EXPECT_EQ(once.falling, c.falling);

  Swing framed = c.swing;
  const int frames = static_cast<int>(c.seconds * 48000);
  for (int f = 0; f < frames; ++f) framed.advance(1.0 / 48000);
  EXPECT_NEAR(framed.value, c.value, 1e-6);
  EXPECT_EQ(framed.falling, c.falling);
  EXPECT_GE(framed.value, c.swing.low);
  EXPECT_LE(framed.value, c.swing.high);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwingMotion,
    ::testing::Values(
        SwingCase{"RisesFromTheMiddle", {-1.0, 1.0, 2.0, 0.0, false}, 0.25, 0.5, false},
        SwingCase{"TurnsAtTheTop", {-1.0, 1.0, 2.0, 0.0, false}, 0.75, 0.5, true},
        SwingCase{"TurnsAtOnceAtTheTopRising", {-1.0, 1.0, 2.0, 1.0, false}, 0.25, 0.5, true},
        SwingCase{"TurnsAtTheBottom", {-1.0, 1.0, 2.0, -0.5, true}, 0.5, -0.5, false},
        SwingCase{"ManyRoundsLater", {0.99, 1.01, 0.1, 1.0, false}, 4.05, 1.005, false},
        SwingCase{"AtNoSpeedItHolds", {0.99, 1.01, 0.0, 1.004, true}, 3.0, 1.004, true},
        SwingCase{"BetweenEqualLimitsItHolds", {1.0, 1.0, 5.0, 1.0, false}, 1.0, 1.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwingRetune, GoesOnFromWhereItStandsInsideTheNewLimits) {
  Swing swing{-1.0, 1.0, 2.0, 0.8, true};
  swing.retune(Swing{-0.5, 0.5, 1.0, 0.0, false});
  EXPECT_EQ(swing.value, 0.5) << "pulled inside";
  EXPECT_TRUE(swing.falling) << "the direction is kept, not the one of the new figures";
  swing.advance(0.25);
  EXPECT_NEAR(swing.value, 0.25, 1e-12) << "at the new speed";
}

}  // namespace
}  // namespace vexa
