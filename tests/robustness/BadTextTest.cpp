// Pasted text in the three sweep boxes, read when Start Sweep is clicked: a table of awkward
// texts, each pasted into each box (the other two holding a good sweep), with wobbulation
// running and with a sweep already running. A text either reads as a usable number and the
// sweep starts from it, or the sweep refuses cleanly: one beep, a reason beside the boxes, and
// the tone, buffer, rate and timers as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "ManualRefresh.h"
#include "RobustWindow.h"

namespace vexa {
namespace {

// The good sweep in the other boxes: 100 Hz to 1000 Hz in 10 s.
constexpr double kGoodStart = 100.0;
constexpr double kGoodEnd = 1000.0;
constexpr double kGoodSeconds = 10.0;
constexpr int kOwnRate = 48000;

struct BadText {
  const char* name;
  QString text;
  // What the start, end and duration box read the text as when the sweep can run with it (the
  // other boxes good); nothing where the sweep must refuse it.
  std::array<std::optional<double>, 3> reads;
};

const std::vector<BadText>& texts() {
  using N = std::optional<double>;
  const N no;
  static const std::vector<BadText> table{
      {"Empty", "", {no, no, no}},
      {"Minus", "-", {no, no, no}},
      {"Point", ".", {no, no, no}},
      {"BeyondDoublePrecision", "1e309", {no, no, no}},
      // 999999999 Hz cannot sound at any rate the device takes; as seconds the sweep crawls.
      {"NineNines", "999999999", {no, no, N(999999999.0)}},
      // The frequency boxes read a leading number; the duration box only a whole one. As an
      // end, 12 Hz makes a falling sweep.
      {"TrailingLetters", "12abc", {N(12.0), N(12.0), no}},
      {"Blanks", "   ", {no, no, no}},
      {"Tabs", "\t\t", {no, no, no}},
      {"LongRunOfNines", QString(10000, QChar('9')), {no, no, no}},
      {"LongRunOfZerosThenFive", QString(9999, QChar('0')) + "5", {N(5.0), N(5.0), N(5.0)}},
      {"FullWidthDigits", QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93"), {no, no, no}},
      {"Hexadecimal", "0x10", {no, no, no}},
      {"NotANumber", "nan", {no, no, no}},
      {"Infinity", "inf", {no, no, no}},
      {"MinusZero", "-0", {no, no, no}},
      {"Negative", "-5", {no, no, no}},
      {"TooSmallToCount", "0.00001", {no, no, no}},
      {"PaddedWithBlanks", " 250 ", {N(250.0), N(250.0), N(250.0)}},
      {"PaddedWithTabs", "\t7.5\t", {N(7.5), N(7.5), N(7.5)}},
      {"Exponent", "1e3", {N(1000.0), N(1000.0), N(1000.0)}},
      {"CommaAsDecimalPoint", "1,5", {N(1.0), N(1.0), no}},
      {"BlankBetweenDigits", "1 2", {N(12.0), N(12.0), no}},
      {"EndAtTheHighestTone", "22080", {N(22080.0), N(22080.0), N(22080.0)}},
  };
  return table;
}

enum class Running { Wobbulation, Sweep };

struct Case {
  std::string name;
  const BadText* text;
  int box;
  Running running;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases() {
  static const char* const boxNames[] = {"Start", "End", "Duration"};
  std::vector<Case> all;
  for (const BadText& t : texts()) {
    for (int box = 0; box < 3; ++box) {
      for (Running running : {Running::Wobbulation, Running::Sweep}) {
        all.push_back({std::string(t.name) + "_In" + boxNames[box] +
                           (running == Running::Sweep ? "_DuringSweep" : "_WhileWobbling"),
                       &t, box, running});
      }
    }
  }
  return all;
}

// What the window shows and plays, for "nothing changed".
struct Snapshot {
  float frequency;
  const SoundBuffer* buffer;
  std::int32_t byteCount;
  std::int32_t rate;
  std::int32_t volume;
  bool playing;
  bool wobbling;
  bool sweeping;
  bool wobbleLamp;
  double shownFrequency;
  double shownPeriod;
  std::array<QString, 3> boxes;

  static Snapshot of(test::RobustWindow& w) {
    const SoundBuffer& b = *w.window.generator().soundBuffer();
    const Form& f = w.form();
    return {w.state().frequency, &b, b.byteCount(), b.getFrequency(), b.getVolume(),
            b.isPlaying(), w.window.generator().wobbling(),
            w.window.generator().sweep().running(), f.LED1->State(),
            f.LCDDisplay1->Value(), f.LCDDisplay2->Value(),
            {f.txtSweep[0]->text(), f.txtSweep[1]->text(), f.txtSweep[2]->text()}};
  }
};

void expectSame(const Snapshot& before, const Snapshot& after) {
  EXPECT_EQ(after.frequency, before.frequency);
  EXPECT_EQ(after.buffer, before.buffer) << "the buffer was replaced";
  EXPECT_EQ(after.byteCount, before.byteCount);
  EXPECT_EQ(after.rate, before.rate);
  EXPECT_EQ(after.volume, before.volume);
  EXPECT_EQ(after.playing, before.playing);
  EXPECT_EQ(after.wobbling, before.wobbling);
  EXPECT_EQ(after.sweeping, before.sweeping);
  EXPECT_EQ(after.wobbleLamp, before.wobbleLamp);
  EXPECT_EQ(after.shownFrequency, before.shownFrequency);
  EXPECT_EQ(after.shownPeriod, before.shownPeriod);
  EXPECT_EQ(after.boxes, before.boxes) << "the boxes keep the text, to be corrected";
}

class SweepBoxText : public ::testing::TestWithParam<Case> {};

TEST_P(SweepBoxText, IsRefusedCleanlyOrStartsTheSweep) {
  const Case& c = GetParam();
  test::RobustWindow w;
  const Form& f = w.form();
  test::ManualRefresh display(w.window);
  const auto sweeping = [&w] { return w.window.generator().sweep().running(); };
  // 100 ms of output, one step of the sweep, then a refresh of the display.
  const auto sweepStep = [&w, &display] {
    w.pass(0.1);
    display.refresh();
  };
  test::RobustWindow::clickSwitch(f.bttnOnOff[1]);
  const QString good[] = {"100", "1000", "10"};
  if (c.running == Running::Sweep) {
    w.enterSweep(good[0], good[1], good[2]);
    test::RobustWindow::click(f.cmbSweep);
    sweepStep();
    sweepStep();
    ASSERT_TRUE(sweeping());
  } else {
    test::RobustWindow::clickLamp(f.LED1);
    display.refresh();
    ASSERT_TRUE(w.window.generator().wobbling());
  }

  std::array<QString, 3> entered{good[0], good[1], good[2]};
  entered[static_cast<std::size_t>(c.box)] = c.text->text;
  w.enterSweep(entered[0], entered[1], entered[2]);
  for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(f.txtSweep[i]->text(), entered[i]) << "box " << i;
  ASSERT_EQ(w.beeps, 0) << "text set by the program is not held to the rules of typing";

  const Snapshot before = Snapshot::of(w);
  test::RobustWindow::click(f.cmbSweep);
  const std::optional<double> reads = c.text->reads[static_cast<std::size_t>(c.box)];

  if (!reads) {
    EXPECT_EQ(w.beeps, 1);
    EXPECT_FALSE(f.lblSweepMessage->text().isEmpty()) << "a refusal says why";
    expectSame(before, Snapshot::of(w));
    if (c.running == Running::Sweep) {
      // The sweep that ran goes on from where it stood.
      const std::int32_t rate = w.window.generator().soundBuffer()->getFrequency();
      sweepStep();
      EXPECT_GT(w.window.generator().soundBuffer()->getFrequency(), rate);
    }
  } else {
    EXPECT_EQ(w.beeps, 0);
    EXPECT_EQ(f.lblSweepMessage->text(), "");
    EXPECT_TRUE(sweeping());
    EXPECT_FALSE(w.window.generator().wobbling()) << "a sweep switches wobbulation off";
    EXPECT_FALSE(f.LED1->State());

    const float start = static_cast<float>(c.box == 0 ? *reads : kGoodStart);
    const float end = static_cast<float>(c.box == 1 ? *reads : kGoodEnd);
    const double seconds = c.box == 2 ? *reads : kGoodSeconds;
    const double half = std::floor(std::nearbyint(std::max(start, end)) / 2.0);
    EXPECT_EQ(w.state().frequency, half) << "the tone is built at half the higher end";
    const auto rateOf = [&](float hertz) {
      return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(hertz) * kOwnRate / half));
    };
    const std::int32_t first = rateOf(start);
    sweepStep();
    // A start at the end holds the end frequency for the whole duration.
    EXPECT_EQ(w.window.generator().soundBuffer()->getFrequency(), first) << "the first rate";
    const auto step = static_cast<float>((rateOf(end) - first) /
                                         static_cast<float>(seconds * 10.0));
    sweepStep();
    EXPECT_EQ(w.window.generator().soundBuffer()->getFrequency(),
              static_cast<std::int32_t>(std::nearbyint(static_cast<double>(step) + first)))
        << "the second rate";
  }
  EXPECT_EQ(test::joined(test::brokenRules(w)), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SweepBoxText, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vexa
