// generator-rss-probe: the generator window on the default sound output (SDL's dummy driver
// unless SDL_AUDIODRIVER names another), shown and switched ON for a second; prints the peak
// resident set size.
#include <QApplication>
#include <QMouseEvent>
#include <cstdio>

#include "ProbeRun.h"
#include "QtSetup.h"
#include "audio/SoundDevice.h"
#include "ui/FormStyle.h"
#include "ui/GeneratorWindow.h"

namespace {

// A left click on the key picture of a switch, delivered as the mouse would.
void clickKey(QWidget& key) {
  const QPointF at(12, 11);
  const QPointF global = key.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&key, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&key, &release);
}

}  // namespace

int main(int argc, char** argv) {
  vexa::bench::useOffscreenByDefault();
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  vexa::bench::useFusionStyle();
  vexa::installFontSubstitutes();
  vexa::GeneratorWindow window;
  try {
    window.load();
  } catch (const vexa::SoundDeviceError& e) {
    std::fprintf(stderr, "generator-rss-probe: no sound output (%s)\n", e.what());
    return 1;
  }
  window.show();
  return vexa::bench::runThenReportPeakRss([&window] { clickKey(*window.form().bttnOnOff[1]); });
}
