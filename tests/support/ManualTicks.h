#pragma once
// Takes a timer's ticks into the test's hands: the timer keeps running (and keeps its
// interval), but the ticks the event loop would deliver are held back, so nothing ticks unless
// tick() says so, not even from a handler that lets waiting events run. A run driven only by
// these ticks repeats exactly. UI thread only; the timer must outlive this object.

#include <QObject>

class QEvent;
class QTimer;

namespace vexa::test {

class ManualTicks : public QObject {
 public:
  explicit ManualTicks(QTimer* timer);
  ~ManualTicks() override;
  ManualTicks(const ManualTicks&) = delete;
  ManualTicks& operator=(const ManualTicks&) = delete;

  // Runs one timeout of the timer, as the event loop would; a stopped timer does not tick.
  void tick();
  void tick(int count);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer* timer_;
  const QEvent* allowed_ = nullptr;  // the one tick let through, while tick() sends it
};

}  // namespace vexa::test
