#pragma once
// One row of the gallery: each control stands centred above a small light-grey caption that
// says what it shows. The controls of a row share one line through their middles, and the
// captions one top edge below the tallest control.

#include <QGridLayout>
#include <QString>
#include <QWidget>

namespace vexa {

class ExhibitRow : public QWidget {
 public:
  explicit ExhibitRow(QWidget* parent = nullptr);

  // Takes `control` over and puts it, with `caption` below it, right of the others.
  void add(QWidget* control, const QString& caption);

 private:
  QGridLayout* grid_;
  int count_ = 0;  // the exhibits added so far, one column each
};

}  // namespace vexa
