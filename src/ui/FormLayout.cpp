/*
 * Describes the window's controls as a table and turns it into what Form::build works from: one
 * row per control, the Tab order and pixel rectangles. A row carries plain function pointers, made
 * from bindTo and widgetOf, that store the built control in the Form or fetch the control a label
 * belongs to. formLayout writes out the stacked switch groups, while tabOrder reads the table
 * unexpanded, and both number the elements from 0 so that their names agree. A container's row
 * must stand before the rows inside it, because Form::build looks it up among the controls already
 * built.
 */
#include "ui/FormLayout.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "controls/Twips.h"
#include "effects/Chop.h"
#include "ui/Form.h"

namespace vexa {

namespace {

using K = ControlKind;
using L = Look;

// setAlignment replaces the horizontal and the vertical part together, so vertical centring is
// spelled out. With AlignRight alone a label would lose the centring it has by default.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// AlignCenter already covers both directions, so no vertical flag is added here as it is for
// kRight.
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// Tells bindTo and widgetOf at compile time whether a Form member is a control array or a single
// pointer. This general case answers no; it also catches a const std::array, so the callers strip
// const first where they have it.
template <typename T>
struct IsArray : std::false_type {};
// Matches a std::array of whatever element type and length, so a new control array in Form needs
// no entry here.
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Turns the QObject that Form::build hands over into the type its Form member holds. The test is
// made at run time because a row's kind and its member are separate entries in the table, and the
// compiler can't see that they disagree.
template <typename Control>
Control& checked(QObject& control) {
  // qobject_cast goes by the class's meta-object and accepts subclasses, so the wheel built for
  // scrThousands fits a QScrollBar member. It gives null, not an exception, for an unrelated
  // class, hence the test that follows.
  auto* typed = qobject_cast<Control*>(&control);
  if (typed == nullptr) {
    // The message can name the control because Form::build sets the object name before it calls
    // the row's member function. In the other order the name would be blank.
    throw std::logic_error("control " + control.objectName().toStdString() +
                           " is not of its Form member's type");
  }
  return *typed;
}

// Stores a built control in the Form member `Member`, checking its type.
template <auto Member>
void bindTo(Form& form, QObject& control, int index) {
  // A reference, so that the assignment below writes into the caller's Form and not into a copy.
  // Member is a template argument rather than a parameter: each use becomes a separate function of
  // the same signature, which a table row can hold as a plain pointer.
  auto& field = form.*Member;
  using Field = std::remove_reference_t<decltype(field)>;
  // The choice has to be made at compile time: the branch not taken is discarded, and would not
  // compile for the other sort of member, since a pointer has no at() and an array can't be
  // assigned a single control.
  if constexpr (IsArray<Field>::value) {
    // at() checks the index, so a row that doesn't fit its array fails at once instead of writing
    // past it. Index 4 for the four elements of bttnShape throws std::out_of_range, and so does
    // -1, the index of a control outside an array, because the cast turns it into a huge unsigned
    // number.
    field.at(static_cast<std::size_t>(index)) =
        &checked<std::remove_pointer_t<typename Field::value_type>>(control);
  } else {
    // The index is ignored for a single pointer, which is how bttnProg5 can be bound from a row
    // with index 5. Two rows bound to the same single member would leave it pointing to the later
    // one.
    field = &checked<std::remove_pointer_t<Field>>(control);
  }
}

// The control in the Form member `Member` (its element `Index` for an array).
template <auto Member, std::size_t Index = 0>
QWidget* widgetOf(const Form& form) {
  // The pointer is read when the function is called, so it is null until the target's own row has
  // been bound. Label5(0) stands before txtSweep(0) in the table, for example, which is why
  // Form::build calls these functions in a second pass, after every control exists.
  const auto& field = form.*Member;
  // Both the reference and the const must come off here. The Form is const, so the member's type
  // is a const array, and IsArray would answer no for that and send an array into the
  // single-pointer branch.
  if constexpr (IsArray<std::remove_cvref_t<decltype(field)>>::value) {
    // Index is fixed in the table entry and isn't compared with the array's length by the
    // compiler; one that is too large throws std::out_of_range when the label is attached.
    return field.at(Index);
  } else {
    // The control pointer converts to QWidget*, which needs the full class definitions from
    // Form.h. A const Form makes only the pointer const, not the widget, so the caller can still
    // set a buddy on it.
    return field;
  }
}

// Digits 0 to 9, starting at 0, with a large step of 1 so that paging also moves by one digit. The
// last entry puts the highest digit at the top, and makeScrollBar then negates the values: the bar
// runs from -9 to 0, and digit 7 is held as -7. Code that reads such a wheel directly must turn
// the sign back.
const ScrollRange kDigitWheel{0, 9, 0, 1, true};

// The switches of a group stand one below the other, 300 twips apart.
constexpr int kSwitchPitch = 300;

// What the knobs' and the rate bar's positions stand for (the frequency knob's, the window
// gives).
double levelAt(int position) {
  // The position is already the percentage, so 50 gives 50.0. The function exists because a row
  // with no quantity skips setQuantity altogether.
  return position;
}
double depthAt(int position) {
  // The knob counts in hundredths of a per cent: position 250 gives 2.5. The divisor has to be a
  // floating-point number, as an integer division would give 2 and lose the fraction.
  return position / 100.0;
}
double markShareAt(int position) {
  // The share is worked out by the chop effect's own function, so what is announced follows the
  // effect if its scale changes. The position is narrowed to 16 bits and keeps its value only from
  // -32768 to 32767, which the knob's range must stay within.
  return chopSharePercent(static_cast<std::int16_t>(position));
}
double pulseRateAt(int position) {
  // Taken from the chop effect in the same way as the mark share, and with the same 16-bit limit
  // on the position.
  return chopPulseRate(static_cast<std::int16_t>(position));
}
// The rate bar stands at tenths of the rate.
double rateAt(int position) {
  // HScroll1 runs from 100 to 5000, so this gives 1000 to 50000 samples per second, and one single
  // step of the bar is 10 samples per second.
  return position * 10.0;
}

// Within a container the rows are in creation order: a later control is drawn over an earlier
// one and comes after it in what assistive technology walks. Tab follows the rows across
// containers, so each frame's controls stand where Tab reaches them.
const std::array kLayout = {
    // Pictures and header.
    // The title banner.
    ControlRow{.name = "Image4",
               .kind = K::Image,
               .twips = {240, 0, 11640, 645},
               .picture = ":/window/banner.png",
               .hidden = true},
    // The side strips, left and right.
    ControlRow{.name = "Image3",
               .index = 0,
               .kind = K::Image,
               .twips = {0, 0, 255, 8775},
               .picture = ":/window/strip.png",
               .hidden = true},
    ControlRow{.name = "Image3",
               .index = 1,
               .kind = K::Image,
               .twips = {11880, 0, 255, 8775},
               .picture = ":/window/strip.png",
               .hidden = true},
    // The credit, lying over the banner.
    ControlRow{.name = "lblhead",
               .kind = K::Label,
               .twips = {660, 90, 1875, 540},
               .look = L::Credit,
               .caption = "Programmed by",
               .member = bindTo<&Form::lblhead>},

    // Frames. A frame that holds one switch group is named by what the group sets: a screen
    // reader says it once, as the focus enters the group, and not at each switch.
    ControlRow{.name = "Frame6",
               .kind = K::Frame,
               .twips = {300, 2640, 2205, 1605},
               .look = L::Frame,
               .caption = "Shape",
               .accessibleName = "Waveform shape"},
    ControlRow{.name = "Frame1",
               .kind = K::Frame,
               .twips = {2520, 2640, 1515, 1605},
               .look = L::Frame,
               .caption = "Sample Rate",
               .accessibleName = "Sample rate, samples per second"},
    ControlRow{.name = "Frame2",
               .kind = K::Frame,
               .twips = {4020, 2640, 1515, 1605},
               .look = L::Frame,
               .caption = "Buffer",
               .accessibleName = "Buffer length, bytes"},
    ControlRow{.name = "Frame7",
               .kind = K::Frame,
               .twips = {5550, 2640, 2115, 1605},
               .look = L::Frame,
               .caption = "Gain"},
    // Wobbulation; it shows no caption of its own, Label2(3) is its caption.
    ControlRow{.name = "Frame8",
               .kind = K::Frame,
               .twips = {7680, 2640, 2175, 1605},
               .look = L::Frame,
               .accessibleName = "Wobbulation"},
    // Chop; it shows no caption of its own, Label2(6) is its caption.
    ControlRow{.name = "Frame3",
               .kind = K::Frame,
               .twips = {9870, 2640, 1935, 1605},
               .look = L::Frame,
               .accessibleName = "Chop"},
    ControlRow{.name = "fraMod",
               .kind = K::Frame,
               .twips = {9870, 4260, 1935, 615},
               .look = L::ModFrame,
               .caption = "Amplitude Modulation"},
    ControlRow{.name = "fraOsc",
               .kind = K::Frame,
               .twips = {5550, 690, 6285, 1875},
               .look = L::ScopeFrame,
               .caption = "Oscilloscope"},
    // The digital selector: a borderless panel, its caption never shown.
    ControlRow{.name = "Frame4",
               .kind = K::Frame,
               .twips = {330, 1860, 1605, 765},
               .look = L::Panel,
               .caption = "Digital Selector",
               .accessibleName = "Digital Selector"},

    // Frequency.
    // The frequency knob.
    ControlRow{.name = "ctDial1",
               .kind = K::Dial,
               .twips = {720, 870, 555, 555},
               .tip = "Frequency: a curved scale from 1 to 2205.9 Hz",
               .accessibleName = "Frequency",
               .tabStop = true,
               .description = "hertz",
               .member = bindTo<&Form::ctDial1>},
    ControlRow{.name = "LCDDisplay1",
               .kind = K::Lcd,
               .twips = {2490, 720, 2520, 795},
               .unit = "Hz",
               .description = "Frequency",
               .member = bindTo<&Form::LCDDisplay1>},
    ControlRow{.name = "LCDDisplay2",
               .kind = K::Lcd,
               .twips = {2490, 1770, 2520, 795},
               .unit = "ms",
               .description = "Period",
               .member = bindTo<&Form::LCDDisplay2>},
    ControlRow{.name = "Label4",
               .index = 0,
               .kind = K::Label,
               .twips = {2010, 1080, 405, 435},
               .look = L::BigLegend,
               .caption = "Hz",
               .labels = widgetOf<&Form::LCDDisplay1>},
    ControlRow{.name = "Label4",
               .index = 1,
               .kind = K::Label,
               .twips = {2010, 2190, 435, 435},
               .look = L::BigLegend,
               .caption = "ms",
               .labels = widgetOf<&Form::LCDDisplay2>},

    // Digital selector: the wheels first, so each digit box sits on its wheel between the
    // wheel's arrows.
    ControlRow{.name = "scrThousands",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {30, 60, 285, 585},
               .range = kDigitWheel,
               .tip = "Frequency: thousands of hertz",
               .accessibleName = "Thousands",
               .tabStop = true,
               .member = bindTo<&Form::scrThousands>},
    ControlRow{.name = "scrHundreds",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {300, 60, 285, 585},
               .range = kDigitWheel,
               .tip = "Frequency: hundreds of hertz",
               .accessibleName = "Hundreds",
               .tabStop = true,
               .member = bindTo<&Form::scrHundreds>},
    ControlRow{.name = "scrTens",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {570, 60, 285, 585},
               .range = kDigitWheel,
               .tip = "Frequency: tens of hertz",
               .accessibleName = "Tens",
               .tabStop = true,
               .member = bindTo<&Form::scrTens>},
    ControlRow{.name = "scrUnits",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {840, 60, 285, 585},
               .range = kDigitWheel,
               .tip = "Frequency: hertz",
               .accessibleName = "Units",
               .tabStop = true,
               .member = bindTo<&Form::scrUnits>},
    ControlRow{.name = "scrDecimal",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {1200, 60, 300, 585},
               .range = kDigitWheel,
               .tip = "Frequency: tenths of a hertz",
               .accessibleName = "Tenths",
               .tabStop = true,
               .member = bindTo<&Form::scrDecimal>},
    // The digit boxes: each shows its wheel's digit and takes no input.
    ControlRow{.name = "txtThousands",
               .kind = K::TextBox,
               .container = "Frame4",
               .twips = {30, 180, 250, 360},
               .look = L::Digit,
               .alignment = kCentre,
               .member = bindTo<&Form::txtThousands>,
               .hidden = true},
    ControlRow{.name = "txtHundreds",
               .kind = K::TextBox,
               .container = "Frame4",
               .twips = {300, 180, 250, 360},
               .look = L::Digit,
               .alignment = kCentre,
               .member = bindTo<&Form::txtHundreds>,
               .hidden = true},
    ControlRow{.name = "txtTens",
               .kind = K::TextBox,
               .container = "Frame4",
               .twips = {570, 180, 250, 360},
               .look = L::Digit,
               .alignment = kCentre,
               .member = bindTo<&Form::txtTens>,
               .hidden = true},
    ControlRow{.name = "txtUnits",
               .kind = K::TextBox,
               .container = "Frame4",
               .twips = {840, 180, 250, 360},
               .look = L::Digit,
               .alignment = kCentre,
               .member = bindTo<&Form::txtUnits>,
               .hidden = true},
    ControlRow{.name = "txtDecimal",
               .kind = K::TextBox,
               .container = "Frame4",
               .twips = {1200, 180, 250, 360},
               .look = L::Digit,
               .alignment = kCentre,
               .member = bindTo<&Form::txtDecimal>,
               .hidden = true},
    // The decimal point.
    ControlRow{.name = "Label1",
               .kind = K::Label,
               .container = "Frame4",
               .twips = {1140, 270, 45, 255},
               .look = L::Point,
               .caption = ".",
               .hidden = true},
    // A sliver of a scroll bar that does nothing.
    ControlRow{.name = "VScroll4",
               .kind = K::VScrollBar,
               .container = "Frame4",
               .twips = {390, 60, 255, 30},
               .range = ScrollRange{0, 32767, 0, 1},
               .hidden = true},

    // Output selectors: each switch group is one control array, its switches stacked in its
    // frame; Tab stops at the group once, at the switch that is on.
    ControlRow{.name = "bttnShape",
               .kind = K::Switch,
               .container = "Frame6",
               .twips = {120, 240, 1695, 360},
               .look = L::Switch,
               .stack = {.captions = {"Sine", "Square", "Sawtooth", "Ramp"},
                         .pitch = kSwitchPitch,
                         .on = 0},
               .tip = "Waveform shape",
               .tabStop = true,
               .member = bindTo<&Form::bttnShape>},
    ControlRow{.name = "bttnSamples",
               .kind = K::Switch,
               .container = "Frame1",
               .twips = {150, 240, 1215, 360},
               .look = L::Switch,
               .stack = {.captions = {"11025", "22050", "24000", "48000"},
                         .pitch = kSwitchPitch,
                         .on = 3},
               .tip = "Sample rate, samples per second",
               .tabStop = true,
               .member = bindTo<&Form::bttnSamples>},
    ControlRow{.name = "bttnBuffer",
               .kind = K::Switch,
               .container = "Frame2",
               .twips = {150, 240, 1215, 360},
               .look = L::Switch,
               .stack = {.captions = {"4096", "8192", "16384", "32768"},
                         .pitch = kSwitchPitch,
                         .on = 2},
               .tip = "Buffer length, bytes",
               .tabStop = true,
               .member = bindTo<&Form::bttnBuffer>},
    // Attenuation. Element 0 stores no caption and shows the switch's own default, "0 db".
    ControlRow{.name = "bttnDB",
               .kind = K::Switch,
               .container = "Frame7",
               .twips = {810, 240, 1215, 360},
               .look = L::Switch,
               .stack = {.captions = {"", "-10 db", "-20 db", "-30db"},
                         .pitch = kSwitchPitch,
                         .on = 0},
               .tip = "Attenuation",
               .tabStop = true,
               .member = bindTo<&Form::bttnDB>},
    // The level knob: made after the attenuation switches, Tab reaches it before them.
    ControlRow{.name = "ctDial2",
               .kind = K::Dial,
               .container = "Frame7",
               .twips = {150, 330, 555, 555},
               .tip = "Output level",
               .accessibleName = "Level",
               .tabStop = true,
               .tabAfter = "bttnBuffer(3)",
               .description = "per cent of full scale",
               .quantity = levelAt,
               .member = bindTo<&Form::ctDial2>},
    ControlRow{.name = "lblVol",
               .kind = K::Label,
               .container = "Frame7",
               .twips = {90, 1020, 585, 255},
               .look = L::Value,
               .alignment = kRight,
               .labels = widgetOf<&Form::ctDial2>,
               .readsOut = true,
               .member = bindTo<&Form::lblVol>},

    // Wobbulation.
    // A lamp that is the wobbulation switch.
    ControlRow{.name = "LED1",
               .kind = K::Led,
               .container = "Frame8",
               .twips = {120, 60, 180, 165},
               .tip = "Wobbulation on or off",
               .accessibleName = "Wobbulation",
               .tabStop = true,
               .member = bindTo<&Form::LED1>},
    // The frame's caption, masking its border.
    ControlRow{.name = "Label2",
               .index = 3,
               .kind = K::Label,
               .container = "Frame8",
               .twips = {390, 0, 1185, 240},
               .look = L::Caption,
               .caption = " Wobbulation ",
               .labels = widgetOf<&Form::LED1>},
    // The wobble depth knob (named as the window is).
    ControlRow{.name = "hscrolPercent",
               .kind = K::Dial,
               .container = "Frame8",
               .twips = {120, 300, 555, 555},
               .tip = "Wobble depth",
               .accessibleName = "Wobble depth",
               .tabStop = true,
               .description = "per cent of the rate, either way",
               .quantity = depthAt,
               .member = bindTo<&Form::hscrolPercent>},
    ControlRow{.name = "lblWob",
               .kind = K::Label,
               .container = "Frame8",
               .twips = {90, 960, 585, 255},
               .look = L::Value,
               .alignment = kRight,
               .labels = widgetOf<&Form::hscrolPercent>,
               .readsOut = true,
               .member = bindTo<&Form::lblWob>},
    ControlRow{.name = "Label2",
               .index = 1,
               .kind = K::Label,
               .container = "Frame8",
               .twips = {870, 390, 525, 225},
               .look = L::Legend,
               .caption = "Low"},
    ControlRow{.name = "lblFreq",
               .index = 0,
               .kind = K::Label,
               .container = "Frame8",
               .twips = {840, 660, 795, 255},
               .look = L::Value,
               .labels = widgetOf<&Form::hscrolPercent>,
               .member = bindTo<&Form::lblFreq>},
    ControlRow{.name = "Label2",
               .index = 2,
               .kind = K::Label,
               .container = "Frame8",
               .twips = {870, 990, 525, 225},
               .look = L::Legend,
               .caption = "High"},
    ControlRow{.name = "lblFreq",
               .index = 1,
               .kind = K::Label,
               .container = "Frame8",
               .twips = {870, 1260, 795, 255},
               .look = L::Value,
               .labels = widgetOf<&Form::hscrolPercent>,
               .member = bindTo<&Form::lblFreq>},
    // A vertical bar despite its name: the playback rate.
    ControlRow{.name = "HScroll1",
               .kind = K::VScrollBar,
               .container = "Frame8",
               .twips = {1830, 210, 285, 1125},
               .range = ScrollRange{100, 5000, 100, 10},
               .tip = "Playback rate",
               .accessibleName = "Playback rate",
               .tabStop = true,
               .description = "samples per second",
               .quantity = rateAt,
               .member = bindTo<&Form::HScroll1>},
    // The small green button that restores the buffer's own rate.
    ControlRow{.name = "Command2",
               .kind = K::GraphicalButton,
               .container = "Frame8",
               .twips = {1830, 1320, 285, 255},
               .color = QColor(192, 255, 192),
               .tip = "Restore the buffer's own rate",
               .accessibleName = "Reset playback rate",
               .tabStop = true,
               .member = bindTo<&Form::Command2>},

    // Chop.
    // A lamp, not a check box: the chop switch.
    ControlRow{.name = "chkChop",
               .kind = K::Led,
               .container = "Frame3",
               .twips = {150, 60, 180, 165},
               .tip = "Chop on or off",
               .accessibleName = "Chop",
               .tabStop = true,
               .member = bindTo<&Form::chkChop>},
    // The frame's caption, masking its border.
    ControlRow{.name = "Label2",
               .index = 6,
               .kind = K::Label,
               .container = "Frame3",
               .twips = {465, 0, 555, 240},
               .look = L::Caption,
               .caption = " Chop ",
               .alignment = kCentre,
               .labels = widgetOf<&Form::chkChop>},
    // The mark share knob.
    ControlRow{.name = "hscrChop",
               .kind = K::Dial,
               .container = "Frame3",
               .twips = {120, 330, 555, 555},
               .tip = "Chop mark share",
               .accessibleName = "Chop mark share",
               .tabStop = true,
               .description = "per cent of each pulse",
               .quantity = markShareAt,
               .member = bindTo<&Form::hscrChop>},
    // A knob, not a scroll bar: the pulse rate.
    ControlRow{.name = "HScroll2",
               .kind = K::Dial,
               .container = "Frame3",
               .twips = {840, 330, 555, 555},
               .tip = "Chop pulses per second",
               .accessibleName = "Chop pulses per second",
               .tabStop = true,
               .description = "pulses per second",
               .quantity = pulseRateAt,
               .member = bindTo<&Form::HScroll2>},
    ControlRow{.name = "lblChop",
               .kind = K::Label,
               .container = "Frame3",
               .twips = {90, 1020, 585, 255},
               .look = L::Value,
               .alignment = kRight,
               .labels = widgetOf<&Form::hscrChop>,
               .readsOut = true,
               .member = bindTo<&Form::lblChop>},
    ControlRow{.name = "lblChopFrequency",
               .kind = K::Label,
               .container = "Frame3",
               .twips = {840, 1020, 585, 255},
               .look = L::Value,
               .alignment = kRight,
               .labels = widgetOf<&Form::HScroll2>,
               .readsOut = true,
               .member = bindTo<&Form::lblChopFrequency>},
    ControlRow{.name = "Label2",
               .index = 4,
               .kind = K::Label,
               .container = "Frame3",
               .twips = {210, 1260, 465, 345},
               .look = L::Small,
               .caption = "Mark Space",
               .labels = widgetOf<&Form::hscrChop>},
    ControlRow{.name = "Label3",
               .index = 1,
               .kind = K::Label,
               .container = "Frame3",
               .twips = {960, 1260, 555, 375},
               .look = L::Small,
               .caption = "Pulses Second",
               .labels = widgetOf<&Form::HScroll2>},

    // Amplitude modulation.
    ControlRow{.name = "hscMod",
               .kind = K::HScrollBar,
               .container = "fraMod",
               .twips = {450, 270, 1395, 255},
               .range = ScrollRange{0, 100, 0, 10},
               .tip = "Amplitude modulation speed (0 is off)",
               .accessibleName = "Amplitude modulation",
               .tabStop = true,
               .member = bindTo<&Form::hscMod>},
    ControlRow{.name = "lblAmpMod",
               .kind = K::Label,
               .container = "fraMod",
               .twips = {60, 300, 435, 255},
               .look = L::Value,
               .labels = widgetOf<&Form::hscMod>,
               .member = bindTo<&Form::lblAmpMod>},

    // Oscilloscope.
    ControlRow{.name = "picOsc",
               .kind = K::PictureBox,
               .container = "fraOsc",
               .twips = {120, 240, 6015, 1215},
               .accessibleName = "Oscilloscope",
               .member = bindTo<&Form::picOsc>},
    ControlRow{.name = "lblGraph",
               .kind = K::Label,
               .container = "fraOsc",
               .twips = {120, 1440, 5895, 255},
               .look = L::ScopeScale,
               .alignment = kCentre,
               .labels = widgetOf<&Form::picOsc>,
               .member = bindTo<&Form::lblGraph>},
    // The time scale's end marks and its axis.
    ControlRow{.name = "lin1",
               .kind = K::Line,
               .container = "fraOsc",
               .twips = {120, 1440, 15, 360},
               .color = QColor(255, 0, 0),
               .hidden = true},
    ControlRow{.name = "lin2",
               .kind = K::Line,
               .container = "fraOsc",
               .twips = {6090, 1440, 15, 360},
               .color = QColor(255, 0, 0),
               .hidden = true},
    ControlRow{.name = "linGraph",
               .kind = K::Line,
               .container = "fraOsc",
               .twips = {120, 1680, 5970, 15},
               .color = QColor(0, 0, 255),
               .hidden = true},

    // Sweep.
    ControlRow{.name = "Label5",
               .index = 0,
               .kind = K::Label,
               .twips = {330, 4320, 1095, 255},
               .look = L::Legend,
               .caption = "Start Freq.",
               .labels = widgetOf<&Form::txtSweep, 0>},
    ControlRow{.name = "Label5",
               .index = 1,
               .kind = K::Label,
               .twips = {330, 4650, 1095, 255},
               .look = L::Legend,
               .caption = "End Freq.",
               .labels = widgetOf<&Form::txtSweep, 1>},
    ControlRow{.name = "Label5",
               .index = 2,
               .kind = K::Label,
               .twips = {330, 4980, 1095, 255},
               .look = L::Legend,
               .caption = "Duration Sec.",
               .labels = widgetOf<&Form::txtSweep, 2>},
    ControlRow{.name = "txtSweep",
               .index = 0,
               .kind = K::TextBox,
               .twips = {1470, 4320, 1305, 285},
               .caption = "100",
               .tip = "Sweep start frequency, Hz",
               .tabStop = true,
               .member = bindTo<&Form::txtSweep>},
    ControlRow{.name = "txtSweep",
               .index = 1,
               .kind = K::TextBox,
               .twips = {1470, 4620, 1305, 285},
               .caption = "1000",
               .tip = "Sweep end frequency, Hz",
               .tabStop = true,
               .member = bindTo<&Form::txtSweep>},
    ControlRow{.name = "txtSweep",
               .index = 2,
               .kind = K::TextBox,
               .twips = {1470, 4950, 1305, 285},
               .caption = "100",
               .tip = "Sweep duration, seconds",
               .tabStop = true,
               .member = bindTo<&Form::txtSweep>},
    // A button, not a combo box.
    ControlRow{.name = "cmbSweep",
               .kind = K::GraphicalButton,
               .twips = {2820, 4320, 1455, 945},
               .caption = "Start Sweep",
               .picture = ":/buttons/start.png",
               .tip = "Sweep from the start to the end frequency",
               .tabStop = true,
               .member = bindTo<&Form::cmbSweep>},
    // A button, not a combo box.
    ControlRow{.name = "cmbEndSweep",
               .kind = K::GraphicalButton,
               .twips = {4290, 4320, 1455, 945},
               .caption = "End Sweep",
               .picture = ":/buttons/stop.png",
               .tip = "End the sweep: back to 1000 Hz, sound off",
               .tabStop = true,
               .member = bindTo<&Form::cmbEndSweep>},
    // Why a sweep was refused; empty until then, cleared by the next input.
    ControlRow{.name = "lblSweepMessage",
               .kind = K::Label,
               .twips = {3060, 5310, 2700, 450},
               .look = L::Message,
               .member = bindTo<&Form::lblSweepMessage>},

    // On/off.
    // The lamps beside the on/off switches: index 1 unlit, index 0 lit.
    ControlRow{.name = "Image2",
               .index = 1,
               .kind = K::Image,
               .twips = {330, 5430, 375, 285},
               .picture = ":/lamp/unlit.png",
               .member = bindTo<&Form::Image2>,
               .hidden = true},
    ControlRow{.name = "Image2",
               .index = 0,
               .kind = K::Image,
               .twips = {330, 5430, 390, 285},
               .picture = ":/lamp/lit.png",
               .visible = false,
               .member = bindTo<&Form::Image2>,
               .hidden = true},
    ControlRow{.name = "bttnOnOff",
               .index = 0,
               .kind = K::Switch,
               .twips = {780, 5400, 1035, 360},
               .look = L::Switch,
               .caption = "OFF",
               .startsOn = true,
               .tip = "Sound on or off",
               .tabStop = true,
               .member = bindTo<&Form::bttnOnOff>},
    ControlRow{.name = "bttnOnOff",
               .index = 1,
               .kind = K::Switch,
               .twips = {1920, 5400, 1065, 360},
               .look = L::Switch,
               .caption = "ON",
               .tip = "Sound on or off",
               .tabStop = true,
               .member = bindTo<&Form::bttnOnOff>},
    // The Exit button, alone at index 5 of its control array.
    ControlRow{.name = "bttnProg",
               .index = 5,
               .kind = K::GraphicalButton,
               .twips = {10710, 5100, 1095, 645},
               .caption = "Exit",
               .picture = ":/buttons/exit.png",
               .tip = "Exit",
               .tabStop = true,
               .member = bindTo<&Form::bttnProg5>},
};

// The table with each stacked control array written out, one row per element.
std::vector<ControlRow> oneRowPerControl() {
  // Rows are appended in table order, and the elements of a stack take the place of the row they
  // come from. That keeps containers ahead of their contents and leaves the drawing order as the
  // table gives it.
  std::vector<ControlRow> rows;
  // The table itself is const and stays unexpanded, because tabOrder reads it in that form.
  for (const ControlRow& row : kLayout) {
    const ControlStack& stack = row.stack;
    // An empty caption list marks an ordinary row, which is copied unchanged with its own index,
    // caption and startsOn. The two bttnOnOff rows come this way: they stand side by side, so each
    // has a row to itself.
    if (stack.captions.empty()) {
      rows.push_back(row);
      continue;
    }
    // The number of captions decides how many controls are made, so an element without a caption
    // still needs an empty entry, as bttnDB's first one has. Leaving the entry out would move the
    // other captions up by one and make one switch fewer.
    for (std::size_t i = 0; i < stack.captions.size(); ++i) {
      // Each element starts as a full copy, so container, look, tip, tabStop and member are shared
      // by the group, and only what is set below differs from switch to switch.
      ControlRow element = row;
      // Replaces whatever index the row had. The index goes into the object name and also picks
      // the slot in the Form's array, so the order of the captions is the order of the elements.
      element.index = static_cast<int>(i);
      element.caption = stack.captions[i];
      // Moves the rectangle down without changing its size. The row gives the place of element 0:
      // bttnShape starts at y = 240 with a pitch of 300, so its elements stand at 240, 540, 840
      // and 1140 twips.
      element.twips.translate(0, element.index * stack.pitch);
      // Sets the flag for one element and clears it for the others, whatever the row itself said.
      // With on = 3, bttnSamples starts at "48000". A number outside the captions would leave the
      // whole group off.
      element.startsOn = element.index == stack.on;
      // The copy now stands for a single control, so it no longer carries the list. Code that
      // walks the expanded rows can then treat each of them alike.
      element.stack = {};
      rows.push_back(std::move(element));
    }
  }
  return rows;
}

}  // namespace

std::span<const ControlRow> formLayout() {
  // Expanded once, on the first call, and kept until the program ends. Form::build asks for the
  // rows twice and walks the same ones both times.
  static const std::vector<ControlRow> rows = oneRowPerControl();
  // The span only points into the static vector. It stays valid after the call because the vector
  // is never changed once it is built.
  return rows;
}

// Lists the object names of the Tab stops in the order Tab visits them, which is table order
// except where a row gives tabAfter. Form::build links each name to the one before it, so every
// name must be that of a built control; one that isn't makes its look-up throw.
std::vector<QString> tabOrder() {
  std::vector<QString> names;
  // The unexpanded table keeps a switch group together as one row. Were its elements taken singly,
  // a group with tabAfter would come out backwards, since each would be put straight after the
  // same anchor, ahead of the one placed before it.
  for (const ControlRow& row : kLayout) {
    // Rows left out here are the ones Form::build gives Qt::NoFocus, so the same flag decides both
    // whether a control can take the focus and whether it has a place in the order.
    if (!row.tabStop) continue;
    std::vector<QString> stops;
    // Gives the names of a stacked group, "bttnShape(0)" to "bttnShape(3)". They must match the
    // names set from the expanded rows, which holds because both count from 0 and go through
    // controlName. Every switch is listed, including those that are off at the start.
    for (std::size_t i = 0; i < row.stack.captions.size(); ++i) {
      stops.push_back(controlName(row.name, static_cast<int>(i)));
    }
    // An ordinary row adds one name: "bttnProg(5)" with its index, or plain "ctDial1" where the
    // index is negative.
    if (stops.empty()) stops.push_back(controlName(row.name, row.index));
    // Without tabAfter the names go at the end, which gives table order.
    auto at = names.end();
    if (*row.tabAfter != '\0') {
      // Only names gathered so far are searched, so the anchor must belong to an earlier row and
      // be a Tab stop itself. It is compared as a full object name, index included: "bttnBuffer"
      // alone would not be found.
      at = std::find(names.begin(), names.end(), QString(row.tabAfter));
      if (at == names.end()) {
        // Stops a wrong or misplaced anchor from quietly sending the control to the end of the
        // order. Renaming a control or shortening a switch group can bring this about, as ctDial2
        // relies on "bttnBuffer(3)".
        throw std::logic_error(std::string(row.name) + " follows " + row.tabAfter +
                               ", which is no Tab stop before it");
      }
      // insert puts new names in front of the position it is given, so the position moves one past
      // the anchor. If the anchor is the last name, this is the end of the list, which is still a
      // valid place to insert.
      ++at;
    }
    // For ctDial2 the list ends with bttnBuffer(3), bttnDB(0) to bttnDB(3) at this point, and the
    // knob goes in between bttnBuffer(3) and bttnDB(0). The insertion may move the list's storage,
    // so the position found above is not used again.
    names.insert(at, stops.begin(), stops.end());
  }
  return names;
}

// Converts position and size for setGeometry, which takes them relative to the parent; a control's
// twips are therefore measured from its container's corner, not the window's.
QRect toPixels(const QRect& twips) {
  // Width and height are converted as sizes, not worked out from right() and bottom(), which in a
  // QRect lie one unit short of x + width and y + height. At 15 twips to the pixel, lin1's {120,
  // 1440, 15, 360} becomes {8, 96, 1, 24}. Since each number is converted separately, edges that
  // meet in twips can differ by a pixel where the values don't divide evenly.
  return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
          twipsToPixels(twips.height())};
}

}  // namespace vexa
