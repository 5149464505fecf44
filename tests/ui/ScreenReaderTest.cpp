// The window as a screen reader meets it, walked through QAccessible: every control it can
// reach has a name, the role of what it is and its value or state; these follow clicks, drags
// and keys, a screen reader's own actions work the window, and every change is announced.
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "AccessibilityRecorder.h"
#include "ManualRefresh.h"
#include "WindowFixture.h"

namespace vexa::screen_reader_tests {
namespace {

using test::accessible;

void collect(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out) {
  out.push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i) collect(iface->child(i), out);
}

QString nameOf(QAccessibleInterface* iface) {
  return iface->object() != nullptr ? iface->object()->objectName() : QString("?");
}

// The recorder comes first: the window is built while a screen reader listens.
class ScreenReader : public ::testing::Test {
 protected:
  QAccessibleInterface* of(const char* name) {
    auto* control = w.window.findChild<QObject*>(name);
    if (control == nullptr) throw std::logic_error(std::string("no control ") + name);
    return accessible(control);
  }
  QString text(const char* name, QAccessible::Text which) { return of(name)->text(which); }
  std::vector<QAccessibleInterface*> tree() {
    std::vector<QAccessibleInterface*> all;
    collect(accessible(&w.window), all);
    return all;
  }

  test::AccessibilityRecorder heard;
  test::WindowFixture w;
};

TEST_F(ScreenReader, FindsAWindowNamedByItsCaption) {
  QAccessibleInterface* window = accessible(&w.window);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Vexa Generator 1.0");
}

TEST_F(ScreenReader, ReachesOnlyNamedControls) {
  int reached = 0;
  for (QAccessibleInterface* iface : tree()) {
    if (!iface->state().focusable || iface->state().invisible) continue;
    ++reached;
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << nameOf(iface).toStdString();
  }
  EXPECT_GT(reached, 0);
}

// Decoration, the unused scroll bar and the digit boxes (their wheels read the digit) are not in
// the tree; nothing in it is an unnamed picture or filler (a plain area, as AT-SPI calls it).
TEST_F(ScreenReader, WalksNoDecoration) {
  std::set<QObject*> walked;
  for (QAccessibleInterface* iface : tree()) {
    walked.insert(iface->object());
    if (iface->role() == QAccessible::Graphic || iface->role() == QAccessible::Client) {
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << nameOf(iface).toStdString();
    }
  }
  for (const char* hidden : {"Image4", "Image3(0)", "Image3(1)", "Image2(0)", "Image2(1)", "lin1",
                             "lin2", "linGraph", "VScroll4", "txtThousands", "txtDecimal",
                             "Label1"}) {
    auto* widget = w.window.findChild<QWidget*>(hidden);
    ASSERT_NE(widget, nullptr) << hidden;
    EXPECT_FALSE(walked.contains(widget)) << hidden;
  }
  for (const char* shown : {"picOsc", "lblGraph", "scrThousands", "bttnOnOff(1)", "Frame4"}) {
    EXPECT_TRUE(walked.contains(w.window.findChild<QWidget*>(shown))) << shown;
  }
}

struct Reading {
  const char* control;
  QAccessible::Role role;
  const char* name;
  const char* value;  // nullptr: the control has none
};

void PrintTo(const Reading& reading, std::ostream* os) {
  *os << reading.control;
}

class ScreenReaderAtStart : public ScreenReader, public ::testing::WithParamInterface<Reading> {};

TEST_P(ScreenReaderAtStart, ReadsRoleNameAndValue) {
  const Reading& expected = GetParam();
  QAccessibleInterface* iface = of(expected.control);
  EXPECT_EQ(iface->role(), expected.role);
  EXPECT_EQ(iface->text(QAccessible::Name), expected.name);
  if (expected.value != nullptr) {
    EXPECT_EQ(iface->text(QAccessible::Value), expected.value);
  }
}

// The window after start-up: 1000.0 Hz, level 50 %, chop knobs at 30, every effect off.
INSTANTIATE_TEST_SUITE_P(
    Controls, ScreenReaderAtStart,
    ::testing::Values(
        Reading{"ctDial1", QAccessible::Dial, "Frequency", "1000.0 Hz"},
        Reading{"ctDial2", QAccessible::Dial, "Level", "50%"},
        Reading{"hscrolPercent", QAccessible::Dial, "Wobble depth", " 0 %"},
        Reading{"hscrChop", QAccessible::Dial, "Chop mark share", " 50 %"},
        Reading{"HScroll2", QAccessible::Dial, "Chop pulses per second", "5 Hz"},
        Reading{"scrThousands", QAccessible::SpinBox, "Thousands", "1"},
        Reading{"scrHundreds", QAccessible::SpinBox, "Hundreds", "0"},
        Reading{"scrTens", QAccessible::SpinBox, "Tens", "0"},
        Reading{"scrUnits", QAccessible::SpinBox, "Units", "0"},
        Reading{"scrDecimal", QAccessible::SpinBox, "Tenths", "0"},
        Reading{"bttnShape(2)", QAccessible::RadioButton, "Sawtooth", nullptr},
        Reading{"bttnSamples(0)", QAccessible::RadioButton, "11025", nullptr},
        Reading{"bttnBuffer(3)", QAccessible::RadioButton, "32768", nullptr},
        Reading{"bttnDB(0)", QAccessible::RadioButton, "0 db", nullptr},
        Reading{"bttnOnOff(1)", QAccessible::RadioButton, "ON", nullptr},
        Reading{"LED1", QAccessible::CheckBox, "Wobbulation", nullptr},
        Reading{"chkChop", QAccessible::CheckBox, "Chop", nullptr},
        Reading{"LCDDisplay1", QAccessible::StaticText, "1000 Hz", "1000 Hz"},
        Reading{"LCDDisplay2", QAccessible::StaticText, "1 ms", "1 ms"},
        Reading{"txtSweep(0)", QAccessible::EditableText, "Start Freq.", "1000"},
        Reading{"txtSweep(1)", QAccessible::EditableText, "End Freq.", "1000"},
        Reading{"txtSweep(2)", QAccessible::EditableText, "Duration Sec.", "100"},
        Reading{"HScroll1", QAccessible::ScrollBar, "Playback rate", "48000"},
        Reading{"Command2", QAccessible::Button, "Reset playback rate", nullptr},
        Reading{"hscMod", QAccessible::ScrollBar, "Amplitude modulation", "0"},
        Reading{"picOsc", QAccessible::Graphic, "Oscilloscope", nullptr},
        // An effect's frame leaves its name to the effect's switch; a switch group's frame says
        // what the group sets.
        Reading{"Frame8", QAccessible::Grouping, "", nullptr},
        Reading{"Frame3", QAccessible::Grouping, "", nullptr},
        Reading{"fraMod", QAccessible::Grouping, "", nullptr},
        Reading{"fraOsc", QAccessible::Grouping, "", nullptr},
        Reading{"Frame1", QAccessible::Grouping, "Sample rate, samples per second", nullptr},
        Reading{"Frame4", QAccessible::Client, "Digital Selector", nullptr}),
    [](const auto& info) {
      std::string name = info.param.control;
      std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
      return name;
    });

// Along the way from the window to any control, each name is heard once: a switch group's frame
// says what the group sets, and its switches say it again at no arrow press; an effect is named
// by its switch or its control, not again by its frame.
TEST_F(ScreenReader, HearsEachNameOnceOnTheWayToAControl) {
  for (QAccessibleInterface* iface : tree()) {
    if (!iface->state().focusable) continue;
    std::set<QString> onTheWay;
    for (QAccessibleInterface* at = iface; at != nullptr && at->object() != &w.window;
         at = at->parent()) {
      // A description that repeats its own control's name is not spoken again.
      std::set<QString> said = {at->text(QAccessible::Name).toLower(),
                                at->text(QAccessible::Description).toLower()};
      said.erase(QString());
      for (const QString& text : said) {
        EXPECT_TRUE(onTheWay.insert(text).second)
            << nameOf(iface).toStdString() << " hears \"" << text.toStdString() << "\" twice";
      }
    }
  }
  for (const auto group : w.form().switchGroups()) {
    for (kySwitch* key : group) {
      EXPECT_EQ(accessible(key)->text(QAccessible::Description), "")
          << key->objectName().toStdString();
      EXPECT_TRUE(accessible(key)->relations(QAccessible::Label).isEmpty())
          << key->objectName().toStdString() << " is labelled by its frame";
    }
  }
}

TEST_F(ScreenReader, SwitchesAndLampsAreCheckedAsShown) {
  const std::set<QString> on = {"bttnShape(0)", "bttnSamples(3)", "bttnBuffer(2)", "bttnDB(0)",
                                "bttnOnOff(0)"};
  int checkable = 0;
  for (QAccessibleInterface* iface : tree()) {
    if (!iface->state().checkable) continue;
    ++checkable;
    EXPECT_EQ(iface->state().checked, on.contains(nameOf(iface))) << nameOf(iface).toStdString();
  }
  EXPECT_EQ(checkable, 18 + 2) << "eighteen switches and two lamps";
}

TEST_F(ScreenReader, DescribesTheOscilloscopePicture) {
  EXPECT_EQ(text("picOsc", QAccessible::Description), "Sine wave, 15.6 ms across");
}

// A screen reader speaks a control's labels in place of its name. A control named for it has
// none, so the knobs and bars are heard by their names, not by their read-outs ("50%") or
// legends ("Mark Space") or the frame around them ("Gain"), and their values in their units; a
// control with no name of its own is named by its legend.
TEST_F(ScreenReader, HearsNamedControlsByNameAndTheRestByTheirLegends) {
  for (const char* named : {"ctDial1", "ctDial2", "hscrolPercent", "hscrChop", "HScroll2", "hscMod",
                            "HScroll1", "scrThousands"}) {
    EXPECT_TRUE(of(named)->relations(QAccessible::Label).isEmpty()) << named;
  }
  const std::pair<const char*, const char*> legends[] = {
      {"Label4(0)", "LCDDisplay1"}, {"Label4(1)", "LCDDisplay2"}, {"Label5(0)", "txtSweep(0)"}};
  for (const auto& [legend, control] : legends) {
    bool found = false;
    for (const auto& [iface, relation] : of(control)->relations(QAccessible::Label)) {
      found = found || iface->object() == w.window.findChild<QObject*>(legend);
    }
    EXPECT_TRUE(found) << legend << " labels " << control;
  }
  w.form().hscMod->setValue(100);
  EXPECT_EQ(text("hscMod", QAccessible::Name), "Amplitude modulation") << "also once it is used";
}

TEST_F(ScreenReader, HearsAClickOnASwitchAndWhatItChangedElsewhere) {
  heard.clear();
  test::WindowFixture::click(w.form().bttnShape[1]);
  EXPECT_TRUE(of("bttnShape(1)")->state().checked);
  EXPECT_FALSE(of("bttnShape(0)")->state().checked);
  EXPECT_EQ(heard.count(w.form().bttnShape[1], QAccessible::StateChanged), 1);
  EXPECT_EQ(heard.count(w.form().bttnShape[0], QAccessible::StateChanged), 1)
      << "switched off by the click on its neighbour";
  EXPECT_EQ(text("picOsc", QAccessible::Description), "Square wave, 15.6 ms across");
  EXPECT_EQ(heard.count(w.form().picOsc, QAccessible::DescriptionChanged), 1);
}

struct Quantity {
  const char* control;
  double value, minimum, maximum;
  const char* unit;  // the description
};

void PrintTo(const Quantity& q, std::ostream* os) { *os << q.control; }

class ControlQuantity : public ScreenReader, public ::testing::WithParamInterface<Quantity> {};

// A bridge that passes a value control's number and drops its value text still says what the
// control sets, not where it stands: the frequency knob is the tone that plays, in hertz; the
// rate bar the playback rate, in samples per second.
TEST_P(ControlQuantity, IsItsValueWithItsUnitInTheDescription) {
  const Quantity& q = GetParam();
  QAccessibleInterface* iface = of(q.control);
  QAccessibleValueInterface* value = iface->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->currentValue().toDouble(), q.value, 1e-3);
  EXPECT_NEAR(value->minimumValue().toDouble(), q.minimum, 1e-3);
  EXPECT_NEAR(value->maximumValue().toDouble(), q.maximum, 1e-3);
  EXPECT_EQ(iface->text(QAccessible::Description), q.unit);
}

INSTANTIATE_TEST_SUITE_P(
    AtStart, ControlQuantity,
    ::testing::Values(Quantity{"ctDial1", 1000.0, 1.0, 2205.9, "hertz"},
                      Quantity{"ctDial2", 50.0, 0.0, 100.0, "per cent of full scale"},
                      Quantity{"hscrolPercent", 0.0, 0.0, 1.0, "per cent of the rate, either way"},
                      Quantity{"hscrChop", 50.0, 0.0, 100.0, "per cent of each pulse"},
                      Quantity{"HScroll2", 5.0, 1.0, 17.0, "pulses per second"},
                      Quantity{"HScroll1", 48000.0, 4800.0, 96000.0, "samples per second"}),
    [](const auto& info) { return std::string(info.param.control); });

// Setting a quantity turns the knob or moves the bar to the position nearest it, and the window
// follows.
TEST_F(ScreenReader, SetsAKnobOrBarByItsQuantity) {
  heard.clear();
  accessible(w.form().HScroll2)->valueInterface()->setCurrentValue(10.0);
  EXPECT_EQ(w.form().lblChopFrequency->text(), "10 Hz");
  EXPECT_EQ(accessible(w.form().HScroll2)->valueInterface()->currentValue().toDouble(), 10.0);
  EXPECT_EQ(heard.events().empty(), false);
  for (const auto& event : heard.events()) {
    if (event.object == w.form().HScroll2 && event.type == QAccessible::ValueChanged) {
      EXPECT_EQ(event.value.toDouble(), 10.0) << "the event carries the quantity";
    }
  }
  accessible(w.form().HScroll1)->valueInterface()->setCurrentValue(44104.0);
  EXPECT_EQ(w.window.generator().soundBuffer()->getFrequency(), 44100) << "the nearest step";
  accessible(w.form().ctDial1)->valueInterface()->setCurrentValue(440.0);
  EXPECT_NEAR(w.state().frequency, 449.1, 0.05) << "the scale's step nearest 440 Hz";
  EXPECT_NEAR(accessible(w.form().ctDial1)->valueInterface()->currentValue().toDouble(),
              w.state().frequency, 1e-3);
}

// The read-outs announce the frequency the user set, not each step of a sweep; reading them
// still gives the pitch of the moment.
TEST_F(ScreenReader, HearsTheDisplaysChangeByHandNotBySweepSteps) {
  test::ManualRefresh display(w.window);
  heard.clear();
  w.window.route()(&Generator::startSweep, 200.0f, 1000.0f, std::int64_t{40000});
  for (int r = 0; r < 30; ++r) {
    w.segment(1600);
    display.refresh();
  }
  EXPECT_EQ(text("LCDDisplay1", QAccessible::Name), "400 Hz") << "a second into 200 Hz/s";
  EXPECT_EQ(text("ctDial1", QAccessible::Value), "400.0 Hz")
      << "the frequency knob names the pitch heard, as the display does";
  EXPECT_EQ(heard.count(w.form().LCDDisplay1, QAccessible::NameChanged), 1)
      << "once: the sweep's start, which the user caused";
  heard.clear();
  w.window.route()(&Generator::enterFrequency, 440.0f);
  EXPECT_EQ(heard.count(w.form().LCDDisplay1, QAccessible::NameChanged), 1);
  EXPECT_EQ(heard.count(w.form().LCDDisplay2, QAccessible::NameChanged), 1);
}

// A refusal is a notification that appears with its reason, each time, also when the same reason
// comes again; the message going at the next input is not announced. With no message the line is
// not in the tree at all.
TEST_F(ScreenReader, HearsARefusalAsANotification) {
  const auto inTree = [this] {
    return std::ranges::any_of(tree(), [this](QAccessibleInterface* iface) {
      return iface->object() == w.form().lblSweepMessage;
    });
  };
  QAccessibleInterface* message = of("lblSweepMessage");
  EXPECT_EQ(message->role(), QAccessible::Notification);
  EXPECT_FALSE(inTree()) << "no empty message";
  for (int time = 1; time <= 2; ++time) {
    heard.clear();
    QTest::keyClick(w.form().scrThousands, Qt::Key_Down);  // 1000.0 Hz would become 0.0 Hz
    EXPECT_EQ(message->text(QAccessible::Name), "Frequency must be 0.1 to 9999.9 Hz");
    EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), 1) << time;
    EXPECT_EQ(w.state().frequency, 1000.0f);
    EXPECT_TRUE(inTree());
  }
  heard.clear();
  test::WindowFixture::click(w.form().bttnShape[1]);
  EXPECT_EQ(message->text(QAccessible::Name), "");
  EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), 0);
  EXPECT_FALSE(inTree());
}

// A sweep's end is a notification with the frequency it reached, heard once wherever the focus
// is, without a beep and without taking the focus; nothing is announced while it runs.
struct SweepEnd {
  const char* name;
  int refreshes;    // 0.1 s of output and a display refresh each (the sweep lasts 40)
  bool clickEnd;    // End Sweep clicked, or the sweep runs out
  const char* said;
};

void PrintTo(const SweepEnd& e, std::ostream* os) { *os << e.name; }

class ScreenReaderAtSweepEnd : public ScreenReader,
                               public ::testing::WithParamInterface<SweepEnd> {};

TEST_P(ScreenReaderAtSweepEnd, HearsTheFrequencyReachedOnce) {
  const SweepEnd& e = GetParam();
  int beeps = 0;
  w.window.setBeep([&beeps] { ++beeps; });
  w.window.activateWindow();
  w.form().ctDial2->setFocus();
  QWidget* focused = QApplication::focusWidget();
  test::ManualRefresh display(w.window);
  w.window.route()(&Generator::startSweep, 200.0f, 1000.0f, std::int64_t{40000});  // 200 Hz/s
  heard.clear();
  for (int r = 0; r < e.refreshes; ++r) {
    w.segment(4800);
    display.refresh();
    if (w.window.generator().sweep().running()) {
      ASSERT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), 0) << r;
    }
  }
  if (e.clickEnd) test::WindowFixture::click(w.form().cmbEndSweep);
  ASSERT_FALSE(w.window.generator().sweep().running());
  EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), 1);
  EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::Alert), 1);
  EXPECT_EQ(text("lblSweepMessage", QAccessible::Name), e.said);
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(QApplication::focusWidget(), focused) << "the announcement takes no focus";
  heard.clear();
  for (int r = 0; r < 5; ++r) {
    w.segment(4800);
    display.refresh();
    w.window.route().refresh();  // also when the display would not refresh any more
  }
  EXPECT_EQ(heard.count(w.form().lblSweepMessage, QAccessible::ObjectShow), 0) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ScreenReaderAtSweepEnd,
    ::testing::Values(SweepEnd{"EndSweepHalfway", 20, true, "Sweep ended at 600.0 Hz"},
                      SweepEnd{"RunsOut", 45, false, "Sweep ended at 1000.0 Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

// Modulation at full speed moves nothing a screen reader reads but the picture's trace: each of
// the display's refreshes raises at most one event (a wheel set again to the digit it shows
// raises none).
TEST_F(ScreenReader, ModulationAtFullSpeedRaisesFewEvents) {
  w.form().hscMod->setValue(100);
  ASSERT_TRUE(w.window.displayRefresh().isActive());
  int redraws = 0;
  QObject::connect(&w.window.displayRefresh(), &QTimer::timeout, [&redraws] { ++redraws; });
  heard.clear();
  QTest::qWait(1000);
  ASSERT_GT(redraws, 0);
  std::size_t raised = 0;
  for (const auto& event : heard.events()) raised += event.type == QAccessible::Focus ? 0 : 1;
  EXPECT_LE(raised, static_cast<std::size_t>(redraws));
  for (QObject* still : std::initializer_list<QObject*>{
           w.form().scrThousands, w.form().txtThousands, w.form().ctDial1, w.form().LCDDisplay1}) {
    for (const auto& event : heard.events()) {
      if (event.type == QAccessible::Focus) continue;  // the window's first control
      EXPECT_NE(event.object, still) << still->objectName().toStdString() << " event "
                                     << event.type;
    }
  }
}

TEST_F(ScreenReader, HearsEachStepOfADraggedKnob) {
  heard.clear();
  w.turn(w.form().ctDial2, 5);
  EXPECT_EQ(accessible(w.form().ctDial2)->valueInterface()->currentValue(), 55);
  EXPECT_EQ(text("ctDial2", QAccessible::Value), "55%");
  EXPECT_EQ(heard.count(w.form().ctDial2, QAccessible::ValueChanged), 5);
}

TEST_F(ScreenReader, HearsAWheelTurnedByKeyAndTheNewFrequencyEverywhere) {
  heard.clear();
  QTest::keyClick(w.form().scrThousands, Qt::Key_Up);
  EXPECT_EQ(accessible(w.form().scrThousands)->valueInterface()->currentValue(), 2);
  EXPECT_EQ(text("scrThousands", QAccessible::Value), "2");
  EXPECT_EQ(text("LCDDisplay1", QAccessible::Name), "2000 Hz");
  EXPECT_EQ(text("LCDDisplay2", QAccessible::Name), "0.5 ms");
  EXPECT_EQ(text("ctDial1", QAccessible::Value), "2000.0 Hz");
  EXPECT_EQ(text("txtSweep(0)", QAccessible::Value), "2000");
  for (QObject* changed : std::initializer_list<QObject*>{w.form().scrThousands, w.form().ctDial1}) {
    EXPECT_GE(heard.count(changed, QAccessible::ValueChanged), 1) << changed->objectName().toStdString();
  }
  for (QObject* changed : std::initializer_list<QObject*>{w.form().LCDDisplay1, w.form().LCDDisplay2}) {
    EXPECT_GE(heard.count(changed, QAccessible::NameChanged), 1) << changed->objectName().toStdString();
  }
}

TEST_F(ScreenReader, HearsALampClickedAndASwitchWorkedByKey) {
  heard.clear();
  test::WindowFixture::click(w.form().LED1, {6, 5});
  EXPECT_TRUE(of("LED1")->state().checked);
  EXPECT_EQ(heard.count(w.form().LED1, QAccessible::StateChanged), 1);

  w.form().bttnOnOff[1]->setFocus();
  QTest::keyClick(w.form().bttnOnOff[1], Qt::Key_Space);
  EXPECT_TRUE(of("bttnOnOff(1)")->state().checked);
  EXPECT_FALSE(of("bttnOnOff(0)")->state().checked);
  EXPECT_EQ(heard.count(w.form().bttnOnOff[0], QAccessible::StateChanged), 1);
}

TEST_F(ScreenReader, ItsActionsWorkTheWindow) {
  of("bttnSamples(0)")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w.state().sampleRate, 11025);
  EXPECT_TRUE(of("bttnSamples(0)")->state().checked);
  EXPECT_FALSE(of("bttnSamples(3)")->state().checked);

  of("ctDial2")->valueInterface()->setCurrentValue(80);
  EXPECT_EQ(w.state().level, 0.8f);
  EXPECT_EQ(text("ctDial2", QAccessible::Value), "80%");

  of("scrTens")->valueInterface()->setCurrentValue(3);
  EXPECT_EQ(w.state().frequency, 1030.0f);
  EXPECT_EQ(text("LCDDisplay1", QAccessible::Name), "1030 Hz");
}

TEST_F(ScreenReader, HearsNothingWhenARebuildChangesNothingItReads) {
  heard.clear();
  // The level knob's value entered again rebuilds the tone with the same frequency.
  const auto level = static_cast<std::int16_t>(std::lround(w.state().level * 100.0f));
  for (int i = 0; i < 10; ++i) w.window.route()(&Generator::levelChanged, level);
  for (QObject* control : std::initializer_list<QObject*>{
           w.form().ctDial1, w.form().LCDDisplay1, w.form().LCDDisplay2, w.form().picOsc}) {
    for (const auto& event : heard.events()) {
      EXPECT_FALSE(event.object == control && (event.type == QAccessible::ValueChanged ||
                                               event.type == QAccessible::NameChanged ||
                                               event.type == QAccessible::DescriptionChanged))
          << control->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace vexa::screen_reader_tests
