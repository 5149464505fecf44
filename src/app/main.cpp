// Vexa Generator: a desktop test-tone generator in one window.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <SDL.h>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/StopSignals.h"
#include "audio/SoundDevice.h"
#include "ui/FormStyle.h"
#include "ui/GeneratorWindow.h"

namespace {

// Start-up failed: say why on stderr always, and in a message box where there is a screen to
// show one (not on the offscreen platform, where nobody could close it).
int reportFatal(const QString& message) {
  std::fprintf(stderr, "vexa-generator: %s\n", qPrintable(message));
  if (QGuiApplication::platformName() != "offscreen" &&
      QGuiApplication::platformName() != "minimal") {
    QMessageBox::critical(nullptr, "Vexa Generator", message);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the window to its installed entry and icon.
  QGuiApplication::setDesktopFileName("io.github.vexa.Generator");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  vexa::installFontSubstitutes();
  vexa::GeneratorWindow window;
  // Ctrl+C and SIGTERM close the window as the user would: the buffer is released, the output
  // falls silent and the program ends with 0. SDL would otherwise take both signals for
  // itself when its event subsystem starts, as quit events that nothing here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<vexa::StopSignals> stopSignals;
  try {
    stopSignals = std::make_unique<vexa::StopSignals>([&window] { window.close(); });
    window.load();
  } catch (const vexa::SoundDeviceError& e) {
    return reportFatal(QString("No sound output could be opened (%1).").arg(e.what()));
  } catch (const std::exception& e) {
    return reportFatal(QString("The generator could not start (%1).").arg(e.what()));
  }
  window.show();
  return QApplication::exec();
}
