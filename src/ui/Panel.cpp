/*
 * Installs the window accessibility support whenever a panel is constructed.
 */
#include "ui/Panel.h"

#include "ui/WindowAccessibility.h"

namespace vexa {

Panel::Panel(QWidget* parent) : QWidget(parent) { installWindowAccessibility(); }

}  // namespace vexa
