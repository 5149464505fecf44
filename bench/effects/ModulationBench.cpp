// Amplitude modulation as it runs in the window, beside a steady tone: the output moves the
// gain itself, and the window only redraws the oscilloscope at the screen's pace. Each
// benchmark runs the real event loop of a shown (offscreen) window for about a second per
// iteration and reports the share of one core the process used meanwhile. The window renders
// no sound (offline device), so the figures are the user-interface thread's alone;
// BM_RenderPeriod and BM_RenderModulatedPeriod (bench/audio) give the output's side.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>

#include "support/ProcessCpu.h"
#include "ui/GeneratorWindow.h"

namespace vexa {
namespace {

// 750 Hz is 64 samples a cycle at 48000 Hz: 512 whole cycles fill 32768 bytes exactly.
constexpr float kFrequency = 750.0f;
constexpr int kRunMs = 1000;

using bench::processCpuSeconds;

// Runs the event loop about a second per iteration and reports the share of one core the
// process used.
void measureCore(benchmark::State& bench) {
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  for (auto _ : bench) {
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(kRunMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    wallSeconds += wall.count();
    cpuSeconds += processCpuSeconds() - cpuBefore;
    bench.SetIterationTime(wall.count());
  }
  bench.counters["core_share"] = benchmark::Counter(cpuSeconds / wallSeconds);
}

// The window playing 750 Hz into 32768 bytes, with the modulation bar at `bar` (0: a steady
// tone).
void BM_WindowTone(benchmark::State& bench) {
  GeneratorWindow window;
  window.load([] { return SoundDevice::openOffline(48000, 1); });
  window.show();
  const Form& form = window.form();
  const QPoint key(12, 11);
  QTest::mouseClick(form.bttnBuffer[3], Qt::LeftButton, {}, key);  // 32768
  QTest::mouseClick(form.bttnOnOff[1], Qt::LeftButton, {}, key);
  window.route()(&Generator::enterFrequency, kFrequency);
  if (window.generator().state().bufferDesc.bufferBytes != 32768) {
    bench.SkipWithError("the tone does not fill 32768 bytes");
    return;
  }
  form.hscMod->setValue(static_cast<int>(bench.range(0)));
  measureCore(bench);
  form.hscMod->setValue(0);
}
BENCHMARK(BM_WindowTone)
    ->ArgName("bar")
    ->Arg(0)
    ->Arg(100)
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
