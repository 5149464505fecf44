// Where the window opens on screens of every size: centred on the screen, inside the part of it
// that panels leave free, and never with its top-left corner off that part.
#include <gtest/gtest.h>

#include "ui/WindowPlace.h"

namespace vexa {
namespace {

// The window's frame as a window manager without decorations gives it: 808 x 386.
const QSize kFrame(808, 386);

struct PlaceCase {
  const char* name;
  QRect screen;
  QRect available;
  QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, CentredAsFarAsTheAvailableAreaAllows) {
  const PlaceCase& c = GetParam();
  const QPoint at = windowPlace(c.screen, c.available, kFrame);
  EXPECT_EQ(at, c.expected);
  EXPECT_TRUE(c.available.contains(at)) << "the top-left corner left the available area";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlace,
    ::testing::Values(
        // Room enough: centred on the whole screen, half a pixel rounding toward the top left.
        PlaceCase{"CentredOnALargeScreen", QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768),
                  QPoint(108, 191)},
        PlaceCase{"CentredWithAnOddSpare", QRect(0, 0, 1025, 769), QRect(0, 0, 1025, 769),
                  QPoint(108, 191)},
        PlaceCase{"CentredOnASecondScreen", QRect(1920, 0, 1024, 768),
                  QRect(1920, 0, 1024, 768), QPoint(2028, 191)},
        // Centred on the screen, not on the free part, while that keeps it clear of the panels.
        PlaceCase{"CentredOverAPanelLeftFree", QRect(0, 0, 1024, 768), QRect(0, 32, 1024, 736),
                  QPoint(108, 191)},
        // Moved off a panel just enough.
        PlaceCase{"PushedDownByATopPanel", QRect(0, 0, 1024, 430), QRect(0, 32, 1024, 398),
                  QPoint(108, 32)},
        PlaceCase{"PushedUpByABottomPanel", QRect(0, 0, 1024, 440), QRect(0, 0, 1024, 400),
                  QPoint(108, 14)},
        PlaceCase{"PushedRightByADock", QRect(0, 0, 900, 768), QRect(70, 0, 830, 768),
                  QPoint(70, 191)},
        // Larger than the free part: starts at its edge, on that axis only.
        PlaceCase{"TooWideAt640By480", QRect(0, 0, 640, 480), QRect(0, 0, 640, 480),
                  QPoint(0, 47)},
        PlaceCase{"TooWideBesideADock", QRect(0, 0, 800, 600), QRect(64, 0, 736, 600),
                  QPoint(64, 107)},
        PlaceCase{"TooTallUnderATopPanel", QRect(0, 0, 1024, 400), QRect(0, 28, 1024, 372),
                  QPoint(108, 28)},
        // 1280 x 1024 at scale 3: 427 x 342 window pixels.
        PlaceCase{"TooLargeBothWays", QRect(0, 0, 427, 342), QRect(0, 0, 427, 342),
                  QPoint(0, 0)},
        PlaceCase{"TooLargeOnASecondScreen", QRect(-640, 100, 640, 360),
                  QRect(-640, 100, 640, 360), QPoint(-640, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa
