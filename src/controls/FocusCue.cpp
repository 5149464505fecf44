/*
 * Keeps one flag that focus and key calls set through show, which compares old with new, so a
 * repeated call returns false.
 */
#include "controls/FocusCue.h"

namespace vexa {

bool FocusCue::focusIn(Qt::FocusReason reason) {
  return show(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
              reason == Qt::ShortcutFocusReason);
}

bool FocusCue::keyPressed() { return show(true); }

bool FocusCue::focusOut() { return show(false); }

bool FocusCue::show(bool shown) {
  const bool changed = shown != shown_;
  shown_ = shown;
  return changed;
}

}  // namespace vexa
