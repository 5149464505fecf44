#include "ui/Form.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <stdexcept>

#include "controls/FocusScrollBar.h"
#include "controls/Palette.h"
#include "controls/PictureFile.h"
#include "ui/DigitWheel.h"
#include "ui/DigitWheelStyle.h"
#include "ui/EtchedFrame.h"
#include "ui/FormLayout.h"
#include "ui/FormProperties.h"
#include "ui/FormStyle.h"
#include "ui/MessageLabel.h"
#include "ui/Panel.h"
#include "ui/WindowAccessibility.h"

namespace vexa {

QString controlName(const char* name, int index) {
  return index < 0 ? QString(name) : QStringLiteral("%1(%2)").arg(name).arg(index);
}

namespace {

QWidget* makeFrame(const ControlRow& row, QWidget* parent) {
  if (row.look == Look::Panel) return new Panel(parent);  // borderless, caption not shown
  return new EtchedFrame(row.caption, parent);
}

QWidget* makeLabel(const ControlRow& row, QWidget* parent) {
  QLabel* label = row.look == Look::Message ? new MessageLabel(parent) : new QLabel(parent);
  label->setText(row.caption);
  label->setAlignment(row.alignment);
  label->setWordWrap(true);
  return label;
}

QWidget* makeTextBox(const ControlRow& row, QWidget* parent) {
  QLineEdit* box = nullptr;
  if (row.look == Look::Digit) {
    auto* digit = new DigitBox(parent);
    digit->setShown(row.caption);
    box = digit;
  } else {
    box = new QLineEdit(row.caption, parent);
  }
  box->setAlignment(row.alignment);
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
  const Qt::Orientation orientation =
      row.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal;
  QScrollBar* bar =
      range.maximumAtTop ? new DigitWheel(parent) : new FocusScrollBar(orientation, parent);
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
    case ControlKind::Frame:
      return makeFrame(row, parent);
    case ControlKind::Label:
      return makeLabel(row, parent);
    case ControlKind::TextBox:
      return makeTextBox(row, parent);
    case ControlKind::GraphicalButton:
      return makeButton(row, parent);
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar:
      return makeScrollBar(row, parent);
    case ControlKind::Image:
      return makeImage(row, parent);
    case ControlKind::Line:
      return makeLine(row, parent);
    case ControlKind::PictureBox:
      return makePictureBox(row, parent);
    case ControlKind::Dial:
      return makeStoredControl<kyDial>(row, parent);
    case ControlKind::Switch:
      return makeStoredControl<kySwitch>(row, parent);
    case ControlKind::Led:
      return makeStoredControl<LED>(row, parent);
    case ControlKind::Lcd:
      return makeStoredControl<LCDDisplay>(row, parent);
  }
  return nullptr;
}

// The controls built so far by their object names, so that a container, a label or a step of
// the Tab order is one look-up rather than a search of every control.
class BuiltControls {
 public:
  void add(QObject& control) { byName_.insert(control.objectName(), &control); }

  template <typename T>
  T* find(const QString& objectName) const {
    T* found = qobject_cast<T*>(byName_.value(objectName));
    if (found == nullptr) throw std::logic_error("no control " + objectName.toStdString());
    return found;
  }

  template <typename T>
  T* find(const char* name, int index = -1) const {
    return find<T>(controlName(name, index));
  }

 private:
  QHash<QString, QObject*> byName_;
};

// What assistive technology is told beyond what a control tells of itself.
void describe(QWidget& widget, const ControlRow& row) {
  if (*row.accessibleName != '\0') widget.setAccessibleName(row.accessibleName);
  if (*row.description != '\0') widget.setAccessibleDescription(row.description);
  if (auto* display = qobject_cast<LCDDisplay*>(&widget)) display->setUnit(row.unit);
  if (auto* key = qobject_cast<kySwitch*>(&widget)) key->setGroupMember(true);
  if (row.quantity == nullptr) return;
  if (auto* knob = qobject_cast<kyDial*>(&widget)) knob->setQuantity(row.quantity);
  if (auto* bar = qobject_cast<FocusScrollBar*>(&widget)) bar->setQuantity(row.quantity);
}

}  // namespace

Form Form::build(QWidget& window) {
  Form f;
  BuiltControls built;
  for (const ControlRow& row : formLayout()) {
    QWidget* parent = *row.container == '\0' ? &window : built.find<QWidget>(row.container);
    QWidget* widget = makeWidget(row, parent);
    widget->setObjectName(controlName(row.name, row.index));
    applyLook(*widget, row.look);
    widget->setGeometry(toPixels(row.twips));
    if (row.look == Look::Caption) widget->adjustSize();  // sized to its text
    widget->setVisible(row.visible);
    if (*row.tip != '\0') widget->setToolTip(row.tip);
    // Neither Tab nor a click stops at a control outside the Tab order.
    if (!row.tabStop) widget->setFocusPolicy(Qt::NoFocus);
    if (row.hidden) hideFromAccessibility(*widget);
    describe(*widget, row);
    built.add(*widget);
    if (row.member != nullptr) row.member(f, *widget, row.index);
  }

  // What each legend or read-out belongs to, once every control is in place.
  for (const ControlRow& row : formLayout()) {
    if (row.labels == nullptr) continue;
    auto* label = built.find<QLabel>(row.name, row.index);
    QWidget* control = row.labels(f);
    // A label is the buddy, and so for a screen reader the name, of a control that has no name
    // of its own. A screen reader speaks a buddy in place of the name: a named knob would be
    // heard by its read-out ("50%") or its legend instead.
    if (control->accessibleName().isEmpty()) label->setBuddy(control);
    if (row.readsOut) {
      auto* knob = qobject_cast<kyDial*>(control);
      if (knob == nullptr) throw std::logic_error(std::string(row.name) + " reads out no knob");
      knob->setValueText([label] { return label->text(); });
    }
  }

  const std::vector<QString> order = tabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(built.find<QWidget>(order[i - 1]), built.find<QWidget>(order[i]));
  }
  return f;
}

}  // namespace vexa
