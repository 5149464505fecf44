// Vexa Generator: a desktop test-tone generator in one window.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "app/ExitDeadline.h"
#include "app/StopSignals.h"
#include "audio/SoundDevice.h"
#include "common/StopSignalsBlocked.h"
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

// An environment variable as a message names it: its value in quotes, or "not set".
QString variable(const char* name) {
  return qEnvironmentVariableIsSet(name) ? '"' + qEnvironmentVariable(name) + '"'
                                         : QStringLiteral("not set");
}

// While the toolkit starts: a platform it cannot open is a fatal error, after which Qt would
// abort with advice to reinstall. The program says what is wrong instead and ends with 1.
// Everything else takes Qt's usual way.
QtMessageHandler toolkitMessages = nullptr;
void startingToolkit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    toolkitMessages(type, context, message);
    return;
  }
  std::fprintf(stderr,
               "vexa-generator: there is no screen to show the window on (DISPLAY is %s, "
               "WAYLAND_DISPLAY is %s, QT_QPA_PLATFORM is %s)\n",
               qPrintable(variable("DISPLAY")), qPrintable(variable("WAYLAND_DISPLAY")),
               qPrintable(variable("QT_QPA_PLATFORM")));
  std::_Exit(1);
}

// The window's whole life: the toolkit, the window and its generator, the event loop, and the
// teardown that closes the sound output. Returns the exit code.
int runWindow(vexa::StopSignals& stopSignals, char* programName) {
  // The program takes no command line, and neither does the toolkit: Qt gets only the program's
  // name, so its own options (-stylesheet FILE, -platform, -reverse...) change nothing. Its
  // environment variables (QT_QPA_PLATFORM and the like) still work.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {programName, nullptr};
  toolkitMessages = qInstallMessageHandler(startingToolkit);
  // The toolkit starts its own threads (the display connection's reader, the accessibility
  // bus): only this thread takes the stop signals.
  std::optional<vexa::StopSignalsBlocked> toolkitThreads(std::in_place);
  QApplication app(toolkitArgc, toolkitArgv);
  toolkitThreads.reset();
  qInstallMessageHandler(toolkitMessages);
  // Lets the desktop match the window to its installed entry and icon.
  QGuiApplication::setDesktopFileName("io.github.vexa.Generator");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  vexa::installFontSubstitutes();
  vexa::GeneratorWindow window;
  // Ctrl+C, SIGTERM and SIGHUP close the window as the user would: the buffer is released,
  // the output falls silent and the program ends with 0. Before the window has loaded (a
  // signal during start-up waits for the loop) or while a start-up failure is shown, they end
  // it with 1. SDL would otherwise take the signals for itself when its event subsystem
  // starts, as quit events that nothing here reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bool loaded = false;
  stopSignals.watch([&window, &loaded] {
    if (loaded) {
      window.close();
    } else {
      QCoreApplication::exit(1);
    }
  });
  try {
    window.load();
  } catch (const vexa::SoundDeviceError& e) {
    return reportFatal(QString("No sound output could be opened (%1). Start the desktop's sound "
                               "server (PulseAudio or PipeWire) and try again.")
                           .arg(e.what()));
  } catch (const std::exception& e) {
    return reportFatal(QString("The generator could not start (%1).").arg(e.what()));
  }
  loaded = true;
  vexa::ExitDeadline::setCode(0);
  window.show();
  const int code = QApplication::exec();
  // Closing the sound output, as the window goes, may wait on a sound server that no longer
  // answers.
  vexa::ExitDeadline::setCode(code);
  vexa::ExitDeadline::arm();
  return code;
}

}  // namespace

int main(int /*argc*/, char** argv) {
  vexa::ExitDeadline::install();
  // The stop signals are caught from the first moment; what they do waits for the window.
  std::unique_ptr<vexa::StopSignals> stopSignals;
  try {
    stopSignals = std::make_unique<vexa::StopSignals>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vexa-generator: %s\n", e.what());
    return 1;
  }
  const int code = runWindow(*stopSignals, argv[0]);
  // Everything that could wait on the sound server is gone: what the process does on its way
  // out (a sanitizer's leak report) takes the time it needs.
  vexa::ExitDeadline::disarm();
  return code;
}
