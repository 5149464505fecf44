#include "ui/SweepPanel.h"

#include <limits>

#include "frequency/TextToNumber.h"
#include "ui/Form.h"

namespace vexa {

namespace {

// A box's leading number; a number beyond single precision stands as infinity, which the
// generator refuses.
float boxNumber(const QLineEdit* box) {
  return leadingNumber(box->text().toStdString())
      .value_or(std::numeric_limits<float>::infinity());
}

}  // namespace

SweepPanel::SweepPanel(const Form& form, const GeneratorRoute& route, QObject* parent)
    : QObject(parent) {
  connect(form.cmbSweep, &QToolButton::clicked, this, [route, boxes = form.txtSweep] {
    route(&Generator::startSweep, boxNumber(boxes[0]), boxNumber(boxes[1]),
          mVal(boxes[2]->text().toStdString()));
  });
  connect(form.cmbEndSweep, &QToolButton::clicked, this, [route] { route(&Generator::endSweep); });
}

}  // namespace vexa
