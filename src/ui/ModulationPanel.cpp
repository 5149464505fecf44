#include "ui/ModulationPanel.h"

#include "ui/Form.h"

namespace vexa {

ModulationPanel::ModulationPanel(const Form& form, const GeneratorRoute& route,
                                 QObject* parent)
    : QObject(parent) {
  QScrollBar* bar = form.hscMod;
  // Without tracking, valueChanged is the Change of a released drag or a click; sliderMoved is
  // the Scroll while the thumb is dragged.
  bar->setTracking(false);
  connect(bar, &QScrollBar::sliderMoved, this, [route](int value) {
    route(&Generator::modulationBarMoved, static_cast<std::int16_t>(value));
  });
  connect(bar, &QScrollBar::valueChanged, this, [route](int value) {
    route(&Generator::modulationBarChanged, static_cast<std::int16_t>(value));
  });
}

}  // namespace vexa
