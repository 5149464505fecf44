#include "ui/ModulationPanel.h"

#include "effects/AmplitudeModulation.h"
#include "ui/Form.h"

namespace vexa {

ModulationPanel::ModulationPanel(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent) {
  QScrollBar* bar = form.hscMod;
  QLabel* caption = form.lblAmpMod;
  // Without tracking, valueChanged is the Change of a released drag or a click; sliderMoved is
  // the Scroll while the thumb is dragged.
  bar->setTracking(false);
  connect(bar, &QScrollBar::sliderMoved, this,
          [&generator](int value) { generator.modulationBarMoved(static_cast<std::int16_t>(value)); });
  connect(bar, &QScrollBar::valueChanged, this, [&generator, caption](int value) {
    const auto v = static_cast<std::int16_t>(value);
    generator.modulationBarMoved(v);
    caption->setText(QString::fromStdString(lblAmpModCaption(v)));
  });
  // The output moves the envelope at the bar's speed (also while the thumb is dragged); the
  // timer only redraws what shows it.
  connect(form.tmrMod, &QTimer::timeout, this, [&generator] { generator.modulationTick(); });
}

}  // namespace vexa
