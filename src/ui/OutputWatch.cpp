#include "ui/OutputWatch.h"

#include "audio/Mixer.h"

namespace vexa {

const char* const OutputWatch::kLostMessage =
    "The sound output was lost. Vexa Generator is opening the default output again and will "
    "carry on where it was.";
const char* const OutputWatch::kStalledMessage =
    "The sound output has stopped taking sound: its sound server does not answer. Vexa "
    "Generator will carry on where it was when it does.";

OutputWatch::OutputWatch(SoundDevice& device, QWidget& window)
    : QObject(&window), device_(device), window_(window) {
  connect(&timer_, &QTimer::timeout, this, &OutputWatch::checkOutput);
  timer_.start(kCheckIntervalMs);
  // The device's opening thread tells of an ended try by a queued event.
  device_.setOpenedHandler(
      [this] { QMetaObject::invokeMethod(this, &OutputWatch::opened, Qt::QueuedConnection); });
}

void OutputWatch::checkOutput() {
  device_.restIfQuiet();
  if (device_.outputLost()) {
    if (device_.opening()) return;  // its end comes as an event
    if (silentLooksLeft_ > 0) {
      --silentLooksLeft_;
      return;
    }
    device_.reopen();
    tell(kLostMessage);
    return;
  }
  if (stalled()) {
    tell(kStalledMessage);
  } else if (idleLooks_ == 0) {
    dismiss();
  }
}

void OutputWatch::opened() {
  try {
    device_.finishOpening();
  } catch (const SoundServerSilent&) {
    // Each try keeps a thread waiting for the server's deadline: try again only now and then.
    silentLooksLeft_ = kSilentServerLooks;
    tell(kStalledMessage);
  } catch (const SoundDeviceError&) {
    // Still no output: stay silent and try again at the next look.
  }
}

bool OutputWatch::stalled() {
  const std::uint64_t asked = device_.mixer().framesAsked();
  // A stream the server corked, or whose sink it suspended, waits for the server's word.
  if (!device_.outputOpen() || device_.outputHeld() || asked != framesAsked_) {
    framesAsked_ = asked;
    idleLooks_ = 0;
    return false;
  }
  ++idleLooks_;
  return idleLooks_ >= kStalledLooks;
}

void OutputWatch::tell(const char* message) {
  if (!told_) {
    told_ = true;
    message_ = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), message,
                               QMessageBox::Ok, &window_);
    message_->setObjectName("outputLostMessage");
    message_->setAttribute(Qt::WA_DeleteOnClose);
    message_->setModal(false);
    message_->show();
  } else if (message_ != nullptr && message_->text() != message) {
    message_->setText(message);
  }
}

void OutputWatch::dismiss() {
  told_ = false;
  if (message_ != nullptr) message_->close();
}

}  // namespace vexa
