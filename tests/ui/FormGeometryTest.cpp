// Every control of the window at its place and size in pixels, in its frame, with its caption.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "controls/kySwitch.h"
#include "ui/GeneratorWindow.h"

namespace vexa {
namespace {

struct Placed {
  const char* name;
  const char* parent;  // "" for the window
  int x, y, w, h;      // pixels; w = -1 where the control sizes itself to its text
  const char* caption;
};

QString captionOf(QWidget* w) {
  if (auto* s = qobject_cast<kySwitch*>(w)) return s->Caption();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

class FormGeometry : public ::testing::TestWithParam<Placed> {
 protected:
  static void SetUpTestSuite() { window_ = new GeneratorWindow; }
  static void TearDownTestSuite() { delete window_; }
  static GeneratorWindow* window_;
};
GeneratorWindow* FormGeometry::window_ = nullptr;

TEST_P(FormGeometry, PlaceSizeFrameAndCaption) {
  const Placed& p = GetParam();
  auto* widget = window_->findChild<QWidget*>(p.name);
  ASSERT_NE(widget, nullptr) << p.name;
  const QWidget* parent = widget->parentWidget();
  EXPECT_EQ(parent == window_ ? QString() : parent->objectName(), QString(p.parent));
  EXPECT_EQ(widget->pos(), QPoint(p.x, p.y));
  // Braces: GoogleTest's assertions expand to an if/else of their own.
  if (p.w >= 0) {
    EXPECT_EQ(widget->size(), QSize(p.w, p.h));
  }
  if (p.caption != nullptr) {
    EXPECT_EQ(captionOf(widget), QString(p.caption));
  }
}

// Captions are checked before start-up fills the read-outs (nullptr: no caption to check).
INSTANTIATE_TEST_SUITE_P(
    Window, FormGeometry,
    ::testing::Values(
        Placed{"Image4", "", 16, 0, 776, 43, nullptr}, Placed{"Image3(0)", "", 0, 0, 17, 585, nullptr},
        Placed{"Image3(1)", "", 792, 0, 17, 585, nullptr},
        Placed{"lblhead", "", 44, 6, 125, 36, nullptr},
        Placed{"Frame6", "", 20, 176, 147, 107, "Shape"},
        Placed{"Frame1", "", 168, 176, 101, 107, "Sample Rate"},
        Placed{"Frame2", "", 268, 176, 101, 107, "Buffer"},
        Placed{"Frame7", "", 370, 176, 141, 107, "Gain"},
        Placed{"Frame8", "", 512, 176, 145, 107, ""}, Placed{"Frame3", "", 658, 176, 129, 107, ""},
        Placed{"fraMod", "", 658, 284, 129, 41, "Amplitude Modulation"},
        Placed{"fraOsc", "", 370, 46, 419, 125, "Oscilloscope"},
        Placed{"Frame4", "", 22, 124, 107, 51, nullptr},
        Placed{"ctDial1", "", 48, 58, 37, 37, nullptr},
        Placed{"LCDDisplay1", "", 166, 48, 168, 53, nullptr},
        Placed{"LCDDisplay2", "", 166, 118, 168, 53, nullptr},
        Placed{"Label4(0)", "", 134, 72, 27, 29, "Hz"}, Placed{"Label4(1)", "", 134, 146, 29, 29, "ms"},
        Placed{"Label5(0)", "", 22, 288, 73, 17, "Start Freq."},
        Placed{"Label5(1)", "", 22, 310, 73, 17, "End Freq."},
        Placed{"Label5(2)", "", 22, 332, 73, 17, "Duration Sec."},
        Placed{"txtSweep(0)", "", 98, 288, 87, 19, nullptr},
        Placed{"txtSweep(1)", "", 98, 308, 87, 19, "1000"},
        Placed{"txtSweep(2)", "", 98, 330, 87, 19, "100"},
        Placed{"cmbSweep", "", 188, 288, 97, 63, "Start Sweep"},
        Placed{"cmbEndSweep", "", 286, 288, 97, 63, "End Sweep"},
        Placed{"Image2(1)", "", 22, 362, 25, 19, nullptr}, Placed{"Image2(0)", "", 22, 362, 26, 19, nullptr},
        Placed{"bttnOnOff(0)", "", 52, 360, 69, 24, "OFF"},
        Placed{"bttnOnOff(1)", "", 128, 360, 71, 24, "ON"},
        Placed{"bttnProg(5)", "", 714, 340, 73, 43, "Exit"},
        Placed{"bttnShape(0)", "Frame6", 8, 16, 113, 24, "Sine"},
        Placed{"bttnShape(1)", "Frame6", 8, 36, 113, 24, "Square"},
        Placed{"bttnShape(2)", "Frame6", 8, 56, 113, 24, "Sawtooth"},
        Placed{"bttnShape(3)", "Frame6", 8, 76, 113, 24, "Ramp"},
        Placed{"bttnSamples(0)", "Frame1", 10, 16, 81, 24, "11025"},
        Placed{"bttnSamples(1)", "Frame1", 10, 36, 81, 24, "22050"},
        Placed{"bttnSamples(2)", "Frame1", 10, 56, 81, 24, "24000"},
        Placed{"bttnSamples(3)", "Frame1", 10, 76, 81, 24, "48000"},
        Placed{"bttnBuffer(0)", "Frame2", 10, 16, 81, 24, "4096"},
        Placed{"bttnBuffer(1)", "Frame2", 10, 36, 81, 24, "8192"},
        Placed{"bttnBuffer(2)", "Frame2", 10, 56, 81, 24, "16384"},
        Placed{"bttnBuffer(3)", "Frame2", 10, 76, 81, 24, "32768"},
        Placed{"bttnDB(0)", "Frame7", 54, 16, 81, 24, "0 db"},
        Placed{"bttnDB(1)", "Frame7", 54, 36, 81, 24, "-10 db"},
        Placed{"bttnDB(2)", "Frame7", 54, 56, 81, 24, "-20 db"},
        Placed{"bttnDB(3)", "Frame7", 54, 76, 81, 24, "-30db"},
        Placed{"ctDial2", "Frame7", 10, 22, 37, 37, nullptr},
        Placed{"lblVol", "Frame7", 6, 68, 39, 17, nullptr},
        Placed{"LED1", "Frame8", 8, 4, 12, 11, nullptr},
        Placed{"Label2(3)", "Frame8", 26, 0, -1, -1, " Wobbulation "},
        Placed{"hscrolPercent", "Frame8", 8, 20, 37, 37, nullptr},
        Placed{"lblWob", "Frame8", 6, 64, 39, 17, nullptr},
        Placed{"Label2(1)", "Frame8", 58, 26, 35, 15, "Low"},
        Placed{"lblFreq(0)", "Frame8", 56, 44, 53, 17, nullptr},
        Placed{"Label2(2)", "Frame8", 58, 66, 35, 15, "High"},
        Placed{"lblFreq(1)", "Frame8", 58, 84, 53, 17, nullptr},
        Placed{"HScroll1", "Frame8", 122, 14, 19, 75, nullptr},
        Placed{"Command2", "Frame8", 122, 88, 19, 17, ""},
        Placed{"chkChop", "Frame3", 10, 4, 12, 11, nullptr},
        Placed{"Label2(6)", "Frame3", 31, 0, -1, -1, " Chop "},
        Placed{"hscrChop", "Frame3", 8, 22, 37, 37, nullptr},
        Placed{"HScroll2", "Frame3", 56, 22, 37, 37, nullptr},
        Placed{"lblChop", "Frame3", 6, 68, 39, 17, nullptr},
        Placed{"lblChopFrequency", "Frame3", 56, 68, 39, 17, nullptr},
        Placed{"Label2(4)", "Frame3", 14, 84, 31, 23, "Mark Space"},
        Placed{"Label3(1)", "Frame3", 64, 84, 37, 25, "Pulses Second"},
        Placed{"hscMod", "fraMod", 30, 18, 93, 17, nullptr},
        Placed{"lblAmpMod", "fraMod", 4, 20, 29, 17, ""},
        Placed{"picOsc", "fraOsc", 8, 16, 401, 81, nullptr},
        Placed{"lblGraph", "fraOsc", 8, 96, 393, 17, nullptr},
        Placed{"lin1", "fraOsc", 8, 96, 1, 24, nullptr},
        Placed{"lin2", "fraOsc", 406, 96, 1, 24, nullptr},
        Placed{"linGraph", "fraOsc", 8, 112, 398, 1, nullptr},
        Placed{"txtThousands", "Frame4", 2, 12, 17, 24, nullptr},
        Placed{"txtHundreds", "Frame4", 20, 12, 17, 24, nullptr},
        Placed{"txtTens", "Frame4", 38, 12, 17, 24, nullptr},
        Placed{"txtUnits", "Frame4", 56, 12, 17, 24, nullptr},
        Placed{"txtDecimal", "Frame4", 80, 12, 17, 24, nullptr},
        Placed{"scrThousands", "Frame4", 2, 4, 19, 39, nullptr},
        Placed{"scrHundreds", "Frame4", 20, 4, 19, 39, nullptr},
        Placed{"scrTens", "Frame4", 38, 4, 19, 39, nullptr},
        Placed{"scrUnits", "Frame4", 56, 4, 19, 39, nullptr},
        Placed{"scrDecimal", "Frame4", 80, 4, 20, 39, nullptr},
        Placed{"Label1", "Frame4", 76, 18, 3, 17, "."},
        Placed{"VScroll4", "Frame4", 26, 4, 17, 2, nullptr}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (c == '(' || c == ')') c = '_';
      }
      return name;
    });

TEST(Window, FixedToolWindowWithItsCaptionAndName) {
  GeneratorWindow window;
  EXPECT_EQ(window.objectName(), "hscrolPercent");
  EXPECT_EQ(window.windowTitle(), "Vexa Generator 1.0");
  EXPECT_EQ(window.size(), QSize(808, 386));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::Tool));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(Window, RangesAndTimersAsBuilt) {
  GeneratorWindow window;
  const Form& f = window.form();
  EXPECT_EQ(f.hscMod->minimum(), 0);
  EXPECT_EQ(f.hscMod->maximum(), 100);
  EXPECT_EQ(f.hscMod->pageStep(), 10);
  EXPECT_EQ(f.HScroll1->pageStep(), 10);
  for (QScrollBar* wheel : {f.scrThousands, f.scrHundreds, f.scrTens, f.scrUnits, f.scrDecimal}) {
    // 9 at the top, 0 at the bottom: a wheel holds minus its digit.
    EXPECT_EQ(wheel->minimum(), -9);
    EXPECT_EQ(wheel->maximum(), 0);
  }
  EXPECT_FALSE(f.TimerWob->isActive());
  EXPECT_FALSE(f.tmrMod->isActive()) << "enabled but without an interval: no ticks";
  EXPECT_FALSE(f.tmrSweep->isActive());
  EXPECT_EQ(f.tmrSweep->interval(), 100);
  EXPECT_TRUE(f.Image2[1]->isVisibleTo(&window));
  EXPECT_FALSE(f.Image2[0]->isVisibleTo(&window));
}

}  // namespace
}  // namespace vexa
