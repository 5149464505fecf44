/*
 * Wires three widgets' signals to generator calls once, in the constructor. Each handler captures
 * the route by value, so the caller's reference is not used afterwards.
 */
#include "ui/ChopPanel.h"

#include "ui/Form.h"

namespace vexa {

ChopPanel::ChopPanel(const Form& form, const GeneratorRoute& route, QObject* parent)
    : QObject(parent) {
  connect(form.hscrChop, &kyDial::DialChange, this,
          [route](qint16& nValue) { route(&Generator::chopMarkChanged, nValue); });
  connect(form.HScroll2, &kyDial::DialChange, this,
          [route](qint16& nValue) { route(&Generator::chopRateChanged, nValue); });
  // Click carries no state, so the handler asks the lamp for it when it runs.
  connect(form.chkChop, &LED::Click, this,
          [route, lamp = form.chkChop] { route(&Generator::chopSwitched, lamp->State()); });
}

}  // namespace vexa
