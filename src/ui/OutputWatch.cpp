#include "ui/OutputWatch.h"

#include <QMessageBox>

namespace vexa {

namespace {
constexpr int kCheckIntervalMs = 500;
}  // namespace

const char* const OutputWatch::kLostMessage =
    "The sound output was lost. Vexa Generator is opening the default output again and will "
    "carry on where it was.";

OutputWatch::OutputWatch(SoundDevice& device, QWidget& window)
    : QObject(&window), device_(device), window_(window) {
  connect(&timer_, &QTimer::timeout, this, &OutputWatch::checkOutput);
  timer_.start(kCheckIntervalMs);
}

void OutputWatch::checkOutput() {
  device_.restIfQuiet();
  if (!device_.outputLost()) return;
  if (!told_) {
    told_ = true;
    auto* message = new QMessageBox(QMessageBox::Warning, window_.windowTitle(), kLostMessage,
                                    QMessageBox::Ok, &window_);
    message->setObjectName("outputLostMessage");
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setModal(false);
    message->show();
  }
  try {
    device_.reopen();
    told_ = false;
  } catch (const SoundDeviceError&) {
    // Still no output: stay silent and try again at the next check.
  }
}

}  // namespace vexa
