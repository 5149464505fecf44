// Renders every custom control in its states into one PNG, for checking the drawing by eye:
//   controls-gallery [OUTPUT.png]
// Without a path the picture goes to controls-gallery.png in the build folder, wherever the
// tool is started from; --help says so. Draws on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

#include "GalleryPage.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  const QString defaultOutput = QStringLiteral(VEXA_GALLERY_DEFAULT_OUTPUT);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Renders every custom control of Vexa Generator in its states, focused and "
                     "at twice the density, into one PNG picture."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("output"),
                               QStringLiteral("The PNG file to write (default: %1).").arg(defaultOutput),
                               QStringLiteral("[output]"));
  parser.process(app);
  const QStringList paths = parser.positionalArguments();
  if (paths.size() > 1) parser.showHelp(1);
  const QString output = paths.isEmpty() ? defaultOutput : paths.constFirst();

  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"});

  vexa::GalleryPage page;
  page.show();
  QApplication::processEvents();
  const bool saved = page.grab().save(output);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(output));
  return saved ? 0 : 1;
}
