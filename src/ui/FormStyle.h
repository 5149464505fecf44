#pragma once
// The fonts and colours of the window's recurring looks. UI thread only.

#include <QFont>
#include <QWidget>

#include "ui/FormLayout.h"

namespace vexa {

// Makes "Comic Sans MS" and "Tahoma" fall back to Comic Neue and DejaVu Sans (Condensed)
// where they are not installed. Call once before the window is built.
void installFontSubstitutes();

// "Tahoma" 8.25 pt: the window's default font.
QFont windowFont();
QFont comicFont(double points);

// Gives a widget the font, colours and transparency of a look: the look's font, its text colour
// (a frame's caption colour, for an EtchedFrame), and its background filling the whole widget
// or none. Looks that name no font leave the one the widget inherits.
void applyLook(QWidget& widget, Look look);

}  // namespace vexa
