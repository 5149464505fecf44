#pragma once
// The main window's layout as data: every frame, label, text box, button, scroll bar, image,
// line and custom control, with its name, array index, container, place and size in twips,
// caption and look. Building the window walks this table; nothing else places widgets.
// Immutable; any thread may read it.

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <span>

namespace vexa {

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
  Timer,            // no widget: a timer of the window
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

struct TimerSetting {
  bool enabled = false;
  int intervalMs = 0;  // 0: does not tick even when enabled
};

struct ControlRow {
  const char* name;
  int index;              // element of a control array, or -1
  ControlKind kind;
  const char* container;  // the frame it sits in, or "" for the window
  QRect twips;            // left, top, width, height relative to the container
  Look look = Look::Plain;
  const char* caption = "";
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  std::optional<ScrollRange> range = {};
  const char* picture = "";  // resource path of an image or a button symbol
  bool visible = true;
  QColor color = {};  // a line's colour, or a button's face colour
  TimerSetting timer = {};
  bool startsOn = false;  // a switch stored as on
};

// The window's controls in creation order (containers before their contents).
std::span<const ControlRow> formLayout();

// What a control does, shown as its tooltip; index -1 covers every element of an array.
struct ControlTip {
  const char* name;
  int index;
  const char* tip;
};
std::span<const ControlTip> controlTips();

// The order Tab walks the controls: left to right, top to bottom, frame by frame (object
// names as controlName gives them).
std::span<const char* const> tabOrder();

// The window itself.
inline constexpr const char* kWindowCaption = "Vexa Generator 1.0";
inline constexpr QSize kClientTwips{12120, 5790};

// Twips to pixels.
QRect toPixels(const QRect& twips);

}  // namespace vexa
