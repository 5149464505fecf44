#include "ui/GeneratorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <optional>

#include "common/NumberFormat.h"
#include "controls/Palette.h"
#include "controls/Twips.h"
#include "controls/accessible/QuietAccessibility.h"
#include "engine/OscilloscopeTrace.h"
#include "frequency/FrequencyScale.h"
#include "ui/ChopPanel.h"
#include "ui/DigitalSelector.h"
#include "ui/FormLayout.h"
#include "ui/FormStyle.h"
#include "ui/ModulationPanel.h"
#include "ui/OutputWatch.h"
#include "ui/ProgramIcon.h"
#include "ui/RefusalBalloon.h"
#include "ui/SweepBoxFilter.h"
#include "ui/SweepPanel.h"
#include "ui/SwitchGroupKeys.h"
#include "ui/WindowAccessibility.h"
#include "ui/WindowPlace.h"
#include "ui/WobbulationPanel.h"

namespace vexa {

GeneratorWindow::GeneratorWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      beep_(&QApplication::beep) {
  installWindowAccessibility();
  // The class is GeneratorWindow; the window keeps its own name, which a knob shares.
  setObjectName("hscrolPercent");
  setWindowTitle(kWindowCaption);
  setWindowIcon(programIcon());
  setFont(windowFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSlate);
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(twipsToPixels(kClientTwips.width()), twipsToPixels(kClientTwips.height()));
  form_ = Form::build(*this);
  // A screen reader hears the frequency knob as the pitch the read-outs name (while a sweep
  // runs, the pitch heard), and its other positions as the frequencies of its scale.
  form_.ctDial1->setValueText([this] {
    return QString::fromStdString(formatFixed(shown_.trace.frequency, 1)) + " Hz";
  });
  form_.ctDial1->setQuantity([this](qint16 position) -> double {
    if (position == form_.ctDial1->Value()) return shown_.trace.frequency;
    return knobFrequency(position);
  });
  selector_ = new DigitalSelector(form_, route_, this);
  balloon_ = new RefusalBalloon(*this);
  connect(selector_, &DigitalSelector::turnRefused, balloon_, &RefusalBalloon::showBeside);
  // The eye reads a typed frequency on the displays; a screen reader hears it once, entered.
  connect(selector_, &DigitalSelector::typedEntered, this, [this](float hertz) {
    form_.lblSweepMessage->tell(QString::fromStdString(formatFixed(hertz, 1)) + " Hz");
  });
  for (std::size_t g = 0; g < switchKeys_.size(); ++g) {
    switchKeys_[g] = new SwitchGroupKeys(form_.switchGroups()[g], this);
  }
  new WobbulationPanel(form_, route_, this);
  new ChopPanel(form_, route_, this);
  new ModulationPanel(form_, route_, this);
  new SweepPanel(form_, route_, this);
  new SweepBoxFilter(form_.txtSweep, [this] { beep_(); }, this);
  routeEvents();
  QApplication::instance()->installEventFilter(this);
}

GeneratorWindow::~GeneratorWindow() = default;

void GeneratorWindow::load(const Generator::DeviceOpener& open) {
  generator_.startUp(open);
  render(generator_.takeOneShots(), RenderCause::User);
  centerform();
  outputWatch_ = new OutputWatch(generator_.soundDevice(), *this);
  // The knobs whose handlers start-up fed stand where their read-outs say, so the first touch
  // moves on from there instead of jumping.
  form_.ctDial2->setValue(kStartUpKnobs.level);
  form_.hscrChop->setValue(kStartUpKnobs.chopMark);
  form_.HScroll2->setValue(kStartUpKnobs.chopRate);
}

void GeneratorWindow::routeEvents() {
  const auto routeGroup = [this](std::size_t group, void (Generator::*select)(std::int16_t)) {
    const auto switches = form_.switchGroups()[group];
    for (std::size_t i = 0; i < switches.size(); ++i) {
      connect(switches[i], &kySwitch::Click, this, [this, select, group, i] {
        route_(select, static_cast<std::int16_t>(i));
        switchKeys_[group]->settleFocus();
      });
    }
  };
  // In the view's order of the groups.
  routeGroup(0, &Generator::selectShape);
  routeGroup(1, &Generator::selectSampleRate);
  routeGroup(2, &Generator::selectBufferLength);
  routeGroup(3, &Generator::selectAttenuation);
  routeGroup(4, &Generator::switchOnOff);
  connect(form_.ctDial2, &kyDial::DialChange, this,
          [this](qint16& nValue) { route_(&Generator::levelChanged, nValue); });
  connect(form_.ctDial1, &kyDial::DialChange, this, [this](qint16&) {
    route_(&Generator::enterFrequency, knobFrequency(form_.ctDial1->Value()));
  });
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
    if (widget != nullptr && widget->window() == this) {
      form_.lblSweepMessage->dismiss();
      balloon_->hide();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void GeneratorWindow::closeEvent(QCloseEvent* event) {
  generator_.unload();
  event->accept();
  QApplication::quit();
}

namespace {

void showText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void showText(QLabel* label, const std::string& text) {
  showText(label, QString::fromStdString(text));
}

void showVisible(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void showValue(LCDDisplay* display, double value, bool announce) {
  if (display->Value() != value) display->setValue(value, announce);
}

void showChoice(std::span<kySwitch* const> switches, int choice) {
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const bool on = static_cast<int>(i) == choice;
    if (switches[i]->Value() != on) switches[i]->setValue(on);
  }
}

void showLamp(LED* lamp, bool lit) {
  if (lamp->State() != lit) lamp->setState(lit);
}

}  // namespace

void GeneratorWindow::render(const OneShots& oneShots, RenderCause cause) {
  const GeneratorView view = generator_.view();
  const bool userCaused = cause == RenderCause::User;
  // While the tone moves, the wheels, the knob and the bars follow it on every refresh; a
  // screen reader told of each change falls behind the user's keys. It reads them when asked,
  // and hears unasked only the control that has the focus, at a listener's pace.
  std::optional<QuietAccessibility> quiet;
  if (!userCaused) quiet.emplace(refresh_.heard(view.moving) ? focusWidget() : nullptr);
  showText(form_.lblhead, QString::fromStdString(view.header).replace("\r\n", "\n"));

  // The wheels and the frequency knob name the tone, so that their next step moves on from it.
  selector_->SetDigitalSelector(view.wheels);
  const qint16 knob = knobPositionFor(view.wheels);
  if (form_.ctDial1->Value() != knob) form_.ctDial1->setValue(knob);
  showValue(form_.LCDDisplay1, view.frequency, userCaused);
  showValue(form_.LCDDisplay2, view.period, userCaused);
  if (view.trace != shown_.trace) drawTrace(view.trace);
  showText(form_.lblVol, view.level);

  for (std::size_t g = 0; g < switchKeys_.size(); ++g) {
    showChoice(form_.switchGroups()[g], view.choice[g]);
    switchKeys_[g]->followChoice();
  }
  showVisible(form_.Image2[0], view.on);
  showVisible(form_.Image2[1], !view.on);

  showText(form_.lblWob, view.wobbulation.lblWob);
  showText(form_.lblFreq[0], view.wobbulation.lblFreqLow);
  showText(form_.lblFreq[1], view.wobbulation.lblFreqHigh);
  showLamp(form_.LED1, view.wobbling);
  showText(form_.lblChop, view.chopMark);
  showText(form_.lblChopFrequency, view.chopPulse);
  showLamp(form_.chkChop, view.chopping);
  {
    // The generator shows the bar; only the user's hand on it asks for a rate.
    QScrollBar* bar = form_.HScroll1;
    const QSignalBlocker quiet(bar);
    if (bar->maximum() != view.rateBar.maximum || bar->minimum() != view.rateBar.minimum) {
      bar->setRange(view.rateBar.minimum, view.rateBar.maximum);
    }
    if (bar->value() != view.rateBarValue) bar->setValue(view.rateBarValue);
  }
  showText(form_.lblAmpMod, view.modulationCaption);
  shown_ = view;
  quiet.reset();  // whoever watches the window render is heard as ever
  for (const OneShot& oneShot : oneShots) carryOut(oneShot);
  refresh_.follow(view.moving);
  emit rendered(view);
}

void GeneratorWindow::carryOut(const OneShot& oneShot) {
  const QString text = QString::fromStdString(oneShot.text);
  switch (oneShot.kind) {
    case OneShot::Kind::WriteSweepStart:
      // A text the user edits too changes only when the generator writes it.
      form_.txtSweep[0]->setText(text);
      return;
    case OneShot::Kind::Refuse:
      beep_();
      form_.lblSweepMessage->announce(text);
      return;
    case OneShot::Kind::Announce:
      form_.lblSweepMessage->announce(text);
      return;
  }
}

void GeneratorWindow::drawTrace(const TraceInputs& trace) {
  const QSize inner = form_.picOsc->innerSize();
  const OscilloscopePicture picture = oscilloscopePicture(
      trace.frequency, trace.level, trace.shape, trace.ampFactor, inner.width(), inner.height());
  form_.lblGraph->setText(QString::fromStdString(picture.caption));
  form_.picOsc->draw(picture);
  // A screen reader hears what the picture shows, only when that changes (under amplitude
  // modulation the trace is drawn on every refresh).
  const QString description =
      QStringLiteral("%1 wave, %2 across")
          .arg(form_.bttnShape[static_cast<std::size_t>(trace.shape)]->Caption(),
               form_.lblGraph->text());
  if (description != form_.picOsc->accessibleDescription()) {
    form_.picOsc->setAccessibleDescription(description);
  }
}

void GeneratorWindow::centerform() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  move(windowPlace(screen->geometry(), screen->availableGeometry(), frameGeometry().size()));
  unsetCursor();
}

}  // namespace vexa
