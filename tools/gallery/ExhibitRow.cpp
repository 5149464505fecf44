/*
 * Builds a two-row grid, controls in row 0 and captions in row 1, where a running count picks the
 * column for each new pair.
 */
#include "ExhibitRow.h"

#include <QLabel>
#include <QPalette>

namespace vexa {

namespace {

constexpr QColor kCaptionColour(224, 224, 224);

// The label starts without a parent; the grid reparents it to the row in add().
QLabel* captionLabel(const QString& text) {
  auto* label = new QLabel(text);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(7.5);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kCaptionColour);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

ExhibitRow::ExhibitRow(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(24);
  grid_->setVerticalSpacing(4);
}

void ExhibitRow::add(QWidget* control, const QString& caption) {
  // Without an alignment the grid would stretch the control to fill its cell.
  grid_->addWidget(control, 0, count_, Qt::AlignCenter);
  grid_->addWidget(captionLabel(caption), 1, count_, Qt::AlignHCenter | Qt::AlignTop);
  ++count_;
}

}  // namespace vexa
