#pragma once
// Takes the window's display refresh into the test's hands: the refresh still runs while
// something moves and stops when nothing does, but the refreshes the event loop would deliver
// are held back, so nothing refreshes unless refresh() says so, not even from a handler that
// lets waiting events run. A run driven only by these refreshes repeats exactly. UI thread only;
// the window must outlive this object.

#include <QObject>

class QEvent;
class QTimer;

namespace vexa {
class GeneratorWindow;
}

namespace vexa::test {

class ManualRefresh : public QObject {
 public:
  explicit ManualRefresh(GeneratorWindow& window);
  ~ManualRefresh() override;
  ManualRefresh(const ManualRefresh&) = delete;
  ManualRefresh& operator=(const ManualRefresh&) = delete;

  // One refresh, as the event loop would deliver it; none while the refresh stands still.
  void refresh();
  void refresh(int count);
  // The refresh runs: something moves.
  bool running() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer* timer_;
  const QEvent* allowed_ = nullptr;  // the one refresh let through, while refresh() sends it
};

}  // namespace vexa::test
