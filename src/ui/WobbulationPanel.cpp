#include "ui/WobbulationPanel.h"

#include "ui/Form.h"

namespace vexa {

WobbulationPanel::WobbulationPanel(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent) {
  connect(form.hscrolPercent, &kyDial::DialChange, this,
          [&generator](qint16& nValue) { generator.wobbleDepthChanged(nValue); });
  connect(form.LED1, &LED::Click, this,
          [&generator, lamp = form.LED1] { generator.wobbulationSwitched(lamp->State()); });
  connect(form.TimerWob, &QTimer::timeout, this, [&generator] { generator.wobbulationTick(); });
  // The bar's drag and its release both set the rate: the bar spans a tenth of the rate.
  connect(form.HScroll1, &QScrollBar::valueChanged, this,
          [&generator](int value) { generator.rateBarMoved(value); });
  connect(form.Command2, &QToolButton::clicked, this, [&generator] { generator.restoreOwnRate(); });
}

}  // namespace vexa
