// Renders every custom control in its states into one PNG, for checking the drawing by eye:
//   controls-gallery [OUTPUT.png]
// The picture goes to build/controls-gallery.png when no path is given. Draws on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

#include "GalleryPage.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});

  const QStringList args = QApplication::arguments();
  const QString output =
      args.size() > 1 ? args.at(1) : QStringLiteral("build/controls-gallery.png");

  vexa::GalleryPage page;
  page.show();
  QApplication::processEvents();
  const bool saved = page.grab().save(output);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(output));
  return saved ? 0 : 1;
}
