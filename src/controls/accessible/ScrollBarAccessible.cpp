/*
 * Forwards position, range and quantity to the scroll bar, all read live, so a changed range takes
 * effect at the next question. The value text stays the base class's plain number.
 */
#include "controls/accessible/ScrollBarAccessible.h"

#include "controls/FocusScrollBar.h"

namespace vexa {

ScrollBarAccessible::ScrollBarAccessible(FocusScrollBar* bar)
    : SteppedValueAccessible(bar, QAccessible::ScrollBar) {}

FocusScrollBar* ScrollBarAccessible::bar() const { return static_cast<FocusScrollBar*>(widget()); }

int ScrollBarAccessible::position() const { return bar()->value(); }

// Goes through the bar's ordinary setter, so its valueChanged signal fires when the value really
// changes.
void ScrollBarAccessible::setPosition(int position) { bar()->setValue(position); }

int ScrollBarAccessible::minimumPosition() const { return bar()->minimum(); }

int ScrollBarAccessible::maximumPosition() const { return bar()->maximum(); }

double ScrollBarAccessible::quantityAt(int position) const { return bar()->quantityAt(position); }

}  // namespace vexa
