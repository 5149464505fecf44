// How regular chop's gate is as the user hears it from the whole program, with the window as
// busy as it gets: modulation at full speed (the output moves its gain, the window redraws the
// oscilloscope at the screen's pace), and the chop mark knob is turned a step back and forth
// every 5 ms (a drag that leaves the half-mark pattern as it is), while the fastest chop (17
// pulses a second) gates the tone for a second.
// SDL's disk driver, paced like a sound card, records what the device plays; the counter gives
// the spread of the rising edges around the regular grid that fits them best, in milliseconds.
#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "DiskCapture.h"
#include "SignalAnalysis.h"
#include "audio/Mixer.h"
#include "ui/Form.h"
#include "ui/GeneratorWindow.h"

namespace vexa {
namespace {

constexpr int kRunMs = 1000;
constexpr int kDragEveryMs = 5;

void BM_ChopEdgeSpreadWindowBusy(benchmark::State& bench) {
  for (auto _ : bench) {
    test::DiskCapture capture("chop-bench");
    int channels = 0;
    int rate = 0;
    {
      GeneratorWindow window;
      window.load();
      window.show();
      const Form& form = window.form();
      const Mixer& mixer = window.generator().soundDevice().mixer();
      channels = mixer.channels();
      rate = mixer.deviceRate();
      QTest::mouseClick(form.bttnOnOff[1], Qt::LeftButton, {}, QPoint(12, 11));
      QTest::keyClick(form.HScroll2, Qt::Key_End);  // 17 pulses a second
      form.hscMod->setValue(form.hscMod->maximum());
      QTest::mouseClick(form.chkChop, Qt::LeftButton, {}, QPoint(6, 5));

      int redraws = 0;
      QObject::connect(&window.displayRefresh(), &QTimer::timeout, [&redraws] { ++redraws; });
      QTimer drag;
      bool forth = true;
      QObject::connect(&drag, &QTimer::timeout, [&] {
        QTest::keyClick(form.hscrChop, forth ? Qt::Key_Right : Qt::Key_Left);
        forth = !forth;
      });
      drag.start(kDragEveryMs);
      QTest::qWait(kRunMs);
      drag.stop();
      bench.counters["display_refreshes"] = redraws;
      window.close();
    }
    const auto played = capture.read(channels);
    const auto edges = test::gateEdges(played);
    bench.counters["edge_spread_ms"] = test::paceSpread(edges) * 1000.0 / rate;
    bench.counters["edges"] = static_cast<double>(edges.size());
  }
}
BENCHMARK(BM_ChopEdgeSpreadWindowBusy)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa
