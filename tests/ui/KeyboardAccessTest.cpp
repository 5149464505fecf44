// The window without a mouse: Tab reaches every control in order, keys work the focused one,
// and every control says what it does.
#include <QAccessible>
#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <utility>

#include "AccessibilityRecorder.h"
#include "ManualRefresh.h"
#include "WindowFixture.h"
#include "WindowReadings.h"
#include "controls/kyDial.h"
#include "ui/DigitalSelector.h"
#include "ui/FormLayout.h"

namespace vexa {
namespace {

// Left to right, top to bottom, frame by frame, and round to the start again; a switch group is
// one stop, at the switch that is on.
TEST(KeyboardAccess, TabWalksEveryControlInOrder) {
  const std::vector<QString> order = {
      "ctDial1", "scrThousands", "scrHundreds", "scrTens", "scrUnits", "scrDecimal",
      "bttnShape(0)", "bttnSamples(3)", "bttnBuffer(2)", "ctDial2", "bttnDB(0)",
      "LED1", "hscrolPercent", "HScroll1", "Command2",
      "chkChop", "hscrChop", "HScroll2", "hscMod",
      "txtSweep(0)", "txtSweep(1)", "txtSweep(2)", "cmbSweep", "cmbEndSweep",
      "bttnOnOff(0)", "bttnProg(5)", "ctDial1"};
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.window.findChild<QWidget*>(order[0])->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i])
        << "after " << order[i - 1].toStdString();
  }
}

// Where focus is shows in the window itself, on every Tab stop as Tab reaches it (a digit box
// covers the middle of its wheel, so the window is looked at, not the control alone).
TEST(KeyboardAccess, EveryTabStopShowsWhereFocusIs) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  const auto lookAt = [&w](const QWidget* control) {
    const QRect area(control->mapTo(&w.window, QPoint(0, 0)), control->size());
    return w.window.grab(area).toImage();
  };
  std::vector<QWidget*> stops;
  std::vector<QImage> plain;
  for (const QString& name : tabOrder()) {
    auto* control = w.window.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    if (control->focusPolicy() & Qt::TabFocus) stops.push_back(control);
  }
  stops.back()->setFocus(Qt::OtherFocusReason);  // Tab then reaches the first
  for (const QWidget* control : stops) plain.push_back(lookAt(control));
  for (std::size_t i = 0; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), stops[i]);
    EXPECT_NE(lookAt(stops[i]), plain[i])
        << stops[i]->objectName().toStdString() << " looks the same with focus";
  }
}

// Digits typed on a focused wheel move the focus on to the next wheel, as in a five-digit field.
// What was typed is entered once: when the tenths are typed, on Return, when the focus leaves the
// wheels or when a wheel is turned. The generator takes it or refuses it once, and a screen reader
// is told once: the frequency that plays, or the reason.
struct TypedEntry {
  const char* name;
  const char* keys;  // from the thousands wheel: digits; R Return; U Up; L the focus leaves; x
  float frequency;   // the tone after the last key
  const char* told;  // the message a screen reader hears, nullptr for none
  const char* focus;  // where the focus ends
  std::array<int, 5> wheels;
};

void PrintTo(const TypedEntry& c, std::ostream* os) { *os << c.name; }

class TypedFrequency : public ::testing::TestWithParam<TypedEntry> {
 protected:
  TypedFrequency() {
    w.window.setBeep([this] { ++beeps; });
    QApplication::setActiveWindow(&w.window);
    w.form().scrThousands->setFocus(Qt::TabFocusReason);
    QObject::connect(&w.window, &GeneratorWindow::rendered, [this] { ++entries; });
  }
  void press(char key) {
    QWidget* focused = QApplication::focusWidget();
    switch (key) {
      case 'R': QTest::keyClick(focused, Qt::Key_Return); break;
      case 'U': QTest::keyClick(focused, Qt::Key_Up); break;
      case 'L': w.form().ctDial2->setFocus(Qt::TabFocusReason); break;
      default: QTest::keyClick(focused, key);
    }
  }

  test::AccessibilityRecorder heard;
  test::WindowFixture w;
  int beeps = 0;
  int entries = 0;  // the views rendered: one per entry into the generator
};

TEST_P(TypedFrequency, IsEnteredOnceAndToldOnce) {
  const TypedEntry& c = GetParam();
  const std::string keys = c.keys;
  heard.clear();
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) press(keys[i]);
  EXPECT_EQ(entries, 0) << "nothing entered before the last key";
  EXPECT_EQ(w.state().frequency, 1000.0f);
  press(keys.back());
  const bool refused = c.told != nullptr && QString(c.told).contains("must");
  EXPECT_EQ(entries, c.told != nullptr ? 1 : 0);
  EXPECT_EQ(beeps, refused ? 1 : 0);
  EXPECT_EQ(w.state().frequency, c.frequency);
  EXPECT_EQ(test::wheelDigits(w.form()), c.wheels);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
  QAccessibleInterface* message = test::accessible(w.form().lblSweepMessage);
  EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), c.told ? 1 : 0);
  EXPECT_EQ(message->text(QAccessible::Name), c.told ? c.told : "");
  EXPECT_EQ(w.form().lblSweepMessage->text(), refused ? c.told : "")
      << "the eye reads an accepted frequency on the displays";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedFrequency,
    ::testing::Values(
        TypedEntry{"FiveDigitsFromTheThousands", "04400", 440.0f, "440.0 Hz", "scrDecimal",
                   {0, 4, 4, 0, 0}},
        TypedEntry{"AllZerosRefusedOnce", "00000", 1000.0f, "Frequency must be 0.1 to 9999.9 Hz",
                   "scrDecimal", {1, 0, 0, 0, 0}},
        TypedEntry{"ReturnEntersWhatWasTyped", "05R", 500.0f, "500.0 Hz", "scrTens",
                   {0, 5, 0, 0, 0}},
        TypedEntry{"LeavingTheWheelsEnters", "2L", 2000.0f, "2000.0 Hz", "ctDial2",
                   {2, 0, 0, 0, 0}},
        TypedEntry{"AnArrowEntersTogetherWithTheDigits", "2U", 2100.0f, "2100.0 Hz",
                   "scrHundreds", {2, 1, 0, 0, 0}},
        TypedEntry{"ALetterDoesNothing", "x", 1000.0f, nullptr, "scrThousands", {1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// An arrow on a wheel enters its turn at once, as it always did. While digits are being typed, a
// sweep's steps do not turn the wheels under the hand.
TEST(KeyboardAccess, ArrowsEnterAtOnceAndTypedDigitsStandWhileTheToneMoves) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().scrThousands->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().scrThousands, Qt::Key_Up);
  EXPECT_EQ(w.state().frequency, 2000.0f);
  EXPECT_EQ(QApplication::focusWidget(), w.form().scrThousands) << "an arrow moves no focus";

  test::ManualRefresh display(w.window);
  w.window.route()(&Generator::startSweep, 200.0f, 1000.0f, std::int64_t{40000});
  QTest::keyClick(w.form().scrThousands, '3');
  for (int r = 0; r < 15; ++r) {
    w.segment(1600);
    display.refresh();
  }
  EXPECT_GT(w.state().frequency, 250.0f) << "the sweep went on";
  EXPECT_EQ(test::wheelDigits(w.form())[0], 3);
}

// A choice the generator refuses leaves the focus on the choice that stands, by arrow or by click.
TEST(KeyboardAccess, ARefusedSwitchGivesTheFocusBackToTheChoice) {
  test::WindowFixture w;
  w.window.setBeep([] {});
  QApplication::setActiveWindow(&w.window);
  test::stepWheel(w.form().scrThousands, 5);  // 6000 Hz: 11025 samples a second cannot carry it
  w.form().bttnSamples[3]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().bttnSamples[3], Qt::Key_Down);  // round to 11025
  EXPECT_EQ(w.state().sampleRate, 48000);
  EXPECT_EQ(QApplication::focusWidget(), w.form().bttnSamples[3]);
  test::WindowFixture::click(w.form().bttnSamples[0]);
  EXPECT_EQ(QApplication::focusWidget(), w.form().bttnSamples[3]) << "by click";
  QTest::keyClick(w.form().bttnSamples[3], Qt::Key_Up);  // 24000 carries it
  EXPECT_EQ(w.state().sampleRate, 24000);
  EXPECT_EQ(QApplication::focusWidget(), w.form().bttnSamples[2]);
}

// Return works a focused switch or lamp as Space does.
TEST(KeyboardAccess, ReturnPressesAFocusedSwitchOrLamp) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().bttnOnOff[1]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().bttnOnOff[1], Qt::Key_Return);
  EXPECT_TRUE(w.buffer().isPlaying());
  w.form().LED1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.form().LED1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(w.window.generator().wobbling());
}

TEST(KeyboardAccess, KeysTurnTheLevelKnobAndSpaceSwitchesOn) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  w.form().ctDial2->setFocus();
  QTest::keyClick(w.form().ctDial2, Qt::Key_PageUp);
  EXPECT_EQ(w.state().level, 0.6f) << "from the 50 the knob stands at, up ten";
  EXPECT_EQ(w.form().lblVol->text(), "60%");
  QTest::keyClick(w.form().ctDial2, Qt::Key_End);
  EXPECT_EQ(w.state().level, 1.0f);

  w.form().bttnOnOff[1]->setFocus();
  QTest::keyClick(w.form().bttnOnOff[1], Qt::Key_Space);
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_TRUE(w.form().bttnOnOff[1]->Value());
  EXPECT_FALSE(w.form().bttnOnOff[0]->Value());
}

// The chop knobs have fewer settings than positions: every arrow press is heard, as a new
// read-out, from one end's setting to the other's and back.
TEST(KeyboardAccess, EveryArrowPressOnAChopKnobSetsAnotherValue) {
  test::WindowFixture w;
  QApplication::setActiveWindow(&w.window);
  for (kyDial* knob : {w.form().hscrChop, w.form().HScroll2}) {
    SCOPED_TRACE(knob->objectName().toStdString());
    const QLabel* readOut = knob == w.form().hscrChop ? w.form().lblChop : w.form().lblChopFrequency;
    knob->setFocus();
    QTest::keyClick(knob, Qt::Key_End);
    const QString top = readOut->text();
    QTest::keyClick(knob, Qt::Key_Home);
    const QString bottom = readOut->text();
    for (const auto& [key, last] : {std::pair{Qt::Key_Up, top}, std::pair{Qt::Key_Down, bottom}}) {
      int settings = 1;
      while (readOut->text() != last) {
        const QString before = readOut->text();
        QTest::keyClick(knob, key);
        ASSERT_NE(readOut->text(), before) << "silent at position " << knob->Value();
        ++settings;
      }
      EXPECT_GT(settings, 5) << "every setting on the way is reached";
    }
  }
}

TEST(KeyboardAccess, EveryControlSaysWhatItDoes) {
  test::WindowFixture w;
  for (const QString& name : tabOrder()) {
    const auto* widget = w.window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name.toStdString();
    EXPECT_FALSE(widget->toolTip().isEmpty()) << name.toStdString();
  }
  EXPECT_EQ(w.form().ctDial2->toolTip(), "Output level");
  EXPECT_EQ(w.form().hscrolPercent->toolTip(), "Wobble depth");
  EXPECT_EQ(w.form().hscrChop->toolTip(), "Chop mark share");
  EXPECT_EQ(w.form().HScroll2->toolTip(), "Chop pulses per second");
  EXPECT_EQ(w.form().HScroll1->toolTip(), "Playback rate");
  EXPECT_EQ(w.form().Command2->toolTip(), "Restore the buffer's own rate");
}

}  // namespace
}  // namespace vexa
