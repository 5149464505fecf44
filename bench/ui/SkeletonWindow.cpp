/*
 * Walks the layout table once, building each row's widget under the window or under a group box
 * made earlier in the walk, and converts its twips to pixels. Qt's parent links own the widgets,
 * so destroying the returned window frees its whole tree.
 */
#include "SkeletonWindow.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include "ui/FormLayout.h"

namespace vexa::bench {

namespace {

QWidget* makePlainControl(const ControlRow& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Frame: return new QGroupBox(row.caption, parent);
    case ControlKind::Label: return new QLabel(row.caption, parent);
    case ControlKind::TextBox: return new QLineEdit(row.caption, parent);
    case ControlKind::GraphicalButton: {
      auto* button = new QToolButton(parent);
      button->setText(row.caption);
      return button;
    }
    case ControlKind::VScrollBar: return new QScrollBar(Qt::Vertical, parent);
    case ControlKind::HScrollBar: return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Image: return new QLabel(parent);
    default: return new QWidget(parent);
  }
}

}  // namespace

std::unique_ptr<QWidget> makeSkeletonWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(toPixels(QRect({0, 0}, kClientTwips)).size());
  QHash<QString, QWidget*> containers;
  for (const ControlRow& row : formLayout()) {
    QWidget* parent = *row.container == '\0' ? window.get() : containers.value(row.container);
    QWidget* control = makePlainControl(row, parent);
    control->setGeometry(toPixels(row.twips));
    control->setVisible(row.visible);
    // Only frames are remembered as containers, so a frame's row must come before the rows that
    // name it; otherwise the lookup yields null and the control gets no parent.
    if (row.kind == ControlKind::Frame) containers.insert(row.name, control);
  }
  return window;
}

}  // namespace vexa::bench
