/*
 * Holds back the timer's events with an event filter and lets through only the one that refresh()
 * sends, recognised by its address.
 */
#include "ManualRefresh.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include "ui/GeneratorWindow.h"

namespace vexa::test {

ManualRefresh::ManualRefresh(GeneratorWindow& window) : timer_(&window.displayRefresh()) {
  timer_->installEventFilter(this);
}

ManualRefresh::~ManualRefresh() {
  timer_->removeEventFilter(this);
}

void ManualRefresh::refresh() {
  // The event loop delivers nothing to a stopped timer, so neither does this.
  if (!running()) return;
  // QTimer emits timeout only for an event that carries its own timer id.
  QTimerEvent event(timer_->timerId());
  allowed_ = &event;
  // sendEvent returns after the handlers have run, so the event on the stack outlives its use.
  QCoreApplication::sendEvent(timer_, &event);
  allowed_ = nullptr;
}

void ManualRefresh::refresh(int count) {
  for (int i = 0; i < count; ++i) refresh();
}

bool ManualRefresh::running() const {
  return timer_->isActive();
}

bool ManualRefresh::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::Timer && event != allowed_;
}

}  // namespace vexa::test
