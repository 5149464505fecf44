// Amplitude modulation as it runs in the window: the speed bar at 100 asks for a tick every
// millisecond, and every tick rebuilds the whole buffer (here 32768 bytes) and redraws the
// oscilloscope. The benchmark runs the real event loop of a shown (offscreen) window for about
// a second per iteration and reports how many ticks actually ran per second and what share of
// one core the process used meanwhile. The window renders no sound (offline device), so the
// figures are the user-interface thread's alone. BM_Bare1msTimerTicks is the yardstick: an
// empty 1 ms timer in the same event loop, the most ticks this machine's timers deliver.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <ctime>

#include "ui/GeneratorWindow.h"

namespace vexa {
namespace {

// 750 Hz is 64 samples a cycle at 48000 Hz: 512 whole cycles fill 32768 bytes exactly.
constexpr float kFrequency = 750.0f;
constexpr int kRunMs = 1000;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the event loop about a second per iteration and reports the ticks `timer` made per
// second, the share of one core the process used, and the milliseconds between ticks.
void countTicks(benchmark::State& bench, QTimer& timer) {
  long ticks = 0;
  const auto counter = QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  long counted = 0;
  for (auto _ : bench) {
    const long ticksBefore = ticks;
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(kRunMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    wallSeconds += wall.count();
    cpuSeconds += processCpuSeconds() - cpuBefore;
    counted += ticks - ticksBefore;
    bench.SetIterationTime(wall.count());
  }
  QObject::disconnect(counter);
  bench.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(counted) / wallSeconds);
  bench.counters["core_share"] = benchmark::Counter(cpuSeconds / wallSeconds);
  bench.counters["ms_per_tick"] =
      benchmark::Counter(counted > 0 ? wallSeconds * 1000.0 / static_cast<double>(counted) : 0.0);
}

void BM_Bare1msTimerTicks(benchmark::State& bench) {
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(1);
  countTicks(bench, timer);
}
BENCHMARK(BM_Bare1msTimerTicks)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AmplitudeModulationTicks(benchmark::State& bench) {
  GeneratorWindow window;
  window.load([] { return SoundDevice::openOffline(48000, 1); });
  window.show();
  const Form& form = window.form();
  const QPoint key(12, 11);
  QTest::mouseClick(form.bttnBuffer[3], Qt::LeftButton, {}, key);  // 32768
  QTest::mouseClick(form.bttnOnOff[1], Qt::LeftButton, {}, key);
  window.generator().enterFrequency(kFrequency);
  if (window.generator().state().bufferDesc.bufferBytes != 32768) {
    bench.SkipWithError("the tone does not fill 32768 bytes");
    return;
  }

  form.hscMod->setValue(100);
  if (!form.tmrMod->isActive() || form.tmrMod->interval() != 1) {
    bench.SkipWithError("the bar at 100 did not start the 1 ms timer");
    return;
  }
  countTicks(bench, *form.tmrMod);
  form.hscMod->setValue(0);
}
BENCHMARK(BM_AmplitudeModulationTicks)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
