#include "FirstPaint.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace vexa::bench {

namespace {

// Notes the first paint event of the window it watches and ends the waiting loop; the loop
// returns once the whole paint pass that event belongs to is done.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QEventLoop& loop) : loop_(loop) {}
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      loop_.quit();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
  bool painted_ = false;
};

}  // namespace

bool showUntilPainted(QWidget& window) {
  QEventLoop loop;
  PaintWatcher watcher(loop);
  window.installEventFilter(&watcher);
  window.show();
  if (!watcher.painted()) {
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  window.removeEventFilter(&watcher);
  return watcher.painted();
}

}  // namespace vexa::bench
