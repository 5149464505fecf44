// Renders the main window, started as a user starts it, into a PNG:
//   window-shot OUTPUT.png [--on]
// --on clicks ON first. Runs on any Qt platform (Xvfb for a real X window, or offscreen); the
// sound goes wherever SDL_AUDIODRIVER says (dummy when unset).
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>

#include "ui/FormStyle.h"
#include "ui/GeneratorWindow.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: window-shot OUTPUT.png [--on]\n");
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  vexa::installFontSubstitutes();
  vexa::GeneratorWindow window;
  window.load();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "window not exposed\n");
  if (args.contains("--on")) {
    QTest::mouseClick(window.form().bttnOnOff[1], Qt::LeftButton, {}, QPoint(14, 12));
  }
  QTest::qWait(200);
  const bool saved = window.grab().save(args.at(1));
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(args.at(1)));
  return saved ? 0 : 1;
}
