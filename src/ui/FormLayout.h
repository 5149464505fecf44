#pragma once
// The main window as data: every frame, label, text box, button, scroll bar, image, line
// and custom control is one row (a stacked control array one row for all its elements),
// with its name, array index, container, place and size in twips, caption and look, and what
// it means: its tip, whether Tab stops at it, its name for assistive technology, the control
// it labels, and the Form member that reaches it.
// Building the window walks this table; nothing else places or describes widgets.
// Immutable; any thread may read it.

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "controls/kyDial.h"

namespace vexa {

struct Form;

enum class ControlKind {
  Frame,            // a captioned group box (or a borderless panel)
  Label,
  TextBox,
  GraphicalButton,  // a push button with a picture above its caption
  VScrollBar,
  HScrollBar,
  Image,
  Line,             // a one-pixel line shape; its rectangle is the line's extent
  PictureBox,       // the oscilloscope panel
  Dial,             // kyDial
  Switch,           // kySwitch
  Led,              // LED
  Lcd,              // LCDDisplay
};

// The recurring looks of the window.
enum class Look {
  Plain,       // the window's default font and colours
  Frame,       // slate background, red "Comic Sans MS" 9 pt bold caption
  ModFrame,    // as Frame, caption "Comic Sans MS" 8.25 pt bold
  ScopeFrame,  // button-face background, purple "Comic Sans MS" 9 pt bold caption
  Panel,       // slate background, no border, no caption shown
  Value,       // light grey "Comic Sans MS" 9 pt bold on transparent
  Small,       // silver "Tahoma" 6 pt on transparent
  Legend,      // pale yellow in the window's font on transparent
  BigLegend,   // pale yellow "Comic Sans MS" 14.25 pt bold on transparent
  Digit,       // red "Comic Sans MS" 8.25 pt bold, centred, read-only
  Caption,     // red "Comic Sans MS" 9 pt bold on an opaque slate background (masks a border)
  Credit,      // light grey "Comic Sans MS" 9 pt bold on transparent
  Point,       // light grey "Tahoma" 9 pt bold on transparent
  ScopeScale,  // dark green text on the button face
  Switch,      // kySwitch in "Tahoma" 8.25 pt
  Message,     // amber "Tahoma" 8.25 pt bold on transparent: a refusal the user should read
};

struct ScrollRange {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  int largeStep = 1;
  bool maximumAtTop = false;  // the digit wheels run from 9 at the top to 0 at the bottom
};

// A control array stacked in its container: element i takes the i-th caption and stands
// i * pitch twips below element 0, whose place the row gives.
struct ControlStack {
  std::vector<const char*> captions;
  int pitch = 0;
  int on = -1;  // the switch stored as on, or -1
};

// Stores a built control in its Form member (at `index` for an array member).
using FormBinding = void (*)(Form& form, QObject& control, int index);
// Reads a control of a built Form.
using FormControl = QWidget* (*)(const Form& form);

struct ControlRow {
  const char* name;
  int index = -1;  // element of a control array, or -1
  ControlKind kind;
  const char* container = "";  // the frame it sits in, or "" for the window
  QRect twips = {};            // left, top, width, height relative to the container
  Look look = Look::Plain;
  const char* caption = "";
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  std::optional<ScrollRange> range = {};
  const char* picture = "";  // resource path of an image or a button symbol
  bool visible = true;
  QColor color = {};  // a line's colour, or a button's face colour
  bool startsOn = false;  // a switch stored as on
  // A control array written as one row (its index is then left at -1); formLayout() gives each
  // element a row of its own.
  ControlStack stack = {};

  // --- what it means ---
  const char* tip = "";             // what it does, as its tooltip
  const char* accessibleName = "";  // for a control whose own text does not say what it is
  // Tab stops at it, in the order of the rows; a control that is no stop takes no focus at all.
  bool tabStop = false;
  // The control (its object name) Tab reaches this one from, where that is not the stop of the
  // rows before it; the rows after it keep their place.
  const char* tabAfter = "";
  // A legend or read-out: the control it belongs to (its buddy; both are siblings, as the
  // labelled-by relation expects).
  FormControl labels = nullptr;
  bool readsOut = false;  // the read-out its knob's value text is
  const char* unit = "";         // an LCD display's unit
  const char* description = "";  // what a display shows, or the unit of a knob's quantity
  double (*quantity)(int position) = nullptr;  // what a knob's or bar's position stands for
  FormBinding member = nullptr;  // the Form member that reaches it, if any
  // Left out of what assistive technology walks: decoration, a part another control reads out,
  // or a control that does nothing.
  bool hidden = false;
};

// The window's controls in creation order (containers before their contents), one row per
// control: a stacked control array has a row for each element.
std::span<const ControlRow> formLayout();

// The object names (as controlName gives them) of the Tab stops, in the order Tab walks them:
// the order of the rows, with each row that names the control it follows moved there. Throws
// std::logic_error when a row names a control that is no Tab stop before it.
std::vector<QString> tabOrder();

// The window itself.
inline constexpr const char* kWindowCaption = "Vexa Generator 1.0";
inline constexpr QSize kClientTwips{12120, 5790};

// Twips to pixels.
QRect toPixels(const QRect& twips);

}  // namespace vexa
