#include "ui/FormStyle.h"

#include <QPalette>
#include <optional>

#include "controls/Palette.h"
#include "ui/EtchedFrame.h"

namespace vexa {

namespace {

const QColor kRed{255, 0, 0};
const QColor kPurple{128, 0, 128};
const QColor kLightGrey{224, 224, 224};
const QColor kSilver{192, 192, 192};
const QColor kAmber{255, 176, 64};

QFont font(const char* family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// What a look gives a control. Every look that shows text names its font, so no text falls
// back to whatever its container happens to carry.
struct Style {
  std::optional<QFont> font;  // none: the container's
  QColor text;                // a frame's caption colour; invalid: the toolkit's
  QColor background;          // fills the whole control; invalid: transparent
};

Style styleOf(Look look, const QColor& buttonFace) {
  switch (look) {
    case Look::Plain: return {};
    case Look::Frame: return {comicFont(9), kRed, kSlate};
    case Look::ModFrame: return {comicFont(8.25), kRed, kSlate};
    case Look::ScopeFrame: return {comicFont(9), kPurple, buttonFace};
    case Look::Panel: return {{}, {}, kSlate};
    case Look::Value:
    case Look::Credit: return {comicFont(9), kLightGrey, {}};
    case Look::Small: return {font("Tahoma", 6, false), kSilver, {}};
    case Look::Legend: return {windowFont(), kPaleYellow, {}};
    case Look::BigLegend: return {comicFont(14.25), kPaleYellow, {}};
    case Look::Digit: return {comicFont(8.25), kRed, {}};
    case Look::Caption: return {comicFont(9), kRed, kSlate};
    case Look::Point: return {font("Tahoma", 9, true), kLightGrey, {}};
    case Look::ScopeScale: return {windowFont(), kScopeGreen, buttonFace};
    case Look::Switch: return {windowFont(), {}, {}};
    case Look::Message: return {font("Tahoma", 8.25, true), kAmber, {}};
  }
  return {};
}

}  // namespace

void installFontSubstitutes() {
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  // Tahoma is narrow; the condensed DejaVu keeps its captions within their designed widths.
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});
}

QFont windowFont() { return font("Tahoma", 8.25, false); }
QFont comicFont(double points) { return font("Comic Sans MS", points, true); }

void applyLook(QWidget& widget, Look look) {
  QPalette palette = widget.palette();
  const Style style = styleOf(look, palette.color(QPalette::Button));
  if (style.font) widget.setFont(*style.font);
  if (auto* frame = qobject_cast<EtchedFrame*>(&widget)) {
    // A frame's colour is its caption's alone: the palette would hand it down to every control
    // inside (and colour the arrows of a scroll bar).
    frame->setCaptionColour(style.text);
  } else if (style.text.isValid()) {
    palette.setColor(QPalette::WindowText, style.text);
    palette.setColor(QPalette::Text, style.text);
  }
  // Only Window: a text box inside keeps the toolkit's light Base under its text.
  if (style.background.isValid()) palette.setColor(QPalette::Window, style.background);
  widget.setPalette(palette);
  if (style.background.isValid()) widget.setAutoFillBackground(true);
}

}  // namespace vexa
