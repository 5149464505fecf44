/*
 * Maps a control's class name to a new accessible interface for it. QAccessible calls the factory
 * with a class name and the object, and the first matching test picks the wrapper. Installing goes
 * through installFactoryOnce, so every control may ask for it.
 */
#include "controls/accessible/ControlAccessibility.h"

#include "controls/FocusScrollBar.h"
#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/accessible/AccessibleFactory.h"
#include "controls/accessible/DialAccessible.h"
#include "controls/accessible/LcdAccessible.h"
#include "controls/accessible/LedAccessible.h"
#include "controls/accessible/ScrollBarAccessible.h"
#include "controls/accessible/SwitchAccessible.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"

namespace vexa {

namespace {

QAccessibleInterface* controlInterface(const QString& className, QObject* object) {
  // The name match is what makes the static_cast below valid: the object is of this class or
  // derived from it.
  if (asksFor(className, kyDial::staticMetaObject)) {
    return new DialAccessible(static_cast<kyDial*>(object));
  }
  if (asksFor(className, kySwitch::staticMetaObject)) {
    return new SwitchAccessible(static_cast<kySwitch*>(object));
  }
  if (asksFor(className, LED::staticMetaObject)) {
    return new LedAccessible(static_cast<LED*>(object));
  }
  if (asksFor(className, LCDDisplay::staticMetaObject)) {
    return new LcdAccessible(static_cast<LCDDisplay*>(object));
  }
  if (asksFor(className, FocusScrollBar::staticMetaObject)) {
    return new ScrollBarAccessible(static_cast<FocusScrollBar*>(object));
  }
  // Null tells QAccessible that this factory does not serve the class.
  return nullptr;
}

}  // namespace

void installControlAccessibility() { installFactoryOnce(&controlInterface); }

}  // namespace vexa
