#pragma once
// The toolkit's share: the generator's controls from its layout table, each as the plain Qt
// widget it is built on (group boxes, labels, text boxes, tool buttons, scroll bars) at its
// place and size, and a plain QWidget for each of its own controls (knob, switch, lamp, LCD,
// oscilloscope, line). No fonts, colours, pictures, sound or drawing of ours: what the window
// costs beyond this is the program's own.

#include <QWidget>
#include <memory>

namespace vexa::bench {

std::unique_ptr<QWidget> makeSkeletonWindow();

}  // namespace vexa::bench
