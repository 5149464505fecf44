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
#include "OutputWait.h"
#include "SignalAnalysis.h"
#include "WindowFixture.h"
#include "ui/OutputWatch.h"

namespace vexa {
namespace {

using test::WindowFixture;

// Lets the output take `seconds` of sound with the window's timers running meanwhile.
void letPlay(SoundDevice& device, double seconds) {
  ASSERT_TRUE(test::letOutputTake(device.mixer(), seconds, [] { QTest::qWait(1); }))
      << "the output stopped taking sound";
}

// Waits, with the window's timers running, until the output rests (a generous while: a
// sanitizer build's device plays slower than real time). True when it did.
bool restsSoon(SoundDevice& device) {
  for (int i = 0; i < 100 && !device.resting(); ++i) QTest::qWait(100);
  return device.resting();
}

TEST(WindowSound, SwitchesChangeWhatTheDevicePlays) {
  test::DiskCapture capture("window-switches");
  WindowFixture w(false);
  SoundDevice& device = w.device();
  const int rate = device.outputRate();
  const int channels = device.mixer().channels();
  const Form& f = w.form();

  // 0: start-up, OFF: nothing sounds, so the output rests; ON opens it again, and the disk
  // driver starts its file anew.
  EXPECT_TRUE(restsSoon(device)) << "OFF after start-up";

  // Note the capture's length after each step has had a second to sound (the pitch needs a long
  // stretch). The length is the file's size, read at once, not its samples: decoding them takes
  // long enough (many times longer in a sanitizer build) that the device plays on well past the
  // note before the click.
  std::vector<std::size_t> marks{0};
  const auto settle = [&] {
    letPlay(device, 1.0);
    const auto bytesPerFrame = sizeof(float) * static_cast<std::size_t>(channels);
    marks.push_back(static_cast<std::size_t>(std::filesystem::file_size(capture.path())) /
                    bytesPerFrame);
  };
  WindowFixture::click(f.bttnOnOff[1]);    // 1: ON
  EXPECT_FALSE(device.resting());
  settle();
  WindowFixture::click(f.bttnShape[1]);    // 2: Square
  settle();
  WindowFixture::click(f.bttnDB[2]);       // 3: -20 db
  settle();
  WindowFixture::click(f.bttnOnOff[0]);    // 4: OFF
  EXPECT_TRUE(restsSoon(device)) << "OFF";

  const std::vector<float> played = capture.read(channels);
  // A step's sound starts a little after its click: a device period and the file's own buffer
  // may hold frames from before it.
  const std::size_t guard = static_cast<std::size_t>(rate / 10);
  const auto step = [&](std::size_t i) {
    const std::size_t begin = std::min(marks[i - 1] + guard, played.size());
    const std::size_t end = i < marks.size() ? std::min(marks[i], played.size()) : played.size();
    if (i < marks.size()) {
      EXPECT_GT(end, begin + guard) << "step " << i << " was heard too briefly to measure";
    }
    return end > begin ? std::span<const float>(played.data() + begin, end - begin)
                       : std::span<const float>();
  };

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

  EXPECT_EQ(test::peak(step(4)), 0.0) << "silent after OFF, until the output rests";
}

// The output rests while the generator is OFF and opens again with ON (an SDL output closes to
// rest): the tone comes back from silence through the usual ramp, so its start is no steeper than the tone itself.
TEST(WindowSound, OnAfterRestingStartsWithoutAClick) {
  test::DiskCapture capture("window-rest");
  WindowFixture w(false);
  SoundDevice& device = w.device();
  const int channels = device.mixer().channels();
  WindowFixture::click(w.form().bttnOnOff[1]);
  letPlay(device, 0.3);
  WindowFixture::click(w.form().bttnOnOff[0]);
  ASSERT_TRUE(restsSoon(device));
  EXPECT_EQ(device.outputId(), 0u);
  EXPECT_FALSE(device.outputLost()) << "resting is not lost";

  WindowFixture::click(w.form().bttnOnOff[1]);
  EXPECT_FALSE(device.resting());
  EXPECT_FALSE(device.outputLost()) << "opening again is not lost";
  // The output opens on a thread of its own and is taken in by a queued event.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !device.opening(); }, 10000));
  EXPECT_NE(device.outputId(), 0u);
  // A tenth of a second of tone, however slowly the device plays.
  const auto frames = [&] {
    return std::filesystem::file_size(capture.path()) / (sizeof(float) * channels);
  };
  for (int i = 0; i < 100 && frames() < 9600; ++i) QTest::qWait(100);
  w.window.outputWatch()->checkOutput();
  EXPECT_FALSE(device.resting()) << "no rest while the tone plays";

  const std::vector<float> played = capture.read(channels);
  const auto first = std::find_if(played.begin(), played.end(), [](float v) { return v != 0; });
  ASSERT_GT(played.end() - first, 4800) << "the tone sounds again";
  const std::span<const float> start(&*first, 2400), steady(&*first + 2400, 2400);
  const auto largestStep = [](std::span<const float> s) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
  };
  EXPECT_LE(largestStep(start), largestStep(steady) * 1.01f);
}

// Chop at its start-up settings (half the cycle sounding, five pulses a second) on the real
// output, with the window's timers running: the tone starts every 200 ms to the frame.
TEST(WindowSound, ChopAtStartUpSoundsEveryTwoHundredMilliseconds) {
  test::DiskCapture capture("window-chop");
  WindowFixture w(false);
  const int rate = w.device().outputRate();
  const int channels = w.device().mixer().channels();
  WindowFixture::click(w.form().bttnOnOff[1]);
  letPlay(w.device(), 0.3);
  WindowFixture::click(w.form().chkChop, QPoint(6, 5));
  letPlay(w.device(), 1.3);

  const std::vector<double> edges = test::gateEdges(capture.read(channels));
  ASSERT_GE(edges.size(), 5u);
  const double cycle = rate / 5.0;
  EXPECT_LE(test::gridSpread(edges, cycle), 1.0) << "frames; a millisecond is " << rate / 1000;
}

}  // namespace
}  // namespace vexa
