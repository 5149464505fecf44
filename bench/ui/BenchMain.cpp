// ui_bench: one QApplication for every benchmark, on the offscreen platform unless the
// environment names another, in the Fusion style with the generator's font substitutes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "QtSetup.h"
#include "ui/FormStyle.h"

int main(int argc, char** argv) {
  vexa::bench::useOffscreenByDefault();
  QApplication app(argc, argv);
  vexa::bench::useFusionStyle();
  vexa::installFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
