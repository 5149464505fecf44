#pragma once
// Keeps the generator sounding when its output goes away or stops taking sound: twice a second
// it asks the sound device whether the output was lost, and whether an open output has asked
// for samples since the last look. It tells the user in a message beside the window that leaves
// the caption alone, and takes the message away once the output asks for samples again. A lost
// output is reopened on a thread of its own (the window never waits for a sound server), trying
// again until one opens (every five seconds where the server is there but silent); one that
// stopped asking for more than a second (its sound server hangs) is
// waited for, since reopening would wait on the same server.
// The buffer, its play state, volume and rate carry on. The same look lets the output rest while
// nothing sounds (SoundDevice::restIfQuiet). UI thread only.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>

#include "audio/SoundDevice.h"

namespace vexa {

class OutputWatch : public QObject {
  Q_OBJECT

 public:
  // `window` parents the message; both it and the device outlive the watch.
  OutputWatch(SoundDevice& device, QWidget& window);

  // One look at the output; the timer calls it.
  void checkOutput();
  // An opening of the output has ended: takes its output in, or tells why none came.
  void opened();

  static const char* const kLostMessage;
  static const char* const kStalledMessage;
  static constexpr int kCheckIntervalMs = 500;
  // Looks in a row that find an open output asking for nothing, before it is called stalled.
  static constexpr int kStalledLooks = 3;
  // Looks without a try after a reopen found the sound server there but silent: each try keeps
  // a thread and a connection waiting for the server's deadline.
  static constexpr int kSilentServerLooks = 10;

 private:
  // Whether the open output has asked for nothing for kStalledLooks looks.
  bool stalled();
  void tell(const char* message);
  void dismiss();

  SoundDevice& device_;
  QWidget& window_;
  QTimer timer_;
  bool told_ = false;  // the trouble now has been told (the user may have closed the message)
  QPointer<QMessageBox> message_;  // the message shown, until it is closed
  std::uint64_t framesAsked_ = 0;  // the mixer's count at the last look
  int idleLooks_ = 0;              // looks in a row at an open output asking for nothing
  int silentLooksLeft_ = 0;        // looks before the next reopen, after a silent server
};

}  // namespace vexa
