#include "ui/OutputWatch.h"

#include <QMessageBox>

#include "audio/SoundDevice.h"

namespace vexa {

namespace {
constexpr int kCheckIntervalMs = 500;
}  // namespace

const char* const OutputWatch::kLostMessage =
    "The sound output was lost. Vexa Generator is opening the default output again and will "
    "carry on where it was.";

OutputWatch::OutputWatch(Generator& generator, QWidget& window)
    : QObject(&window), generator_(generator), window_(window) {
  connect(&timer_, &QTimer::timeout, this, &OutputWatch::checkOutput);
  timer_.start(kCheckIntervalMs);
}

void OutputWatch::checkOutput() {
  SoundDevice* device = generator_.state().soundDevice.get();
  if (device == nullptr) return;
  device->restIfQuiet();
  if (!device->outputLost()) return;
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
    device->reopen();
    told_ = false;
  } catch (const SoundDeviceError&) {
    // Still no output: stay silent and try again at the next check.
  }
}

}  // namespace vexa
