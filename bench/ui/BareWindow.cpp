/*
 * Builds the window unshown, leaving its caller to own and show it.
 */
#include "BareWindow.h"

#include <QLabel>

namespace vexa::bench {

std::unique_ptr<QWidget> makeBareWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(808, 386);
  // The parent window deletes the label, hence the bare pointer.
  auto* label = new QLabel(QStringLiteral("Vexa Generator"), window.get());
  label->move(16, 16);
  return window;
}

}  // namespace vexa::bench
