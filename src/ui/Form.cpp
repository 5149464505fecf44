#include "ui/Form.h"

#include <QApplication>
#include <algorithm>
#include <stdexcept>

#include "controls/Palette.h"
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

QWidget* makeFrame(const ControlRow& row, QWidget* parent) {
  if (row.look == Look::Panel) return new QWidget(parent);  // borderless, caption not shown
  return new EtchedFrame(row.caption, parent);
}

QWidget* makeLabel(const ControlRow& row, QWidget* parent) {
  auto* label = new QLabel(row.caption, parent);
  label->setAlignment(row.alignment);
  label->setWordWrap(true);
  return label;
}

QWidget* makeTextBox(const ControlRow& row, QWidget* parent) {
  auto* box = new QLineEdit(row.caption, parent);
  box->setAlignment(row.alignment);
  if (row.look == Look::Digit) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  return box;
}

QWidget* makeButton(const ControlRow& row, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(row.caption);
  if (*row.picture != '\0') {
    const QPixmap symbol = pictureFile(row.picture, button->devicePixelRatioF());
    button->setIcon(symbol);
    button->setIconSize(symbol.deviceIndependentSize().toSize());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  }
  if (row.color.isValid()) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, row.color);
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

QWidget* makeScrollBar(const ControlRow& row, QWidget* parent) {
  const ScrollRange range = row.range.value_or(ScrollRange{});
  QScrollBar* bar = range.maximumAtTop ? new DigitWheel(parent) : new QScrollBar(parent);
  bar->setOrientation(row.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal);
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

QWidget* makeImage(const ControlRow& row, QWidget* parent) {
  auto* image = new QLabel(parent);
  image->setPixmap(pictureFile(row.picture, image->devicePixelRatioF()));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return image;
}

QWidget* makeLine(const ControlRow& row, QWidget* parent) {
  auto* line = new QWidget(parent);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, row.color);
  line->setPalette(palette);
  line->setAutoFillBackground(true);
  return line;
}

QWidget* makePictureBox(const ControlRow&, QWidget* parent) {
  auto* panel = new OscilloscopePanel(parent);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, kScopeGreen);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

template <typename Control>
QWidget* makeStoredControl(const ControlRow& row, QWidget* parent) {
  auto* control = new Control(parent);
  control->readProperties(storedProperties(row));
  return control;
}

QWidget* makeWidget(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Frame: return makeFrame(row, parent);
    case ControlKind::Label: return makeLabel(row, parent);
    case ControlKind::TextBox: return makeTextBox(row, parent);
    case ControlKind::GraphicalButton: return makeButton(row, parent);
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: return makeScrollBar(row, parent);
    case ControlKind::Image: return makeImage(row, parent);
    case ControlKind::Line: return makeLine(row, parent);
    case ControlKind::PictureBox: return makePictureBox(row, parent);
    case ControlKind::Dial: return makeStoredControl<kyDial>(row, parent);
    case ControlKind::Switch: return makeStoredControl<kySwitch>(row, parent);
    case ControlKind::Led: return makeStoredControl<LED>(row, parent);
    case ControlKind::Lcd: return makeStoredControl<LCDDisplay>(row, parent);
    case ControlKind::Timer: break;
  }
  return nullptr;
}

void makeTimer(const ControlRow& row, QWidget& window) {
  auto* timer = new QTimer(&window);
  timer->setObjectName(controlName(row.name, row.index));
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(row.timer.intervalMs);
  // An enabled timer with interval 0 does not tick (the modulation timer waits so for its
  // interval); a QTimer with interval 0 would fire continuously, so it is not started.
  if (row.timer.enabled && row.timer.intervalMs > 0) timer->start();
}

template <typename T, typename Parent>
T* find(Parent& window, const char* name, int index = -1) {
  T* found = window.template findChild<T*>(controlName(name, index));
  if (found == nullptr) throw std::logic_error(std::string("no control ") + name);
  return found;
}

template <typename T, std::size_t N>
void findArray(QWidget& window, const char* name, std::array<T*, N>& out, int first = 0) {
  for (std::size_t i = 0; i < N; ++i) out[i] = find<T>(window, name, first + static_cast<int>(i));
}

}  // namespace

Form Form::build(QWidget& window) {
  for (const ControlRow& row : formLayout()) {
    if (row.kind == ControlKind::Timer) {
      makeTimer(row, window);
      continue;
    }
    QWidget* parent = *row.container == '\0' ? &window : find<QWidget>(window, row.container);
    QWidget* widget = makeWidget(row, parent);
    widget->setObjectName(controlName(row.name, row.index));
    applyLook(*widget, row.look);
    widget->setGeometry(toPixels(row.twips));
    if (row.look == Look::Caption) widget->adjustSize();  // sized to its text
    widget->setVisible(row.visible);
  }

  for (const ControlTip& tip : controlTips()) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      if (name == controlName(tip.name, tip.index) ||
          (tip.index < 0 && name.startsWith(QString(tip.name) + "("))) {
        widget->setToolTip(tip.tip);
      }
    }
  }
  const auto order = tabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(find<QWidget>(window, order[i - 1]), find<QWidget>(window, order[i]));
  }

  Form f;
  findArray(window, "bttnShape", f.bttnShape);
  findArray(window, "bttnSamples", f.bttnSamples);
  findArray(window, "bttnBuffer", f.bttnBuffer);
  findArray(window, "bttnDB", f.bttnDB);
  findArray(window, "bttnOnOff", f.bttnOnOff);
  f.ctDial2 = find<kyDial>(window, "ctDial2");
  f.lblVol = find<QLabel>(window, "lblVol");
  findArray(window, "Image2", f.Image2);
  f.bttnProg5 = find<QToolButton>(window, "bttnProg", 5);
  f.ctDial1 = find<kyDial>(window, "ctDial1");
  f.LCDDisplay1 = find<LCDDisplay>(window, "LCDDisplay1");
  f.LCDDisplay2 = find<LCDDisplay>(window, "LCDDisplay2");
  f.scrThousands = find<QScrollBar>(window, "scrThousands");
  f.scrHundreds = find<QScrollBar>(window, "scrHundreds");
  f.scrTens = find<QScrollBar>(window, "scrTens");
  f.scrUnits = find<QScrollBar>(window, "scrUnits");
  f.scrDecimal = find<QScrollBar>(window, "scrDecimal");
  f.txtThousands = find<QLineEdit>(window, "txtThousands");
  f.txtHundreds = find<QLineEdit>(window, "txtHundreds");
  f.txtTens = find<QLineEdit>(window, "txtTens");
  f.txtUnits = find<QLineEdit>(window, "txtUnits");
  f.txtDecimal = find<QLineEdit>(window, "txtDecimal");
  f.lblhead = find<QLabel>(window, "lblhead");
  f.picOsc = find<OscilloscopePanel>(window, "picOsc");
  f.lblGraph = find<QLabel>(window, "lblGraph");
  f.LED1 = find<LED>(window, "LED1");
  f.hscrolPercent = find<kyDial>(window, "hscrolPercent");
  f.lblWob = find<QLabel>(window, "lblWob");
  findArray(window, "lblFreq", f.lblFreq);
  f.HScroll1 = find<QScrollBar>(window, "HScroll1");
  f.Command2 = find<QToolButton>(window, "Command2");
  f.TimerWob = find<QTimer>(window, "TimerWob");
  f.chkChop = find<LED>(window, "chkChop");
  f.hscrChop = find<kyDial>(window, "hscrChop");
  f.HScroll2 = find<kyDial>(window, "HScroll2");
  f.lblChop = find<QLabel>(window, "lblChop");
  f.lblChopFrequency = find<QLabel>(window, "lblChopFrequency");
  f.tmrChop = find<QTimer>(window, "tmrChop");
  f.hscMod = find<QScrollBar>(window, "hscMod");
  f.lblAmpMod = find<QLabel>(window, "lblAmpMod");
  f.tmrMod = find<QTimer>(window, "tmrMod");
  findArray(window, "txtSweep", f.txtSweep);
  f.cmbSweep = find<QToolButton>(window, "cmbSweep");
  f.cmbEndSweep = find<QToolButton>(window, "cmbEndSweep");
  f.lblSweepMessage = find<QLabel>(window, "lblSweepMessage");
  f.tmrSweep = find<QTimer>(window, "tmrSweep");
  return f;
}

}  // namespace vexa
