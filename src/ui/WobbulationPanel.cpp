#include "ui/WobbulationPanel.h"

#include "ui/Form.h"

namespace vexa {

WobbulationPanel::WobbulationPanel(const Form& form, const GeneratorRoute& route,
                                   QObject* parent)
    : QObject(parent) {
  connect(form.hscrolPercent, &kyDial::DialChange, this,
          [route](qint16& nValue) { route(&Generator::wobbleDepthChanged, nValue); });
  connect(form.LED1, &LED::Click, this, [route, lamp = form.LED1] {
    route(&Generator::wobbulationSwitched, lamp->State());
  });
  // The bar's drag and its release both set the rate: the bar spans a tenth of the rate.
  connect(form.HScroll1, &QScrollBar::valueChanged, this,
          [route](int value) { route(&Generator::rateBarMoved, value); });
  connect(form.Command2, &QToolButton::clicked, this,
          [route] { route(&Generator::restoreOwnRate); });
}

}  // namespace vexa
