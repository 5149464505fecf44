// What one display refresh costs the UI thread while everything that moves moves (a sweep,
// wobbulation and modulation at full speed): the generator's read-back, the render of its view
// and the paint it leaves for the event loop, on the offscreen platform with the sound rendered
// offline between refreshes (not timed). At one refresh every DisplayRefresh::kIntervalMs, the
// time of one over that interval is the share of a core the display takes while the tone moves.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalBlocker>
#include <vector>

#include "audio/Mixer.h"
#include "audio/SoundDevice.h"
#include "ui/GeneratorWindow.h"

namespace vexa::bench {
namespace {

void BM_DisplayRefreshWhileEverythingMoves(benchmark::State& bench) {
  GeneratorWindow window;
  window.load([] { return SoundDevice::openOffline(48000, 1); });
  window.show();
  QCoreApplication::processEvents();
  const GeneratorRoute& route = window.route();
  route(&Generator::switchOnOff, std::int16_t{1});
  route(&Generator::startSweep, 100.0f, 1000.0f, std::int64_t{9'990'000});  // 999 s
  route(&Generator::wobbleDepthChanged, std::int16_t{50});
  route(&Generator::wobbulationSwitched, true);
  route(&Generator::modulationBarChanged, std::int16_t{100});
  // The real timer stays out of it: the loop below is the only refresh.
  const QSignalBlocker timerOut(&window.displayRefresh());
  Mixer& mixer = window.generator().soundDevice().mixer();
  std::vector<float> between(48 * DisplayRefresh::kIntervalMs);
  for (auto _ : bench) {
    bench.PauseTiming();
    mixer.render(between.data(), static_cast<int>(between.size()));
    bench.ResumeTiming();
    route.refresh();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_DisplayRefreshWhileEverythingMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa::bench
