#pragma once
// Keeps the generator sounding when its output goes away: twice a second it asks the sound
// device whether the output was lost, tells the user once (a message beside the window that
// leaves the caption alone) and reopens the default output, trying again until one opens.
// The buffer, its play state, volume and rate carry on. The same check lets the output rest
// while nothing sounds (SoundDevice::restIfQuiet). UI thread only.

#include <QObject>
#include <QTimer>

#include "audio/SoundDevice.h"

namespace vexa {

class OutputWatch : public QObject {
  Q_OBJECT

 public:
  // `window` parents the message; both it and the device outlive the watch.
  OutputWatch(SoundDevice& device, QWidget& window);

  // One look at the output; the timer calls it.
  void checkOutput();

  static const char* const kLostMessage;

 private:
  SoundDevice& device_;
  QWidget& window_;
  QTimer timer_;
  bool told_ = false;  // the current loss has been reported
};

}  // namespace vexa
