#include "app/StopSignals.h"

#include "app/ExitDeadline.h"
#include "common/StopSignalsBlocked.h"

#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa {

namespace {

// The socket the handler writes to; -1 while no StopSignals exists.
std::atomic<int> handlerSocket{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads it");

std::system_error lastError(const char* what) {
  return std::system_error(errno, std::generic_category(), what);
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0) {
    throw lastError("the stop signals' socket pair");
  }
  // A handler must never block: signals beyond what the socket holds are dropped, and one
  // already waiting does the same work.
  ::fcntl(sockets_[1], F_SETFL, ::fcntl(sockets_[1], F_GETFL) | O_NONBLOCK);
  ::fcntl(sockets_[0], F_SETFL, ::fcntl(sockets_[0], F_GETFL) | O_NONBLOCK);
  handlerSocket.store(sockets_[1]);

  struct sigaction action {};
  action.sa_handler = &StopSignals::handle;
  // One handler at a time: the three are one request.
  action.sa_mask = StopSignalsBlocked::stopSignals();
  action.sa_flags = SA_RESTART;
  // No call can fail for these signals; the check keeps a surprise from going unseen.
  if (::sigaction(SIGINT, &action, &previousInt_) != 0 ||
      ::sigaction(SIGTERM, &action, &previousTerm_) != 0 ||
      ::sigaction(SIGHUP, &action, &previousHup_) != 0) {
    const std::system_error error = lastError("the stop signals' handler");
    release();
    throw error;
  }
}

StopSignals::~StopSignals() { release(); }

void StopSignals::watch(std::function<void()> onStop) {
  onStop_ = std::move(onStop);
  if (notifier_ != nullptr) return;
  notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
  notifier_->setEnabled(false);
  connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readSignals);
  // The first thing the event loop does: a signal that came during start-up has waited for it,
  // and its grace period starts now, before it is carried out.
  QTimer::singleShot(0, this, [this] {
    ExitDeadline::loopStarted();
    notifier_->setEnabled(true);
    readSignals();
  });
}

void StopSignals::release() {
  ::sigaction(SIGINT, &previousInt_, nullptr);
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGHUP, &previousHup_, nullptr);
  handlerSocket.store(-1);
  delete notifier_;  // before its socket closes
  notifier_ = nullptr;
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void StopSignals::handle(int /*signal*/) {
  const int saved = errno;  // the interrupted code may be about to read it
  const int socket = handlerSocket.load();
  if (socket >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(socket, &byte, 1);
  }
  // The event loop ends the program; should it be held up, the deadline does.
  ExitDeadline::arm();
  errno = saved;
}

void StopSignals::readSignals() {
  char bytes[16];
  bool stop = false;
  while (::read(sockets_[0], bytes, sizeof bytes) > 0) stop = true;
  if (stop) onStop_();
}

}  // namespace vexa
