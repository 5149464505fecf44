#pragma once
// While a QuietAccessibility lives, accessibility events go nowhere, except those of the one
// object it lets be heard (none when null), which reach whoever listened before. For changes a
// screen reader should not be told of unasked: the window's updates while the tone moves, and
// texts of parts it never reads. Scopes nest. UI thread only; create and destroy it in the same
// scope, and let `heard` outlive it.

#include <QObject>

class QAccessibleEvent;

namespace vexa {

class QuietAccessibility {
 public:
  explicit QuietAccessibility(const QObject* heard = nullptr);
  ~QuietAccessibility();
  QuietAccessibility(const QuietAccessibility&) = delete;
  QuietAccessibility& operator=(const QuietAccessibility&) = delete;

 private:
  static void pass(QAccessibleEvent* event);

  const QObject* heard_;
  void (*listener_)(QAccessibleEvent*);  // whoever listened before
  QuietAccessibility* outer_;
};

}  // namespace vexa
