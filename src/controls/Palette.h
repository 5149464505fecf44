#pragma once
// The colours several parts of the window share, defined once so that a switch's ground stays
// the frame's slate and the oscilloscope's panel the green of its scale. Constants, usable from
// any thread.

#include <QColor>

namespace vexa {

inline constexpr QColor kSlate(73, 82, 84);         // the window, its frames, a switch's ground
inline constexpr QColor kPaleYellow(255, 255, 128);  // legends, switch captions, the focus outline
inline constexpr QColor kScopeGreen(0, 64, 0);       // the oscilloscope's panel and scale text

}  // namespace vexa
