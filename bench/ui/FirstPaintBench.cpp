// From construction to the first paint on screen: the generator window (built from its layout
// table, started on an offline sound device) against the bare Qt window, and against the
// skeleton of its controls as plain Qt widgets. Destruction is not timed. BM_FirstPaintRatio
// alternates the three and reports the means and the generator's ratio to each: to the bare
// window, the whole cost of the window; to the skeleton, the program's own share of it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "BareWindow.h"
#include "FirstPaint.h"
#include "SkeletonWindow.h"
#include "audio/SoundDevice.h"
#include "ui/GeneratorWindow.h"

namespace vexa::bench {
namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

std::unique_ptr<QWidget> makeGeneratorWindow() {
  auto window = std::make_unique<GeneratorWindow>();
  window->load([] { return SoundDevice::openOffline(48000, 1); });
  return window;
}

// Seconds from building the window to the end of its first paint; none if it never painted.
std::optional<double> timeFirstPaint(const WindowMaker& make) {
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<QWidget> window = make();
  const bool painted = showUntilPainted(*window);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!painted) return std::nullopt;
  return taken.count();
}

void measureFirstPaint(benchmark::State& state, const WindowMaker& make) {
  for (auto _ : state) {
    const auto seconds = timeFirstPaint(make);
    if (!seconds) {
      state.SkipWithError("the window was not painted within 10 s");
      break;
    }
    state.SetIterationTime(*seconds);
  }
}

void BM_GeneratorFirstPaint(benchmark::State& state) {
  measureFirstPaint(state, makeGeneratorWindow);
}
BENCHMARK(BM_GeneratorFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareFirstPaint(benchmark::State& state) { measureFirstPaint(state, makeBareWindow); }
BENCHMARK(BM_BareFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SkeletonFirstPaint(benchmark::State& state) {
  measureFirstPaint(state, makeSkeletonWindow);
}
BENCHMARK(BM_SkeletonFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstPaintRatio(benchmark::State& state) {
  double generatorTotal = 0;
  double bareTotal = 0;
  double skeletonTotal = 0;
  for (auto _ : state) {
    const auto generator = timeFirstPaint(makeGeneratorWindow);
    const auto bare = timeFirstPaint(makeBareWindow);
    const auto skeleton = timeFirstPaint(makeSkeletonWindow);
    if (!generator || !bare || !skeleton) {
      state.SkipWithError("a window was not painted within 10 s");
      break;
    }
    generatorTotal += *generator;
    bareTotal += *bare;
    skeletonTotal += *skeleton;
    state.SetIterationTime(*generator + *bare + *skeleton);
  }
  if (state.error_occurred() || state.iterations() == 0) return;
  const auto runs = static_cast<double>(state.iterations());
  state.counters["generator_ms"] = generatorTotal / runs * 1e3;
  state.counters["bare_ms"] = bareTotal / runs * 1e3;
  state.counters["skeleton_ms"] = skeletonTotal / runs * 1e3;
  state.counters["ratio_to_bare"] = generatorTotal / bareTotal;
  state.counters["ratio_to_skeleton"] = generatorTotal / skeletonTotal;
}
BENCHMARK(BM_FirstPaintRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
