#include "ui/FormStyle.h"

#include <QPalette>

namespace vexa {

namespace {

const QColor kRed{255, 0, 0};
const QColor kPurple{128, 0, 128};
const QColor kLightGrey{224, 224, 224};
const QColor kSilver{192, 192, 192};
const QColor kPaleYellow{255, 255, 128};
const QColor kScopeGreen{0, 64, 0};
const QColor kAmber{255, 176, 64};

QFont font(const char* family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// A frame's border as an etched groove with its caption set into the top edge.
void etchFrame(QWidget& frame, const QColor& caption) {
  frame.setStyleSheet(QStringLiteral(
      "QGroupBox { border: 2px groove rgb(120, 132, 135); border-radius: 2px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; color: %1; }")
                          .arg(caption.name()));
}

void setColours(QWidget& widget, const QColor& text, const QColor& background, bool opaque) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  if (background.isValid()) {
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
  }
  widget.setPalette(palette);
  widget.setAutoFillBackground(opaque);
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
  const QColor buttonFace = widget.palette().color(QPalette::Button);
  switch (look) {
    case Look::Plain:
      break;
    case Look::Frame:
    case Look::ModFrame:
      widget.setFont(comicFont(look == Look::Frame ? 9 : 8.25));
      setColours(widget, kRed, kSlate, true);
      etchFrame(widget, kRed);
      break;
    case Look::ScopeFrame:
      widget.setFont(comicFont(9));
      setColours(widget, kPurple, buttonFace, true);
      etchFrame(widget, kPurple);
      break;
    case Look::Panel:
      setColours(widget, kLightGrey, kSlate, true);
      break;
    case Look::Value:
    case Look::Credit:
      widget.setFont(comicFont(9));
      setColours(widget, kLightGrey, {}, false);
      break;
    case Look::Small:
      widget.setFont(font("Tahoma", 6, false));
      setColours(widget, kSilver, {}, false);
      break;
    case Look::Legend:
      setColours(widget, kPaleYellow, {}, false);
      break;
    case Look::BigLegend:
      widget.setFont(comicFont(14.25));
      setColours(widget, kPaleYellow, {}, false);
      break;
    case Look::Digit:
      widget.setFont(comicFont(8.25));
      setColours(widget, kRed, {}, false);
      break;
    case Look::Caption:
      widget.setFont(comicFont(9));
      setColours(widget, kRed, kSlate, true);
      break;
    case Look::Point:
      widget.setFont(font("Tahoma", 9, true));
      setColours(widget, kLightGrey, {}, false);
      break;
    case Look::ScopeScale:
      setColours(widget, kScopeGreen, buttonFace, true);
      break;
    case Look::Switch:
      widget.setFont(windowFont());
      break;
    case Look::Message:
      widget.setFont(font("Tahoma", 8.25, true));
      setColours(widget, kAmber, {}, false);
      break;
  }
}

}  // namespace vexa
