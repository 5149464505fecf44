#include "ManualTicks.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

namespace vexa::test {

ManualTicks::ManualTicks(QTimer* timer) : timer_(timer) {
  timer_->installEventFilter(this);
}

ManualTicks::~ManualTicks() {
  timer_->removeEventFilter(this);
}

void ManualTicks::tick() {
  // The event loop delivers no tick to a stopped timer, so neither does this.
  if (!timer_->isActive()) return;
  QTimerEvent event(timer_->timerId());
  allowed_ = &event;
  QCoreApplication::sendEvent(timer_, &event);
  allowed_ = nullptr;
}

void ManualTicks::tick(int count) {
  for (int i = 0; i < count; ++i) tick();
}

bool ManualTicks::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::Timer && event != allowed_;
}

}  // namespace vexa::test
