// Twips to pixels: the nearest whole pixel, 15 twips to the pixel.
#include <gtest/gtest.h>

#include "controls/Twips.h"

namespace vexa {
namespace {

struct TwipsCase {
  const char* name;
  int twips;
  int pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel) {
  EXPECT_EQ(twipsToPixels(GetParam().twips), GetParam().pixels);
}

// Because 15 is odd, no whole number of twips falls exactly on half a pixel: 7 is 0.47 and 8 is
// 0.53. The negative rows require symmetric rounding, so -8 gives -1 and -7 gives 0. Likewise 247
// is 16.47 and rounds down, while 250 rounds up to 17.
INSTANTIATE_TEST_SUITE_P(
    Table, TwipsToPixels,
    ::testing::Values(TwipsCase{"Zero", 0, 0}, TwipsCase{"WholePixels", 555, 37},
                      TwipsCase{"JustBelowHalfRoundsDown", 7, 0},
                      TwipsCase{"JustAboveHalfRoundsUp", 8, 1},
                      TwipsCase{"DigitBoxWidth", 250, 17},  // 16.67 px
                      TwipsCase{"LowerThirdRoundsDown", 247, 16},
                      TwipsCase{"NegativeRoundsAwayPastHalf", -8, -1},
                      TwipsCase{"NegativeRoundsTowardZeroBelowHalf", -7, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexa
