#pragma once
// The frame of the LCD display, drawn along the edge of its surface in the classic Windows
// edge looks. Etched (borderStyle 1), raised (2) and sunken (3) are two rings of one-pixel
// lines, each ring with one colour on its top and left sides and another on its bottom and
// right sides (which take the corners they share with the top and left); etched is a sunken
// outer ring around a raised inner one. Style 4 is a one-pixel black outline; 0 and any other
// style draw nothing. Call from paintEvent, on the UI thread.

#include <QColor>
#include <QPainter>
#include <QSize>

namespace vexa {

inline constexpr QColor kEdgeHighlight(255, 255, 255);
inline constexpr QColor kEdgeLight(212, 208, 200);
inline constexpr QColor kEdgeShadow(128, 128, 128);
inline constexpr QColor kEdgeDarkShadow(64, 64, 64);

void paintLcdFrame(QPainter& painter, QSize surface, int borderStyle);

}  // namespace vexa
