/*
 * Works out the group's focus from the switches' own values, keeping nothing but the list of them.
 * The event filter turns a plain arrow key into a focus move and a click, and lets other events
 * through. The focus policies are a snapshot, so followChoice() has to run again after the choice
 * changes.
 */
#include "ui/SwitchGroupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace vexa {

SwitchGroupKeys::SwitchGroupKeys(std::span<kySwitch* const> group, QObject* parent)
    : QObject(parent), group_(group.begin(), group.end()) {
  for (kySwitch* key : group_) key->installEventFilter(this);
  followChoice();
}

void SwitchGroupKeys::followChoice() {
  const bool anyOn = std::any_of(group_.begin(), group_.end(), [](auto* k) { return k->Value(); });
  for (std::size_t i = 0; i < group_.size(); ++i) {
    // With none on (only while the window is built) the first is the stop.
    const bool stop = anyOn ? group_[i]->Value() : i == 0;
    group_[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void SwitchGroupKeys::settleFocus() {
  const auto focused = std::find(group_.begin(), group_.end(), QApplication::focusWidget());
  // Focus outside the group is left alone, so a choice changed from elsewhere never steals it.
  if (focused == group_.end() || (*focused)->Value()) return;
  const auto on = std::find_if(group_.begin(), group_.end(), [](auto* k) { return k->Value(); });
  if (on != group_.end()) (*on)->setFocus(Qt::TabFocusReason);
}

bool SwitchGroupKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return false;
  }
  // Arrow keys on the keypad carry KeypadModifier, so it alone is let pass; with Shift, Ctrl or
  // Alt the key goes on to the switch.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const auto at = std::find(group_.begin(), group_.end(), watched);
  if (at == group_.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(group_.size());
  // Adding count keeps the dividend from going negative: in a group of four, Left from 0 gives (0
  // - 1 + 4) % 4 = 3.
  const std::ptrdiff_t next = ((at - group_.begin()) + step + count) % count;
  kySwitch* target = group_[static_cast<std::size_t>(next)];
  target->setFocus(Qt::TabFocusReason);
  // The focus has moved before the click, so settleFocus() can find it on a refused switch.
  if (!target->Value()) target->click();
  return true;
}

}  // namespace vexa
