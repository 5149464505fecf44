// Random use of the real window: a seeded storm of clicks on every switch, lamp and button,
// drags on every knob, moves of every scroll bar, key presses and pastes of random text into
// the sweep boxes, with wobbulation, chop, modulation and sweeps running and the display
// refreshing. The quick rules of RobustWindow.h, the pitch model of PitchModel.h (on the mixer's
// rendered sound) and the mixer's output are checked after every action, every rule (each
// sample the mixer holds against the last rebuild's tone) every 1000 events and at the end.
// The storm's length is its count of input events.
//
// Everything follows from the seed, which is printed with any failure (VEXA_STORM_SEED
// replaces the fixed one): the display refreshes only when the storm delivers a refresh by
// hand, so a failure replays exactly. A broken rule lists the last inputs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>

#include "EveryEffect.h"
#include "ManualRefresh.h"
#include "PitchModel.h"
#include "RobustWindow.h"

namespace vexa {
namespace {

constexpr std::uint32_t kFixedSeed = 20240611;
constexpr long kStormEvents = 20000;  // input events delivered (a drag is one per move)
constexpr long kCheckpointEvery = 1000;

std::uint32_t stormSeed() {
  const QByteArray given = qgetenv("VEXA_STORM_SEED");
  bool ok = false;
  const std::uint32_t seed = given.toUInt(&ok);
  return ok ? seed : kFixedSeed;
}

class Storm {
 public:
  Storm(test::RobustWindow& w, std::uint32_t seed)
      : w_(w),
        rng_(seed),
        display_(w.window) {}

  // One random action; returns the number of input events it delivered.
  int act() {
    const int pick = uniform(0, 99);
    if (pick < 14) return clickSwitch();
    if (pick < 19) return clickLamp();
    if (pick < 25) return clickButton();
    if (pick < 40) return dragKnob();
    if (pick < 56) return moveBar();
    if (pick < 70) return pressKey();
    if (pick < 80) return pasteText();
    if (pick < 84) return startGoodSweep();
    return refreshDisplay();
  }

  // The latest actions, oldest first, for the report of a broken rule.
  std::string recent() const {
    std::string out;
    for (const auto& a : log_) out += "\n    " + a;
    return out;
  }

  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

 private:
  template <typename T>
  T& any(std::vector<T>& items) {
    return items[static_cast<std::size_t>(uniform(0, static_cast<int>(items.size()) - 1))];
  }
  void note(std::string what) {
    log_.push_back(std::move(what));
    if (log_.size() > 24) log_.pop_front();
  }

  int clickSwitch() {
    const Form& f = w_.form();
    const int group = uniform(0, 4);
    kySwitch* sw = nullptr;
    int index = 0;
    switch (group) {
      case 0: index = uniform(0, 3); sw = f.bttnShape[index]; break;
      case 1: index = uniform(0, 3); sw = f.bttnSamples[index]; break;
      case 2: index = uniform(0, 3); sw = f.bttnBuffer[index]; break;
      case 3: index = uniform(0, 3); sw = f.bttnDB[index]; break;
      default: index = uniform(0, 1); sw = f.bttnOnOff[index]; break;
    }
    note("click " + sw->objectName().toStdString());
    test::RobustWindow::clickSwitch(sw);
    return 1;
  }

  int clickLamp() {
    LED* lamp = uniform(0, 1) == 0 ? w_.form().LED1 : w_.form().chkChop;
    note("click " + lamp->objectName().toStdString());
    test::RobustWindow::clickLamp(lamp);
    return 1;
  }

  // Every button but Exit, which ends the program.
  int clickButton() {
    const Form& f = w_.form();
    std::vector<QToolButton*> buttons{f.cmbSweep, f.cmbEndSweep, f.Command2};
    QToolButton* button = any(buttons);
    note("click " + button->objectName().toStdString());
    test::RobustWindow::click(button);
    return 1;
  }

  // A drag of random length through random points in and around the knob, mostly with the
  // left button alone, sometimes with other buttons (which must not turn it).
  int dragKnob() {
    const Form& f = w_.form();
    std::vector<kyDial*> knobs{f.ctDial1, f.ctDial2, f.hscrolPercent, f.hscrChop, f.HScroll2};
    kyDial* knob = any(knobs);
    static const std::vector<Qt::MouseButtons> others{Qt::RightButton, Qt::MiddleButton,
                                                       Qt::LeftButton | Qt::RightButton,
                                                       Qt::NoButton};
    const bool left = uniform(0, 9) < 8;
    const Qt::MouseButtons buttons = left ? Qt::MouseButtons(Qt::LeftButton) : others[uniform(0, 3)];
    const int moves = uniform(1, 40);
    note("drag " + knob->objectName().toStdString() + " " + std::to_string(moves) + " moves" +
         (left ? "" : " without the left button alone"));
    const qint16 before = knob->Value();
    QPoint at(uniform(-4, 40), uniform(-4, 40));
    for (int i = 0; i < moves; ++i) {
      at += QPoint(uniform(-7, 7), uniform(-7, 7));
      at.setX(std::clamp(at.x(), -10, 46));
      at.setY(std::clamp(at.y(), -10, 46));
      QMouseEvent move(QEvent::MouseMove, QPointF(at), knob->mapToGlobal(QPointF(at)),
                       Qt::NoButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(knob, &move);
    }
    if (!left) {
      EXPECT_EQ(knob->Value(), before) << knob->objectName().toStdString()
                                       << " turned without the left button alone";
    }
    return moves;
  }

  // setValue (also beyond the range), a triggered action, or a thumb drag.
  int moveBar() {
    const Form& f = w_.form();
    std::vector<QScrollBar*> bars{f.HScroll1,  f.hscMod,   f.scrThousands, f.scrHundreds,
                                  f.scrTens,   f.scrUnits, f.scrDecimal,   f.hscMod};
    QScrollBar* bar = any(bars);
    const std::string name = bar->objectName().toStdString();
    const int way = uniform(0, 2);
    if (way == 0) {
      const int value = uniform(bar->minimum() - 5, bar->maximum() + 5);
      note("set " + name + " to " + std::to_string(value));
      bar->setValue(value);
      return 1;
    }
    if (way == 1) {
      static const std::vector<QAbstractSlider::SliderAction> actions{
          QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
          QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
          QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
      const int action = uniform(0, static_cast<int>(actions.size()) - 1);
      note("action " + std::to_string(action) + " on " + name);
      bar->triggerAction(actions[static_cast<std::size_t>(action)]);
      return 1;
    }
    const int moves = uniform(1, 12);
    note("drag the thumb of " + name + " " + std::to_string(moves) + " moves");
    bar->setSliderDown(true);
    for (int i = 0; i < moves; ++i) bar->setSliderPosition(uniform(bar->minimum(), bar->maximum()));
    bar->setSliderDown(false);
    return moves + 1;
  }

  QLineEdit* anyBox() { return w_.form().txtSweep[static_cast<std::size_t>(uniform(0, 2))]; }

  int pressKey() {
    QLineEdit* box = anyBox();
    box->setFocus(Qt::OtherFocusReason);
    static const std::vector<Qt::Key> keys{Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                                           Qt::Key_Delete,    Qt::Key_Left,   Qt::Key_Right,
                                           Qt::Key_Home,      Qt::Key_End};
    if (uniform(0, 3) == 0) {
      const int key = uniform(0, static_cast<int>(keys.size()) - 1);
      note("key " + std::to_string(keys[static_cast<std::size_t>(key)]) + " in " +
           box->objectName().toStdString());
      QTest::keyClick(box, keys[static_cast<std::size_t>(key)]);
    } else {
      // Printable ASCII, weighted towards what a number is made of.
      static const std::string favoured = "0123456789.-+eE ";
      const char c = uniform(0, 1) == 0 ? favoured[static_cast<std::size_t>(uniform(0, 15))]
                                        : static_cast<char>(uniform(32, 126));
      note(std::string("key '") + c + "' in " + box->objectName().toStdString());
      QTest::keyClick(box, c);
    }
    return 1;
  }

  QString randomText() {
    static const std::vector<QString> special{
        "",      "-",     ".",        "1e309",     "999999999", "12abc", "   ",   "\t\t",
        "-0",    "0x10",  "nan",      "inf",       "１２３",    "1,5",   "1e-9",  "0.00001",
        "20000", "95999", "2",        "1.5",       "-100",      "+5",    "1e3",   "5e4"};
    const int kind = uniform(0, 9);
    if (kind < 4) return special[static_cast<std::size_t>(uniform(0, static_cast<int>(special.size()) - 1))];
    if (kind == 4) return QString(uniform(1000, 10000), QChar(uniform(0, 1) == 0 ? '9' : 'x'));
    static const QString alphabet = "0123456789..--ee \t+abcxyz,;:!?\u00e9\uff11\u0663";
    QString text;
    const int length = uniform(1, 24);
    for (int i = 0; i < length; ++i) text += alphabet[uniform(0, static_cast<int>(alphabet.size()) - 1)];
    return text;
  }

  int pasteText() {
    QLineEdit* box = anyBox();
    const QString text = randomText();
    const bool replace = uniform(0, 3) != 0;
    note("paste \"" + text.left(24).toStdString() + (text.size() > 24 ? "..." : "") + "\" (" +
         std::to_string(text.size()) + " chars) " + (replace ? "over" : "into") + " " +
         box->objectName().toStdString());
    test::RobustWindow::paste(box, text, replace);
    if (uniform(0, 2) == 0) test::RobustWindow::click(w_.form().cmbSweep);
    return replace ? 3 : 1;
  }

  // A sweep that the plan accepts, so sweeps keep running through the storm.
  int startGoodSweep() {
    const int start = uniform(20, 2000);
    const int end = uniform(3, 9000);
    const int seconds = uniform(1, 60);
    note("sweep " + std::to_string(start) + " to " + std::to_string(end) + " in " +
         std::to_string(seconds) + " s");
    w_.enterSweep(QString::number(start), QString::number(end), QString::number(seconds));
    test::RobustWindow::click(w_.form().cmbSweep);
    return 7;
  }

  // A refresh of the display, delivered between inputs (none while nothing moves).
  int refreshDisplay() {
    note("refresh");
    display_.refresh();
    return 1;
  }

  test::RobustWindow& w_;
  std::mt19937 rng_;
  test::ManualRefresh display_;
  std::deque<std::string> log_;
};

TEST(RandomUse, StormOfInputKeepsEveryRule) {
  const std::uint32_t seed = stormSeed();
  SCOPED_TRACE("storm seed " + std::to_string(seed) + " (set VEXA_STORM_SEED to repeat another)");
  test::RobustWindow w;
  ASSERT_NO_FATAL_FAILURE(test::startEveryEffect(w.window, 30));
  ASSERT_EQ(test::joined(test::brokenRules(w)), "");

  Storm storm(w, seed);
  long pitchChecks = 0;
  long events = 0;
  long nextCheckpoint = kCheckpointEvery;
  long loudActions = 0;  // actions after which the output went beyond full scale
  std::string firstLoud;
  const auto failure = [&](long action, const std::vector<std::string>& broken) {
    return test::joined(broken) + "\nat action " + std::to_string(action) + " (" +
           std::to_string(events) + " events); the last inputs:" + storm.recent();
  };
  for (long action = 1; events < kStormEvents; ++action) {
    events += storm.act();

    // After every action: the quick rules, the pitch, and a period of what the device would be
    // handed.
    std::vector<std::string> broken = test::brokenRules(w, test::Depth::Quick);
    const std::vector<std::string> pitch = test::pitchBroken(w);
    broken.insert(broken.end(), pitch.begin(), pitch.end());
    ASSERT_TRUE(broken.empty()) << failure(action, broken);
    ++pitchChecks;
    const test::Heard heard = test::hear(w.mixer(), 1);
    ASSERT_TRUE(heard.finite) << failure(action, {"the mixer rendered a value that is not finite"});
    // Beyond full scale is counted apart (FullScale below shows it alone), so that the other
    // rules go on being checked through the whole storm.
    if (heard.peak > 1.0f && loudActions++ == 0) {
      firstLoud = "a peak of " + std::to_string(heard.peak) + " at action " +
                  std::to_string(action) + " (shape " + std::to_string(w.state().shape) +
                  ", level " + std::to_string(w.state().level) + ", ampFactor " +
                  std::to_string(w.state().ampFactor) + ", playback rate " +
                  std::to_string(w.window.generator().soundBuffer()->getFrequency()) + ")";
    }

    // At checkpoints: every rule, with every sample the mixer holds.
    if (events >= nextCheckpoint || events >= kStormEvents) {
      nextCheckpoint += kCheckpointEvery;
      std::vector<std::string> all = test::brokenRules(w, test::Depth::Full);
      std::erase_if(all, [](const std::string& b) {
        return b.rfind("the mixer rendered a peak", 0) == 0;
      });
      ASSERT_TRUE(all.empty()) << failure(action, all);
    }
  }
  EXPECT_EQ(loudActions, 0) << "actions after which the output went beyond full scale; the "
                               "first: " << firstLoud;
  // The effects really ran: modulation alone moves the trace on each of its ticks.
  EXPECT_GT(w.window.traceDraws, kStormEvents / 10);
  std::printf("storm of %ld events: %ld trace draws, %ld pitch checks\n", events,
              w.window.traceDraws, pitchChecks);
}

// The tone at full scale, as the storm reaches it: each shape at level 100 %, the generator on,
// heard through the mixer at the buffer's own rate. Nothing the device is handed may lie
// beyond full scale, where it would clip.
class FullScale : public ::testing::TestWithParam<int> {};

TEST_P(FullScale, OutputStaysWithinFullScale) {
  test::RobustWindow w;
  const Form& f = w.form();
  test::RobustWindow::clickSwitch(f.bttnShape[GetParam()]);
  // The level knob turned to 100 % with its End key.
  f.ctDial2->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(f.ctDial2, Qt::Key_End);
  ASSERT_EQ(w.state().level, 1.0f);
  test::RobustWindow::clickSwitch(f.bttnOnOff[1]);
  ASSERT_TRUE(w.window.generator().soundBuffer()->isPlaying());
  EXPECT_EQ(test::joined(test::brokenRules(w)), "") << "shape " << GetParam() << " at 1000 Hz";
}

std::string shapeName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Sine", "Square", "Sawtooth", "Ramp"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryShape, FullScale, ::testing::Values(0, 1, 2, 3), shapeName);

}  // namespace
}  // namespace vexa
