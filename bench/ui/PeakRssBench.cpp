// Peak memory of the running program: generator-rss-probe (the generator on the default sound
// output, switched ON) against bare-rss-probe (the bare Qt window), each run once per
// iteration as a process of its own. Both are built beside ui_bench.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <optional>
#include <string>

#include "ProbeRun.h"

namespace vexa::bench {
namespace {

struct ProbeResult {
  std::optional<double> peakMiB;
  std::string error;
};

ProbeResult runProbe(const QString& name) {
  QProcess probe;
  probe.start(QCoreApplication::applicationDirPath() + '/' + name, {});
  if (!probe.waitForFinished(30'000) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0) {
    return {std::nullopt, name.toStdString() + " failed: " +
                              QString::fromLocal8Bit(probe.readAllStandardError()).toStdString() +
                              probe.errorString().toStdString()};
  }
  for (const QString& line : QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n')) {
    const QStringList words = line.split(' ');
    if (words.size() == 2 && words[0] == QLatin1String(kPeakRssTag)) {
      return {words[1].toDouble() / 1024, {}};
    }
  }
  return {std::nullopt, name.toStdString() + " printed no peak"};
}

void BM_PeakRss(benchmark::State& state) {
  double generatorMiB = 0;
  double bareMiB = 0;
  for (auto _ : state) {
    const ProbeResult generator = runProbe(QStringLiteral("generator-rss-probe"));
    const ProbeResult bare = runProbe(QStringLiteral("bare-rss-probe"));
    if (!generator.peakMiB || !bare.peakMiB) {
      state.SkipWithError((generator.error + bare.error).c_str());
      break;
    }
    generatorMiB = *generator.peakMiB;
    bareMiB = *bare.peakMiB;
  }
  if (state.error_occurred()) return;
  state.counters["generator_peak_MiB"] = generatorMiB;
  state.counters["bare_peak_MiB"] = bareMiB;
  state.counters["ratio_to_bare"] = generatorMiB / bareMiB;
}
BENCHMARK(BM_PeakRss)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
