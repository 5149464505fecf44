// The window's sound on the real output path: SDL's disk driver records what would have gone to
// the speakers while the switches are clicked. The capture grows as the device plays (it is
// paced like a real card); its length is noted after each step, and each step's sound is the
// stretch between two notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "DiskCapture.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

using test::WindowFixture;

TEST(WindowSound, SwitchesChangeWhatTheDevicePlays) {
  test::DiskCapture capture("window-switches");
  WindowFixture w(false);
  const int rate = w.state().soundDevice->outputRate();
  const int channels = w.state().soundDevice->mixer().channels();
  const Form& f = w.form();

  // Note the capture's length after each step has had a second to sound (a sanitizer build's
  // device plays slower than real time, and the pitch needs a long stretch). The length is the
  // file's size, read at once, not its samples: decoding them takes long enough (many times
  // longer in a sanitizer build) that the device plays on well past the note before the click.
  std::vector<std::size_t> marks;
  const auto settle = [&] {
    QTest::qWait(1000);
    const auto bytesPerFrame = sizeof(float) * static_cast<std::size_t>(channels);
    marks.push_back(static_cast<std::size_t>(std::filesystem::file_size(capture.path())) /
                    bytesPerFrame);
  };
  settle();                                // 0: start-up, OFF
  WindowFixture::click(f.bttnOnOff[1]);    // 1: ON
  settle();
  WindowFixture::click(f.bttnShape[1]);    // 2: Square
  settle();
  WindowFixture::click(f.bttnDB[2]);       // 3: -20 db
  settle();
  WindowFixture::click(f.bttnOnOff[0]);    // 4: OFF
  settle();

  const std::vector<float> played = capture.read(channels);
  // A step's sound starts a little after its click: a device period and the file's own buffer
  // may hold frames from before it.
  const std::size_t guard = static_cast<std::size_t>(rate / 10);
  const auto step = [&](std::size_t i) {
    const std::size_t begin = (i == 0 ? 0 : marks[i - 1]) + guard;
    const std::size_t end = std::min(marks[i], played.size());
    EXPECT_GT(end, begin + guard) << "step " << i << " was heard too briefly to measure";
    return end > begin ? std::span<const float>(played.data() + begin, end - begin)
                       : std::span<const float>();
  };

  EXPECT_EQ(test::peak(step(0)), 0.0) << "silent after start-up";

  const auto on = step(1);
  EXPECT_NEAR(test::measureFrequency(on, rate), 1000.0, 0.05);
  EXPECT_NEAR(test::peak(on), 0.5, 0.01) << "half of full scale";
  EXPECT_NEAR(test::peak(on) / test::rms(on), std::sqrt(2.0), 0.05) << "a sine";

  const auto square = step(2);
  EXPECT_NEAR(test::measureFrequency(square, rate), 1000.0, 0.05);
  const double squareCrest = test::peak(square) / test::rms(square);
  EXPECT_GT(squareCrest, 0.95);
  EXPECT_LT(squareCrest, 1.2) << "flat tops; a band-limited square overshoots a little";

  const auto quieter = step(3);
  EXPECT_NEAR(test::toDb(test::rms(quieter) / test::rms(square)), -20.0, 0.3);
  EXPECT_NEAR(test::measureFrequency(quieter, rate), 1000.0, 0.05);

  EXPECT_EQ(test::peak(step(4)), 0.0) << "silent after OFF";
}

// Chop at its start-up settings (half the cycle sounding, five pulses a second) on the real
// output, with the window's timers running: the tone starts every 200 ms to the frame.
TEST(WindowSound, ChopAtStartUpSoundsEveryTwoHundredMilliseconds) {
  test::DiskCapture capture("window-chop");
  WindowFixture w(false);
  const int rate = w.state().soundDevice->outputRate();
  const int channels = w.state().soundDevice->mixer().channels();
  WindowFixture::click(w.form().bttnOnOff[1]);
  QTest::qWait(300);
  WindowFixture::click(w.form().chkChop, QPoint(6, 5));
  QTest::qWait(1300);

  const std::vector<double> edges = test::gateEdges(capture.read(channels));
  ASSERT_GE(edges.size(), 5u);
  const double cycle = rate / 5.0;
  EXPECT_LE(test::gridSpread(edges, cycle), 1.0) << "frames; a millisecond is " << rate / 1000;
}

}  // namespace
}  // namespace vexa
