// Draws every picture of the generator, at 1x and at 2x ("name@2x.png"), and writes them as PNG
// files into a folder, so that the artwork can be made again or changed and made again.
// Optionally also writes a contact sheet of all of them, enlarged, to look at. With --check it
// writes nothing and compares the drawing with the pictures in the folder instead, pixel by
// pixel, so that committed pictures that drifted from their drawing are found.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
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

// How far a channel of a committed picture may stand from its drawing: the text's antialiasing
// comes out a level or two apart between machines (the font engine's own rounding), while a
// change to the drawing moves pixels much further.
constexpr int kChannelTolerance = 4;

bool sameWithinTolerance(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = lineA[x], q = lineB[x];
      if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance ||
          std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
          std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance ||
          std::abs(qAlpha(p) - qAlpha(q)) > kChannelTolerance) {
        return false;
      }
    }
  }
  return true;
}

// Whether the picture in `file` is `image`; says which differs.
bool matches(const QImage& image, const QString& file) {
  const QImage committed(file);
  if (committed.isNull()) {
    std::fprintf(stderr, "draw_pictures: %s is missing or unreadable\n", qPrintable(file));
    return false;
  }
  const QImage::Format format = QImage::Format_ARGB32;
  if (sameWithinTolerance(committed.convertToFormat(format), image.convertToFormat(format))) {
    return true;
  }
  std::fprintf(stderr, "draw_pictures: %s differs from its drawing (%dx%d drawn, %dx%d there)\n",
               qPrintable(file), image.width(), image.height(), committed.width(),
               committed.height());
  return false;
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
  const QCommandLineOption checkOption(
      QStringLiteral("check"),
      QStringLiteral("Write nothing: compare the drawing with the pictures in the folder."));
  parser.addOption(checkOption);
  parser.process(app);
  if (parser.positionalArguments().size() != 1) parser.showHelp(1);

  const QDir folder(parser.positionalArguments().constFirst());
  bool ok = true;
  for (const int scale : vexa::artwork::kScales) {
    const Pictures pictures = allPictures(scale);
    for (const auto& picture : pictures) {
      const QString file = folder.filePath(picture.path);
      ok = (parser.isSet(checkOption) ? matches(picture.image, file) : save(picture.image, file)) &&
           ok;
    }
    // The sheet enlarges the 1x pictures, the ones every window shows, pixel by pixel.
    if (scale == 1 && parser.isSet(sheetOption)) {
      ok = save(vexa::artwork::contactSheet(pictures, kSheetScale), parser.value(sheetOption)) && ok;
    }
  }
  return ok ? 0 : 1;
}
