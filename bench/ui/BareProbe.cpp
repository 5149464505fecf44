// bare-rss-probe: the bare Qt window shown for a second; prints the peak resident set size.
#include <QApplication>

#include "BareWindow.h"
#include "ProbeRun.h"
#include "QtSetup.h"

int main(int argc, char** argv) {
  vexa::bench::useOffscreenByDefault();
  QApplication app(argc, argv);
  vexa::bench::useFusionStyle();
  const auto window = vexa::bench::makeBareWindow();
  window->show();
  return vexa::bench::runThenReportPeakRss();
}
