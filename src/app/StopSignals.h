#pragma once
// Turns SIGINT (Ctrl+C), SIGTERM and SIGHUP (the terminal went away) into an ordinary call on
// the UI thread, so the program can end the way closing its window ends it. The signal handler
// only writes one byte into a socket pair, which is safe in a signal handler; a QSocketNotifier
// on the other end reads it in the Qt event loop and runs the callback there. The handler is
// in place from construction, which needs no QApplication, so main installs it first: a signal
// that comes before watch() or before the loop runs waits in the socket until both are there.
// A signal also arms the exit deadline (ExitDeadline), so that a UI thread held up elsewhere
// cannot keep the program from ending.
//
// Threads: construct and destroy on the UI thread; one at a time. watch() after the
// QApplication exists. The handler may run on any thread. Destruction puts the signals' earlier
// handlers back.

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace vexa {

class StopSignals : public QObject {
  Q_OBJECT

 public:
  // Throws std::system_error when the socket pair or a handler cannot be set up.
  explicit StopSignals(QObject* parent = nullptr);
  // From the event loop's first run on, the loop runs `onStop` for the signals that came and
  // come.
  void watch(std::function<void()> onStop);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  static void handle(int signal);
  void readSignals();
  // Puts the earlier handlers back, stops watching and closes the sockets.
  void release();

  std::function<void()> onStop_;
  int sockets_[2] = {-1, -1};  // [0] read on the UI thread, [1] written by the handler
  QSocketNotifier* notifier_ = nullptr;  // a child; watches sockets_[0]
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
  struct sigaction previousHup_ {};
};

}  // namespace vexa
