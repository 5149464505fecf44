#include "ui/GeneratorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSignalBlocker>

#include "common/NumberFormat.h"
#include "common/Rounding.h"
#include "controls/Palette.h"
#include "controls/Twips.h"
#include "engine/OscilloscopeTrace.h"
#include "frequency/FrequencyScale.h"
#include "ui/ChopPanel.h"
#include "ui/DigitalSelector.h"
#include "ui/FormAccessibility.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/ModulationPanel.h"
#include "ui/OutputWatch.h"
#include "ui/SweepBoxFilter.h"
#include "ui/SweepPanel.h"
#include "ui/TimerInterval.h"
#include "ui/WindowAccessibility.h"
#include "ui/WobbulationPanel.h"

namespace vexa {

GeneratorWindow::GeneratorWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      generator_(*this),
      beep_(&QApplication::beep) {
  installWindowAccessibility();
  // The class is GeneratorWindow; the window keeps its own name, which a knob shares.
  setObjectName("hscrolPercent");
  setWindowTitle(kWindowCaption);
  setFont(windowFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSlate);
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(twipsToPixels(kClientTwips.width()), twipsToPixels(kClientTwips.height()));
  form_ = Form::build(*this);
  describeForm(*this, form_, [this] {
    return QString::fromStdString(formatFixed(generator_.state().frequency, 1)) + " Hz";
  });
  selector_ = new DigitalSelector(form_, generator_, this);
  new WobbulationPanel(form_, generator_, this);
  new ChopPanel(form_, generator_, this);
  new ModulationPanel(form_, generator_, this);
  new SweepPanel(form_, generator_, this);
  new SweepBoxFilter(form_.txtSweep, [this] { beep_(); }, this);
  routeEvents();
  QApplication::instance()->installEventFilter(this);
}

GeneratorWindow::~GeneratorWindow() = default;

void GeneratorWindow::load(const Generator::DeviceOpener& open) {
  generator_.startUp(open);
  outputWatch_ = new OutputWatch(generator_.soundDevice(), *this);
  // The knobs whose handlers start-up fed stand where their read-outs say, so the first touch
  // moves on from there instead of jumping.
  form_.ctDial2->setValue(kStartUpKnobs.level);
  form_.hscrChop->setValue(kStartUpKnobs.chopMark);
  form_.HScroll2->setValue(kStartUpKnobs.chopRate);
}

void GeneratorWindow::routeEvents() {
  const auto routeGroup = [this](auto& switches, void (Generator::*select)(std::int16_t)) {
    for (std::size_t i = 0; i < switches.size(); ++i) {
      connect(switches[i], &kySwitch::Click, this,
              [this, select, i] { (generator_.*select)(static_cast<std::int16_t>(i)); });
    }
  };
  routeGroup(form_.bttnShape, &Generator::selectShape);
  routeGroup(form_.bttnSamples, &Generator::selectSampleRate);
  routeGroup(form_.bttnBuffer, &Generator::selectBufferLength);
  routeGroup(form_.bttnDB, &Generator::selectAttenuation);
  routeGroup(form_.bttnOnOff, &Generator::switchOnOff);
  connect(form_.ctDial2, &kyDial::DialChange, this,
          [this](qint16& nValue) { generator_.levelChanged(nValue); });
  connect(form_.ctDial1, &kyDial::DialChange, this,
          [this](qint16&) { generator_.enterFrequency(knobFrequency(form_.ctDial1->Value())); });
  connect(form_.bttnProg5, &QToolButton::clicked, this, &GeneratorWindow::Exit);
}

void GeneratorWindow::Exit() {
  generator_.exit();
  QApplication::exit(0);
}

bool GeneratorWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget != nullptr && widget->window() == this) form_.lblSweepMessage->clear();
  }
  return QWidget::eventFilter(watched, event);
}

void GeneratorWindow::closeEvent(QCloseEvent* event) {
  generator_.unload();
  event->accept();
  QApplication::quit();
}

void GeneratorWindow::SetDigitalSelector(float hertz) {
  selector_->SetDigitalSelector(hertz);
  // The frequency knob follows too, so its next step moves on from the tone that plays.
  form_.ctDial1->setValue(knobPositionFor(hertz));
}

void GeneratorWindow::showFrequency(double hertz) { form_.LCDDisplay1->setValue(hertz); }

void GeneratorWindow::showPeriod(double milliseconds) { form_.LCDDisplay2->setValue(milliseconds); }

void GeneratorWindow::showLevel(const std::string& caption) {
  form_.lblVol->setText(QString::fromStdString(caption));
}

void GeneratorWindow::drawTrace(float frequency, float level) {
  const QSize inner = form_.picOsc->innerSize();
  const GeneratorState& state = generator_.state();
  const OscilloscopePicture picture = oscilloscopePicture(
      frequency, level, state.shape, state.ampFactor, inner.width(), inner.height());
  form_.lblGraph->setText(QString::fromStdString(picture.caption));
  form_.picOsc->draw(picture);
  // A screen reader hears what the picture shows, only when that changes (under amplitude
  // modulation the trace is drawn every millisecond).
  const QString description = QStringLiteral("%1 wave, %2 across")
                                  .arg(form_.bttnShape[state.shape]->Caption(), form_.lblGraph->text());
  if (description != form_.picOsc->accessibleDescription()) {
    form_.picOsc->setAccessibleDescription(description);
  }
}

void GeneratorWindow::showHeader(const std::string& caption) {
  form_.lblhead->setText(QString::fromStdString(caption).replace("\r\n", "\n"));
}

void GeneratorWindow::setRateBar(std::int32_t maximum, std::int32_t minimum, std::int32_t value) {
  // The generator shows the bar; only the user's hand on it asks for a rate.
  const QSignalBlocker quiet(form_.HScroll1);
  form_.HScroll1->setMaximum(maximum);
  form_.HScroll1->setMinimum(minimum);
  form_.HScroll1->setValue(value);
}

void GeneratorWindow::setRateBarValue(std::int32_t value) {
  const QSignalBlocker quiet(form_.HScroll1);
  form_.HScroll1->setValue(value);
}

void GeneratorWindow::setSweepStartText(const std::string& text) {
  form_.txtSweep[0]->setText(QString::fromStdString(text));
}

void GeneratorWindow::centerform() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QSize available = screen->geometry().size();
  const QSize outer = frameGeometry().size();
  const int left = divTruncate(available.width() - outer.width(), 2);
  const int top = divTruncate(available.height() - outer.height(), 2);
  move(screen->geometry().topLeft() + QPoint(left, top));
  unsetCursor();
}

void GeneratorWindow::showChoice(SwitchGroup group, int index) {
  const auto show = [index](auto& switches) {
    for (std::size_t i = 0; i < switches.size(); ++i) {
      switches[i]->setValue(static_cast<int>(i) == index);
    }
  };
  switch (group) {
    case SwitchGroup::Shape: show(form_.bttnShape); break;
    case SwitchGroup::SampleRate: show(form_.bttnSamples); break;
    case SwitchGroup::BufferLength: show(form_.bttnBuffer); break;
    case SwitchGroup::Attenuation: show(form_.bttnDB); break;
    case SwitchGroup::OnOff: show(form_.bttnOnOff); break;
  }
}

void GeneratorWindow::showOnLamp(bool lit) {
  form_.Image2[0]->setVisible(lit);
  form_.Image2[1]->setVisible(!lit);
}

void GeneratorWindow::showWobbulation(const WobbulationCaptions& captions) {
  form_.lblWob->setText(QString::fromStdString(captions.lblWob));
  form_.lblFreq[0]->setText(QString::fromStdString(captions.lblFreqLow));
  form_.lblFreq[1]->setText(QString::fromStdString(captions.lblFreqHigh));
}

void GeneratorWindow::showChopMark(const std::string& caption) {
  form_.lblChop->setText(QString::fromStdString(caption));
}

void GeneratorWindow::showChopPulse(const std::string& caption) {
  form_.lblChopFrequency->setText(QString::fromStdString(caption));
}

void GeneratorWindow::setLamp(EffectLamp lamp, bool lit) {
  (lamp == EffectLamp::Wobbulation ? form_.LED1 : form_.chkChop)->setState(lit);
}

QTimer& GeneratorWindow::timer(EffectTimer timer) const {
  switch (timer) {
    case EffectTimer::Wobbulation: return *form_.TimerWob;
    case EffectTimer::Modulation: return *form_.tmrMod;
    case EffectTimer::Sweep: break;
  }
  return *form_.tmrSweep;
}

void GeneratorWindow::startTimer(EffectTimer which, int milliseconds) {
  timer(which).start(milliseconds);
}

void GeneratorWindow::stopTimer(EffectTimer which) { timer(which).stop(); }

void GeneratorWindow::setTimerInterval(EffectTimer which, int milliseconds) {
  vexa::setTimerInterval(timer(which), milliseconds);
}

void GeneratorWindow::refuse(const std::string& reason) {
  beep_();
  form_.lblSweepMessage->setText(QString::fromStdString(reason));
}

}  // namespace vexa
