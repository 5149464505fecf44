#include "ui/ChopPanel.h"

#include "ui/Form.h"

namespace vexa {

ChopPanel::ChopPanel(const Form& form, Generator& generator, QObject* parent) : QObject(parent) {
  connect(form.hscrChop, &kyDial::DialChange, this,
          [&generator](qint16& nValue) { generator.chopMarkChanged(nValue); });
  connect(form.HScroll2, &kyDial::DialChange, this,
          [&generator](qint16& nValue) { generator.chopRateChanged(nValue); });
  connect(form.chkChop, &LED::Click, this,
          [&generator, lamp = form.chkChop] { generator.chopSwitched(lamp->State()); });
}

}  // namespace vexa
