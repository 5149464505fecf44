#pragma once
// Whether a control that has keyboard focus shows its focus outline. As desktop toolkits do,
// the outline appears only once the keyboard is in use: focus that came by Tab, Backtab or a
// shortcut, or a key pressed while the control has focus (an arrow key on a knob, Space on a
// switch). Focus taken by a click, or by the window opening (its first control takes focus at
// start-up), shows none. Focus leaving hides it. UI thread only.

#include <Qt>

namespace vexa {

class FocusCue {
 public:
  // Each returns whether the outline appeared or went, so the control knows to repaint.
  bool focusIn(Qt::FocusReason reason);
  bool keyPressed();
  bool focusOut();

  bool shown() const { return shown_; }

 private:
  bool show(bool shown);

  bool shown_ = false;
};

}  // namespace vexa
