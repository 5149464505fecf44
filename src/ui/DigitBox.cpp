#include "ui/DigitBox.h"

#include <QAccessible>

namespace vexa {

namespace {
void tellNobody(QAccessibleEvent*) {}
}  // namespace

DigitBox::DigitBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
}

void DigitBox::setShown(const QString& text) {
  if (text == this->text()) return;
  // While the text is set, accessibility events go nowhere; whoever listened before listens
  // again afterwards. Nothing else runs meanwhile: nothing is connected to the box.
  const QAccessible::UpdateHandler listener = QAccessible::installUpdateHandler(&tellNobody);
  setText(text);
  QAccessible::installUpdateHandler(listener);
}

}  // namespace vexa
