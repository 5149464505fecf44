#include "ui/FormLayout.h"

#include <array>

#include "controls/Twips.h"

namespace vexa {

namespace {

using K = ControlKind;
using L = Look;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// A switch of a group, stored on or off.
ControlRow switchRow(const char* name, int index, const char* frame, QRect twips,
                     const char* caption, bool on) {
  ControlRow row{name, index, K::Switch, frame, twips, L::Switch, caption};
  row.startsOn = on;
  return row;
}

// Four switches stacked in a frame, tops 240, 540, 840 and 1140; `on` is the one stored on.
#define SWITCH_STACK(name, frame, left, width, on, c0, c1, c2, c3)       \
  switchRow(name, 0, frame, {left, 240, width, 360}, c0, (on) == 0),     \
      switchRow(name, 1, frame, {left, 540, width, 360}, c1, (on) == 1), \
      switchRow(name, 2, frame, {left, 840, width, 360}, c2, (on) == 2), \
      switchRow(name, 3, frame, {left, 1140, width, 360}, c3, (on) == 3)

const ScrollRange kDigitWheel{0, 9, 0, 1, true};

const std::array kLayout = {
    // Pictures and header.
    ControlRow{"Image4", -1, K::Image, "", {240, 0, 11640, 645}, L::Plain, "", {}, {}, ":/window/banner.png"},
    ControlRow{"Image3", 0, K::Image, "", {0, 0, 255, 8775}, L::Plain, "", {}, {}, ":/window/strip.png"},
    ControlRow{"Image3", 1, K::Image, "", {11880, 0, 255, 8775}, L::Plain, "", {}, {}, ":/window/strip.png"},
    ControlRow{"lblhead", -1, K::Label, "", {660, 90, 1875, 540}, L::Credit, "Programmed by"},

    // Frames.
    ControlRow{"Frame6", -1, K::Frame, "", {300, 2640, 2205, 1605}, L::Frame, "Shape"},
    ControlRow{"Frame1", -1, K::Frame, "", {2520, 2640, 1515, 1605}, L::Frame, "Sample Rate"},
    ControlRow{"Frame2", -1, K::Frame, "", {4020, 2640, 1515, 1605}, L::Frame, "Buffer"},
    ControlRow{"Frame7", -1, K::Frame, "", {5550, 2640, 2115, 1605}, L::Frame, "Gain"},
    ControlRow{"Frame8", -1, K::Frame, "", {7680, 2640, 2175, 1605}, L::Frame},
    ControlRow{"Frame3", -1, K::Frame, "", {9870, 2640, 1935, 1605}, L::Frame},
    ControlRow{"fraMod", -1, K::Frame, "", {9870, 4260, 1935, 615}, L::ModFrame, "Amplitude Modulation"},
    ControlRow{"fraOsc", -1, K::Frame, "", {5550, 690, 6285, 1875}, L::ScopeFrame, "Oscilloscope"},
    ControlRow{"Frame4", -1, K::Frame, "", {330, 1860, 1605, 765}, L::Panel, "Digital Selector"},

    // Frequency.
    ControlRow{"ctDial1", -1, K::Dial, "", {720, 870, 555, 555}},
    ControlRow{"LCDDisplay1", -1, K::Lcd, "", {2490, 720, 2520, 795}},
    ControlRow{"LCDDisplay2", -1, K::Lcd, "", {2490, 1770, 2520, 795}},
    ControlRow{"Label4", 0, K::Label, "", {2010, 1080, 405, 435}, L::BigLegend, "Hz"},
    ControlRow{"Label4", 1, K::Label, "", {2010, 2190, 435, 435}, L::BigLegend, "ms"},

    // Sweep.
    ControlRow{"Label5", 0, K::Label, "", {330, 4320, 1095, 255}, L::Legend, "Start Freq."},
    ControlRow{"Label5", 1, K::Label, "", {330, 4650, 1095, 255}, L::Legend, "End Freq."},
    ControlRow{"Label5", 2, K::Label, "", {330, 4980, 1095, 255}, L::Legend, "Duration Sec."},
    ControlRow{"txtSweep", 0, K::TextBox, "", {1470, 4320, 1305, 285}, L::Plain, "100"},
    ControlRow{"txtSweep", 1, K::TextBox, "", {1470, 4620, 1305, 285}, L::Plain, "1000"},
    ControlRow{"txtSweep", 2, K::TextBox, "", {1470, 4950, 1305, 285}, L::Plain, "100"},
    ControlRow{"cmbSweep", -1, K::GraphicalButton, "", {2820, 4320, 1455, 945}, L::Plain, "Start Sweep", {}, {}, ":/buttons/start.png"},
    ControlRow{"cmbEndSweep", -1, K::GraphicalButton, "", {4290, 4320, 1455, 945}, L::Plain, "End Sweep", {}, {}, ":/buttons/stop.png"},
    // Why a sweep was refused; empty until then, cleared by the next input.
    ControlRow{"lblSweepMessage", -1, K::Label, "", {3060, 5310, 2700, 450}, L::Message},

    // On/off.
    ControlRow{"Image2", 1, K::Image, "", {330, 5430, 375, 285}, L::Plain, "", {}, {}, ":/lamp/unlit.png"},
    ControlRow{"Image2", 0, K::Image, "", {330, 5430, 390, 285}, L::Plain, "", {}, {}, ":/lamp/lit.png", false},
    switchRow("bttnOnOff", 0, "", {780, 5400, 1035, 360}, "OFF", true),
    switchRow("bttnOnOff", 1, "", {1920, 5400, 1065, 360}, "ON", false),
    ControlRow{"bttnProg", 5, K::GraphicalButton, "", {10710, 5100, 1095, 645}, L::Plain, "Exit", {}, {}, ":/buttons/exit.png"},

    // Timers.
    ControlRow{"TimerWob", -1, K::Timer, "", {}, L::Plain, "", {}, {}, "", true, {}, {false, 0}},
    ControlRow{"tmrMod", -1, K::Timer, "", {}, L::Plain, "", {}, {}, "", true, {}, {true, 0}},
    ControlRow{"tmrSweep", -1, K::Timer, "", {}, L::Plain, "", {}, {}, "", true, {}, {false, 100}},

    // Output selectors.
    SWITCH_STACK("bttnShape", "Frame6", 120, 1695, 0, "Sine", "Square", "Sawtooth", "Ramp"),
    SWITCH_STACK("bttnSamples", "Frame1", 150, 1215, 3, "11025", "22050", "24000", "48000"),
    SWITCH_STACK("bttnBuffer", "Frame2", 150, 1215, 2, "4096", "8192", "16384", "32768"),
    // Index 0 stores no caption and shows the switch's own default, "0 db".
    SWITCH_STACK("bttnDB", "Frame7", 810, 1215, 0, "", "-10 db", "-20 db", "-30db"),
    ControlRow{"ctDial2", -1, K::Dial, "Frame7", {150, 330, 555, 555}},
    ControlRow{"lblVol", -1, K::Label, "Frame7", {90, 1020, 585, 255}, L::Value, "", kRight},

    // Wobbulation.
    ControlRow{"LED1", -1, K::Led, "Frame8", {120, 60, 180, 165}},
    ControlRow{"Label2", 3, K::Label, "Frame8", {390, 0, 1185, 240}, L::Caption, " Wobbulation "},
    ControlRow{"hscrolPercent", -1, K::Dial, "Frame8", {120, 300, 555, 555}},
    ControlRow{"lblWob", -1, K::Label, "Frame8", {90, 960, 585, 255}, L::Value, "", kRight},
    ControlRow{"Label2", 1, K::Label, "Frame8", {870, 390, 525, 225}, L::Legend, "Low"},
    ControlRow{"lblFreq", 0, K::Label, "Frame8", {840, 660, 795, 255}, L::Value},
    ControlRow{"Label2", 2, K::Label, "Frame8", {870, 990, 525, 225}, L::Legend, "High"},
    ControlRow{"lblFreq", 1, K::Label, "Frame8", {870, 1260, 795, 255}, L::Value},
    ControlRow{"HScroll1", -1, K::VScrollBar, "Frame8", {1830, 210, 285, 1125}, L::Plain, "", {}, ScrollRange{100, 5000, 100, 10}},
    ControlRow{"Command2", -1, K::GraphicalButton, "Frame8", {1830, 1320, 285, 255}, L::Plain, "", {}, {}, "", true, QColor(192, 255, 192)},

    // Chop.
    ControlRow{"chkChop", -1, K::Led, "Frame3", {150, 60, 180, 165}},
    ControlRow{"Label2", 6, K::Label, "Frame3", {465, 0, 555, 240}, L::Caption, " Chop ", kCentre},
    ControlRow{"hscrChop", -1, K::Dial, "Frame3", {120, 330, 555, 555}},
    ControlRow{"HScroll2", -1, K::Dial, "Frame3", {840, 330, 555, 555}},
    ControlRow{"lblChop", -1, K::Label, "Frame3", {90, 1020, 585, 255}, L::Value, "", kRight},
    ControlRow{"lblChopFrequency", -1, K::Label, "Frame3", {840, 1020, 585, 255}, L::Value, "", kRight},
    ControlRow{"Label2", 4, K::Label, "Frame3", {210, 1260, 465, 345}, L::Small, "Mark Space"},
    ControlRow{"Label3", 1, K::Label, "Frame3", {960, 1260, 555, 375}, L::Small, "Pulses Second"},

    // Amplitude modulation.
    ControlRow{"hscMod", -1, K::HScrollBar, "fraMod", {450, 270, 1395, 255}, L::Plain, "", {}, ScrollRange{0, 100, 0, 10}},
    ControlRow{"lblAmpMod", -1, K::Label, "fraMod", {60, 300, 435, 255}, L::Value},

    // Oscilloscope.
    ControlRow{"picOsc", -1, K::PictureBox, "fraOsc", {120, 240, 6015, 1215}},
    ControlRow{"lblGraph", -1, K::Label, "fraOsc", {120, 1440, 5895, 255}, L::ScopeScale, "", kCentre},
    ControlRow{"lin1", -1, K::Line, "fraOsc", {120, 1440, 15, 360}, L::Plain, "", {}, {}, "", true, QColor(255, 0, 0)},
    ControlRow{"lin2", -1, K::Line, "fraOsc", {6090, 1440, 15, 360}, L::Plain, "", {}, {}, "", true, QColor(255, 0, 0)},
    ControlRow{"linGraph", -1, K::Line, "fraOsc", {120, 1680, 5970, 15}, L::Plain, "", {}, {}, "", true, QColor(0, 0, 255)},

    // Digital selector: the wheels first, so each digit box sits on its wheel between the
    // wheel's arrows.
    ControlRow{"scrThousands", -1, K::VScrollBar, "Frame4", {30, 60, 285, 585}, L::Plain, "", {}, kDigitWheel},
    ControlRow{"scrHundreds", -1, K::VScrollBar, "Frame4", {300, 60, 285, 585}, L::Plain, "", {}, kDigitWheel},
    ControlRow{"scrTens", -1, K::VScrollBar, "Frame4", {570, 60, 285, 585}, L::Plain, "", {}, kDigitWheel},
    ControlRow{"scrUnits", -1, K::VScrollBar, "Frame4", {840, 60, 285, 585}, L::Plain, "", {}, kDigitWheel},
    ControlRow{"scrDecimal", -1, K::VScrollBar, "Frame4", {1200, 60, 300, 585}, L::Plain, "", {}, kDigitWheel},
    ControlRow{"txtThousands", -1, K::TextBox, "Frame4", {30, 180, 250, 360}, L::Digit, "", kCentre},
    ControlRow{"txtHundreds", -1, K::TextBox, "Frame4", {300, 180, 250, 360}, L::Digit, "", kCentre},
    ControlRow{"txtTens", -1, K::TextBox, "Frame4", {570, 180, 250, 360}, L::Digit, "", kCentre},
    ControlRow{"txtUnits", -1, K::TextBox, "Frame4", {840, 180, 250, 360}, L::Digit, "", kCentre},
    ControlRow{"txtDecimal", -1, K::TextBox, "Frame4", {1200, 180, 250, 360}, L::Digit, "", kCentre},
    ControlRow{"Label1", -1, K::Label, "Frame4", {1140, 270, 45, 255}, L::Point, "."},
    ControlRow{"VScroll4", -1, K::VScrollBar, "Frame4", {390, 60, 255, 30}, L::Plain, "", {}, ScrollRange{0, 32767, 0, 1}},
};

#undef SWITCH_STACK

}  // namespace

const ControlTip kTips[] = {
    {"ctDial1", -1, "Frequency: a curved scale from 1 to 2205.9 Hz"},
    {"scrThousands", -1, "Frequency: thousands of hertz"},
    {"scrHundreds", -1, "Frequency: hundreds of hertz"},
    {"scrTens", -1, "Frequency: tens of hertz"},
    {"scrUnits", -1, "Frequency: hertz"},
    {"scrDecimal", -1, "Frequency: tenths of a hertz"},
    {"bttnShape", -1, "Waveform shape"},
    {"bttnSamples", -1, "Sample rate, samples per second"},
    {"bttnBuffer", -1, "Buffer length, bytes"},
    {"bttnDB", -1, "Attenuation"},
    {"ctDial2", -1, "Output level"},
    {"bttnOnOff", -1, "Sound on or off"},
    {"LED1", -1, "Wobbulation on or off"},
    {"hscrolPercent", -1, "Wobble depth"},
    {"HScroll1", -1, "Playback rate"},
    {"Command2", -1, "Restore the buffer's own rate"},
    {"chkChop", -1, "Chop on or off"},
    {"hscrChop", -1, "Chop mark share"},
    {"HScroll2", -1, "Chop pulses per second"},
    {"hscMod", -1, "Amplitude modulation speed (0 is off)"},
    {"txtSweep", 0, "Sweep start frequency, Hz"},
    {"txtSweep", 1, "Sweep end frequency, Hz"},
    {"txtSweep", 2, "Sweep duration, seconds"},
    {"cmbSweep", -1, "Sweep from the start to the end frequency"},
    {"cmbEndSweep", -1, "End the sweep: back to 1000 Hz, sound off"},
    {"bttnProg", -1, "Exit"},
};

const char* const kTabOrder[] = {
    "ctDial1", "scrThousands", "scrHundreds", "scrTens", "scrUnits", "scrDecimal",
    "bttnShape(0)", "bttnShape(1)", "bttnShape(2)", "bttnShape(3)",
    "bttnSamples(0)", "bttnSamples(1)", "bttnSamples(2)", "bttnSamples(3)",
    "bttnBuffer(0)", "bttnBuffer(1)", "bttnBuffer(2)", "bttnBuffer(3)",
    "ctDial2", "bttnDB(0)", "bttnDB(1)", "bttnDB(2)", "bttnDB(3)",
    "LED1", "hscrolPercent", "HScroll1", "Command2",
    "chkChop", "hscrChop", "HScroll2", "hscMod",
    "txtSweep(0)", "txtSweep(1)", "txtSweep(2)", "cmbSweep", "cmbEndSweep",
    "bttnOnOff(0)", "bttnOnOff(1)", "bttnProg(5)",
};

std::span<const ControlRow> formLayout() { return kLayout; }

std::span<const ControlTip> controlTips() { return kTips; }

std::span<const char* const> tabOrder() { return kTabOrder; }

QRect toPixels(const QRect& twips) {
  return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
          twipsToPixels(twips.height())};
}

}  // namespace vexa
