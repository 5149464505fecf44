// Draws every picture of the generator, at 1x and at 2x ("name@2x.png"), and writes them as PNG
// files into a folder, so that the artwork can be made again or changed and made again. Optionally also writes a contact sheet
// of all of them, enlarged, to look at.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ButtonSymbols.h"
#include "ContactSheet.h"
#include "KnobStrip.h"
#include "Lamps.h"
#include "LcdDigits.h"
#include "SwitchKeys.h"
#include "WindowArt.h"

namespace {

using vexa::artwork::Pictures;

constexpr int kSheetScale = 4;

Pictures allPictures(int scale) {
  using namespace vexa::artwork;
  Pictures all = lcdDigitPictures(scale);
  all.push_back(knobStripPicture(scale));
  for (Pictures family : {switchKeyPictures(scale), lampPictures(scale),
                          buttonSymbolPictures(scale), windowPictures(scale)}) {
    std::move(family.begin(), family.end(), std::back_inserter(all));
  }
  return all;
}

bool save(const QImage& image, const QString& file) {
  if (QDir().mkpath(QFileInfo(file).absolutePath()) && image.save(file, "PNG")) return true;
  std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Drawing needs the fonts of a GUI application but never a screen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Draws the pictures of Vexa Generator as PNG files."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("folder"),
                               QStringLiteral("Folder to write the pictures into."));
  const QCommandLineOption sheetOption(
      QStringLiteral("sheet"),
      QStringLiteral("Also write a contact sheet of every picture, enlarged, to <file>."),
      QStringLiteral("file"));
  parser.addOption(sheetOption);
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(1);

  const QDir folder(parser.positionalArguments().constFirst());
  bool ok = true;
  for (const int scale : vexa::artwork::kScales) {
    const Pictures pictures = allPictures(scale);
    for (const auto& picture : pictures)
      ok = save(picture.image, folder.filePath(picture.path)) && ok;
    // The sheet enlarges the 1x pictures, the ones every window shows, pixel by pixel.
    if (scale == 1 && parser.isSet(sheetOption)) {
      ok = save(vexa::artwork::contactSheet(pictures, kSheetScale), parser.value(sheetOption)) && ok;
    }
  }
  return ok ? 0 : 1;
}
