#include "controls/accessible/QuietAccessibility.h"

#include <QAccessible>

namespace vexa {

namespace {
QuietAccessibility* innermost = nullptr;
}  // namespace

QuietAccessibility::QuietAccessibility(const QObject* heard)
    : heard_(heard), listener_(QAccessible::installUpdateHandler(&pass)), outer_(innermost) {
  innermost = this;
}

QuietAccessibility::~QuietAccessibility() {
  innermost = outer_;
  QAccessible::installUpdateHandler(listener_);
}

void QuietAccessibility::pass(QAccessibleEvent* event) {
  QuietAccessibility* quiet = innermost;
  if (quiet->heard_ == nullptr || event->object() != quiet->heard_) return;
  // The event goes the way it would have gone without this scope (through an outer scope, if
  // any, which judges it in turn).
  innermost = quiet->outer_;
  QAccessible::installUpdateHandler(quiet->listener_);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&pass);
  innermost = quiet;
}

}  // namespace vexa
