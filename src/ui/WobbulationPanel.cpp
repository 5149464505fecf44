#include "ui/WobbulationPanel.h"

#include "ui/Form.h"
#include "ui/TimerInterval.h"

namespace vexa {

WobbulationPanel::WobbulationPanel(const Form& form, Generator& generator, QObject* parent)
    : QObject(parent), form_(form), generator_(generator) {
  connect(form.hscrolPercent, &kyDial::DialChange, this, [this](qint16& nValue) {
    show(wobbulation_.depthChanged(nValue, playingRate(), generator_.state().frequency));
  });
  connect(form.LED1, &LED::Click, this, &WobbulationPanel::lampClicked);
  connect(form.TimerWob, &QTimer::timeout, this, &WobbulationPanel::tick);
  // The bar's drag and its release both set the rate: the bar spans a tenth of the rate.
  connect(form.HScroll1, &QScrollBar::valueChanged, this, [this](int value) { setRate(value * 10); });
  connect(form.Command2, &QToolButton::clicked, this, [this] { setRate(0); });
}

std::int32_t WobbulationPanel::playingRate() const {
  const auto& buffer = generator_.state().soundBuffer;
  return buffer ? buffer->getFrequency() : 0;
}

void WobbulationPanel::setRate(std::int32_t rate) {
  if (auto& buffer = generator_.state().soundBuffer) buffer->setFrequency(rate);
}

void WobbulationPanel::show(const WobbulationCaptions& captions) {
  form_.lblWob->setText(QString::fromStdString(captions.lblWob));
  form_.lblFreq[0]->setText(QString::fromStdString(captions.lblFreqLow));
  form_.lblFreq[1]->setText(QString::fromStdString(captions.lblFreqHigh));
  setTimerInterval(*form_.TimerWob, kWobIntervalMs);  // a running swing keeps running
}

void WobbulationPanel::CalculateWobbulation() {
  show(wobbulation_.CalculateWobbulation(playingRate(), generator_.state().frequency));
}

void WobbulationPanel::lampClicked() {
  if (form_.LED1->State()) {
    wobbulation_.start(playingRate());
    form_.TimerWob->start(kWobIntervalMs);
  } else {
    form_.TimerWob->stop();
    setRate(0);
  }
}

void WobbulationPanel::switchOff() {
  form_.LED1->setState(false);
  lampClicked();
}

void WobbulationPanel::tick() { setRate(wobbulation_.tick()); }

}  // namespace vexa
