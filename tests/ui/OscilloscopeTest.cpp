// The oscilloscope as drawn: the pixels of the panel's image and the caption under it.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "WindowFixture.h"
#include "engine/OscilloscopeTrace.h"
#include "ui/OscilloscopePanel.h"

namespace vexa::oscilloscope_tests {
namespace {

const QRgb kTrace = qRgb(0, 255, 0);
const QRgb kLevel = qRgb(0, 96, 0);
const QRgb kCentre = qRgb(0, 128, 0);

// A panel of the window's size (inner 397 x 77) or of another inner height.
class Scope : public ::testing::Test {
 protected:
  const QImage& draw(float frequency, float level, std::int16_t shape, int innerHeight = 77) {
    panel_.setGeometry(0, 0, 401, innerHeight + 4);
    const QSize inner = panel_.innerSize();
    panel_.draw(oscilloscopePicture(frequency, level, shape, 1.0f, inner.width(), inner.height()));
    return panel_.image();
  }
  static std::set<int> rowsOf(const QImage& image, QRgb colour) {
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) rows.insert(y);
      }
    }
    return rows;
  }
  // The trace's rows in one column.
  static std::set<int> traceRowsAt(const QImage& image, int x) {
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) == kTrace) rows.insert(y);
    }
    return rows;
  }

  OscilloscopePanel panel_;
};

TEST_F(Scope, OneHertzShowsExactlyOneCycle) {
  const QImage& image = draw(1.0f, 1.0f, 0);
  ASSERT_EQ(image.size(), QSize(397, 77));
  const int c = 38;
  // Above the centre through the first half, below it through the second.
  for (int x = 20; x < 180; x += 10) EXPECT_LT(*traceRowsAt(image, x).begin(), c) << x;
  for (int x = 220; x < 380; x += 10) EXPECT_GT(*traceRowsAt(image, x).rbegin(), c) << x;
  EXPECT_EQ(*traceRowsAt(image, 99).begin(), 0) << "the positive peak touches the top edge";
}

// The picture drawn before the panel is shown is the one it shows; a new size draws the last
// picture again at that size.
TEST_F(Scope, KeepsItsPictureWhenShownAndDrawsItAgainAtANewSize) {
  const QImage drawn = draw(1.0f, 1.0f, 0);
  panel_.show();
  EXPECT_EQ(panel_.image(), drawn);
  panel_.resize(401, 61);
  ASSERT_EQ(panel_.image().size(), QSize(397, 57));
  EXPECT_FALSE(rowsOf(panel_.image(), kTrace).empty());
  EXPECT_FALSE(rowsOf(panel_.image(), kCentre).empty());
}

TEST_F(Scope, LevelZeroIsFlatOnTheCentreLine) {
  const QImage& image = draw(440.0f, 0.0f, 0);
  EXPECT_EQ(rowsOf(image, kTrace), std::set<int>{38});
  EXPECT_TRUE(rowsOf(image, kLevel).empty()) << "the level lines lie under the trace";
}

TEST_F(Scope, LevelOnePutsTheLevelLinesAtTheEdgeAndAtTwiceTheCentre) {
  const QImage& image = draw(1.0f, 1.0f, 0);
  const std::set<int> levelRows = rowsOf(image, kLevel);
  EXPECT_TRUE(levelRows.count(0)) << "upper level line on the top edge";
  EXPECT_TRUE(levelRows.count(76)) << "lower level line at 2c";
  EXPECT_TRUE(rowsOf(image, kCentre).count(38));
}

struct SquareCase {
  int innerHeight;
  int centre;        // c
  int squareCentre;  // c'
};

class SquareCentre : public Scope, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquareCentre, DotsAboutTheirOwnCentre) {
  const auto& p = GetParam();
  const QImage& image = draw(440.0f, 0.0f, 1, p.innerHeight);
  EXPECT_EQ(rowsOf(image, kTrace), std::set<int>{p.squareCentre});
  // At level 0 both level lines lie on the centre line c; the dots hide them where c' = c.
  EXPECT_EQ(rowsOf(image, kLevel),
            p.centre == p.squareCentre ? std::set<int>{} : std::set<int>{p.centre});
}

INSTANTIATE_TEST_SUITE_P(Heights, SquareCentre,
                         ::testing::Values(SquareCase{78, 39, 38}, SquareCase{77, 38, 38}),
                         [](const auto& info) { return "H" + std::to_string(info.param.innerHeight); });

TEST_F(Scope, SquareIsDotsWithoutVerticalEdges) {
  const QImage& image = draw(1.0f, 1.0f, 1);
  // Level 1 around c' = 38: the dots sit on rows 0 and 76 only.
  EXPECT_EQ(rowsOf(image, kTrace), (std::set<int>{0, 76}));
}

struct ShapeCase {
  std::int16_t shape;
  int rowAtQuarter;  // the trace at a quarter of the one cycle of 1 Hz
  int rowAtEighth;
};

class ShapeTrace : public Scope, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTrace, SawtoothAndRampAreDrawnAsTheirOwnWaves) {
  const QImage& image = draw(1.0f, 1.0f, GetParam().shape);
  // The connected line covers the computed point to within a pixel.
  const auto near = [&](int x, int row) {
    for (int y : traceRowsAt(image, x)) {
      if (std::abs(y - row) <= 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(near(99, GetParam().rowAtQuarter)) << "x = W/4";
  EXPECT_TRUE(near(50, GetParam().rowAtEighth)) << "x = W/8";
}

// At an eighth of the cycle the sine stands at 0.71, the ramp at 0.5, the sawtooth at 0.25.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTrace,
                         ::testing::Values(ShapeCase{0, 0, 11}, ShapeCase{2, 19, 28},
                                           ShapeCase{3, 0, 19}),
                         [](const auto& info) { return "shape" + std::to_string(info.param.shape); });

TEST(ScopeCaption, TimeSpanWithOneDecimalAndGrouping) {
  test::WindowFixture w;
  w.window.route()(&Generator::enterFrequency, 1000.0f);
  EXPECT_EQ(w.form().lblGraph->text(), "15.6 ms");
  w.window.route()(&Generator::enterFrequency, 1.0f);
  EXPECT_EQ(w.form().lblGraph->text(), "1,000.0 ms");
}

TEST(ScopeTimeScale, HalvesToAWholeFrequencyThatFits) {
  EXPECT_EQ(scopeTimeScale(1000.0f, 397).frequency, 15.0f);
  EXPECT_DOUBLE_EQ(scopeTimeScale(1000.0f, 397).spanMs, 1000.0 / 64);
  EXPECT_EQ(scopeTimeScale(19.85f, 397).frequency, 19.85f) << "W / 20 is drawn unchanged";
  EXPECT_EQ(scopeTimeScale(1.0f, 397).spanMs, 1000.0);
}

}  // namespace
}  // namespace vexa::oscilloscope_tests
