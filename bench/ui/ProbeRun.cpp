#include "ProbeRun.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

namespace vexa::bench {

namespace {

// VmHWM, the peak resident set of this process image in KiB. Not getrusage's ru_maxrss: that
// one keeps the peak of the process before exec, here the forked copy of whoever started us.
long peakRssKib() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (field == "VmHWM:") {
      long kib = -1;
      status >> kib;
      return kib;
    }
  }
  return -1;
}

}  // namespace

int runThenReportPeakRss(const std::function<void()>& started) {
  if (started) QTimer::singleShot(0, started);
  QTimer::singleShot(1000, &QApplication::quit);
  const int code = QApplication::exec();
  if (code != 0) return code;
  const long peak = peakRssKib();
  if (peak < 0) {
    std::fputs("no VmHWM in /proc/self/status\n", stderr);
    return 1;
  }
  std::printf("%s %ld\n", kPeakRssTag, peak);
  return 0;
}

}  // namespace vexa::bench
