#include "ui/Form.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "controls/PictureFile.h"
#include "ui/DigitWheel.h"
#include "ui/DigitWheelStyle.h"
#include "ui/EtchedFrame.h"
#include "ui/FormLayout.h"
#include "ui/FormProperties.h"
#include "ui/FormStyle.h"

namespace vexa {

QString controlName(const char* name, int index) {
  return index < 0 ? QString(name) : QStringLiteral("%1(%2)").arg(name).arg(index);
}

namespace {

QWidget* makeFrame(const ControlSpec& spec, QWidget* parent) {
  if (spec.look == Look::Panel) return new QWidget(parent);  // borderless, caption not shown
  return new EtchedFrame(spec.caption, parent);
}

QWidget* makeLabel(const ControlSpec& spec, QWidget* parent) {
  auto* label = new QLabel(spec.caption, parent);
  label->setAlignment(spec.alignment);
  label->setWordWrap(true);
  return label;
}

QWidget* makeTextBox(const ControlSpec& spec, QWidget* parent) {
  auto* box = new QLineEdit(spec.caption, parent);
  box->setAlignment(spec.alignment);
  if (spec.look == Look::Digit) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  return box;
}

QWidget* makeButton(const ControlSpec& spec, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(spec.caption);
  if (*spec.picture != '\0') {
    const QPixmap symbol = pictureFile(spec.picture, button->devicePixelRatioF());
    button->setIcon(symbol);
    button->setIconSize(symbol.deviceIndependentSize().toSize());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  }
  if (spec.color.isValid()) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, spec.color);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
  }
  return button;
}

// The digit boxes leave 8 px of their wheel visible above them and 7 px below (120 and 105
// twips); each arrow keeps 7 px, so both arrows are the same size.
constexpr int kWheelArrowHeight = 7;

// One style for all five wheels, living as long as the application.
QStyle& digitWheelStyle() {
  static auto* style = [] {
    auto* wheels = new DigitWheelStyle(kWheelArrowHeight);
    wheels->setParent(qApp);
    return wheels;
  }();
  return *style;
}

QWidget* makeScrollBar(const ControlSpec& spec, QWidget* parent) {
  const ScrollRange range = spec.range.value_or(ScrollRange{});
  QScrollBar* bar = range.maximumAtTop ? new DigitWheel(parent) : new QScrollBar(parent);
  bar->setOrientation(spec.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal);
  // A scroll bar's upper arrow always lowers its value. A wheel that shows its highest digit at
  // the top, raised by the upper arrow, therefore holds minus its digit (see wheelDigit).
  const int sign = range.maximumAtTop ? -1 : 1;
  bar->setRange(std::min(sign * range.minimum, sign * range.maximum),
                std::max(sign * range.minimum, sign * range.maximum));
  bar->setValue(sign * range.value);
  bar->setSingleStep(1);
  bar->setPageStep(range.largeStep);
  bar->setFocusPolicy(Qt::StrongFocus);
  if (range.maximumAtTop) bar->setStyle(&digitWheelStyle());
  return bar;
}

QWidget* makeImage(const ControlSpec& spec, QWidget* parent) {
  auto* image = new QLabel(parent);
  image->setPixmap(pictureFile(spec.picture, image->devicePixelRatioF()));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return image;
}

QWidget* makeLine(const ControlSpec& spec, QWidget* parent) {
  auto* line = new QWidget(parent);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, spec.color);
  line->setPalette(palette);
  line->setAutoFillBackground(true);
  return line;
}

QWidget* makePictureBox(const ControlSpec&, QWidget* parent) {
  auto* panel = new OscilloscopePanel(parent);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(0, 64, 0));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

template <typename Control>
QWidget* makeStoredControl(const ControlSpec& spec, QWidget* parent) {
  auto* control = new Control(parent);
  control->readProperties(storedProperties(spec));
  return control;
}

QWidget* makeWidget(const ControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::Frame: return makeFrame(spec, parent);
    case ControlKind::Label: return makeLabel(spec, parent);
    case ControlKind::TextBox: return makeTextBox(spec, parent);
    case ControlKind::GraphicalButton: return makeButton(spec, parent);
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: return makeScrollBar(spec, parent);
    case ControlKind::Image: return makeImage(spec, parent);
    case ControlKind::Line: return makeLine(spec, parent);
    case ControlKind::PictureBox: return makePictureBox(spec, parent);
    case ControlKind::Dial: return makeStoredControl<kyDial>(spec, parent);
    case ControlKind::Switch: return makeStoredControl<kySwitch>(spec, parent);
    case ControlKind::Led: return makeStoredControl<LED>(spec, parent);
    case ControlKind::Lcd: return makeStoredControl<LCDDisplay>(spec, parent);
    case ControlKind::Timer: break;
  }
  return nullptr;
}

QTimer& makeTimer(const ControlSpec& spec, QWidget& window) {
  auto* timer = new QTimer(&window);
  timer->setObjectName(controlName(spec.name, spec.index));
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(spec.timer.intervalMs);
  // An enabled timer with interval 0 does not tick (the modulation timer waits so for its
  // interval); a QTimer with interval 0 would fire continuously, so it is not started.
  if (spec.timer.enabled && spec.timer.intervalMs > 0) timer->start();
  return *timer;
}

// What a control does, if the tips name it: by its own name and index, or as an element of an
// array whose tip covers every element.
const char* tipFor(const ControlSpec& spec) {
  for (const ControlTip& tip : controlTips()) {
    if (std::strcmp(tip.name, spec.name) == 0 && (tip.index == spec.index || tip.index < 0)) {
      return tip.tip;
    }
  }
  return nullptr;
}

// The controls built so far by their object names, so that a container, a step of the tab
// order or a field of the form is one look-up rather than a search of every control.
class BuiltControls {
 public:
  void add(QObject& control) { byName_.insert(control.objectName(), &control); }

  template <typename T>
  T* find(const char* name, int index = -1) const {
    T* found = qobject_cast<T*>(byName_.value(controlName(name, index)));
    if (found == nullptr) throw std::logic_error(std::string("no control ") + name);
    return found;
  }

  template <typename T, std::size_t N>
  void findArray(const char* name, std::array<T*, N>& out, int first = 0) const {
    for (std::size_t i = 0; i < N; ++i) out[i] = find<T>(name, first + static_cast<int>(i));
  }

 private:
  QHash<QString, QObject*> byName_;
};

}  // namespace

Form Form::build(QWidget& window) {
  BuiltControls built;
  for (const ControlSpec& spec : formLayout()) {
    if (spec.kind == ControlKind::Timer) {
      built.add(makeTimer(spec, window));
      continue;
    }
    QWidget* parent = *spec.container == '\0' ? &window : built.find<QWidget>(spec.container);
    QWidget* widget = makeWidget(spec, parent);
    widget->setObjectName(controlName(spec.name, spec.index));
    applyLook(*widget, spec.look);
    widget->setGeometry(toPixels(spec.twips));
    if (spec.look == Look::Caption) widget->adjustSize();  // sized to its text
    widget->setVisible(spec.visible);
    if (const char* tip = tipFor(spec)) widget->setToolTip(tip);
    built.add(*widget);
  }

  const auto order = tabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(built.find<QWidget>(order[i - 1]), built.find<QWidget>(order[i]));
  }

  Form f;
  built.findArray("bttnShape", f.bttnShape);
  built.findArray("bttnSamples", f.bttnSamples);
  built.findArray("bttnBuffer", f.bttnBuffer);
  built.findArray("bttnDB", f.bttnDB);
  built.findArray("bttnOnOff", f.bttnOnOff);
  f.ctDial2 = built.find<kyDial>("ctDial2");
  f.lblVol = built.find<QLabel>("lblVol");
  built.findArray("Image2", f.Image2);
  f.bttnProg5 = built.find<QToolButton>("bttnProg", 5);
  f.ctDial1 = built.find<kyDial>("ctDial1");
  f.LCDDisplay1 = built.find<LCDDisplay>("LCDDisplay1");
  f.LCDDisplay2 = built.find<LCDDisplay>("LCDDisplay2");
  f.scrThousands = built.find<QScrollBar>("scrThousands");
  f.scrHundreds = built.find<QScrollBar>("scrHundreds");
  f.scrTens = built.find<QScrollBar>("scrTens");
  f.scrUnits = built.find<QScrollBar>("scrUnits");
  f.scrDecimal = built.find<QScrollBar>("scrDecimal");
  f.txtThousands = built.find<QLineEdit>("txtThousands");
  f.txtHundreds = built.find<QLineEdit>("txtHundreds");
  f.txtTens = built.find<QLineEdit>("txtTens");
  f.txtUnits = built.find<QLineEdit>("txtUnits");
  f.txtDecimal = built.find<QLineEdit>("txtDecimal");
  f.lblhead = built.find<QLabel>("lblhead");
  f.picOsc = built.find<OscilloscopePanel>("picOsc");
  f.lblGraph = built.find<QLabel>("lblGraph");
  f.LED1 = built.find<LED>("LED1");
  f.hscrolPercent = built.find<kyDial>("hscrolPercent");
  f.lblWob = built.find<QLabel>("lblWob");
  built.findArray("lblFreq", f.lblFreq);
  f.HScroll1 = built.find<QScrollBar>("HScroll1");
  f.Command2 = built.find<QToolButton>("Command2");
  f.TimerWob = built.find<QTimer>("TimerWob");
  f.chkChop = built.find<LED>("chkChop");
  f.hscrChop = built.find<kyDial>("hscrChop");
  f.HScroll2 = built.find<kyDial>("HScroll2");
  f.lblChop = built.find<QLabel>("lblChop");
  f.lblChopFrequency = built.find<QLabel>("lblChopFrequency");
  f.tmrChop = built.find<QTimer>("tmrChop");
  f.hscMod = built.find<QScrollBar>("hscMod");
  f.lblAmpMod = built.find<QLabel>("lblAmpMod");
  f.tmrMod = built.find<QTimer>("tmrMod");
  built.findArray("txtSweep", f.txtSweep);
  f.cmbSweep = built.find<QToolButton>("cmbSweep");
  f.cmbEndSweep = built.find<QToolButton>("cmbEndSweep");
  f.lblSweepMessage = built.find<QLabel>("lblSweepMessage");
  f.tmrSweep = built.find<QTimer>("tmrSweep");
  return f;
}

}  // namespace vexa
