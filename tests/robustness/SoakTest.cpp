// A bounded soak of the real event loop with every effect running (a long sweep, wobbulation,
// chop, modulation at full speed) while a second thread renders the mixer period by period as
// the sound device would. After a warm-up, memory must stay flat and every effect timer must
// keep ticking in every window of the run. The tick counts are lower bounds far below the
// nominal rates, to show that the timers keep running, not how fast.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <thread>

#include "EveryEffect.h"
#include "RobustWindow.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VEXA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEXA_SANITIZED 1
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXA_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXA_ADDRESS_SANITIZED 1
#endif
#endif
#ifdef VEXA_ADDRESS_SANITIZED
// From the sanitizer runtime (declared here: not every compiler installs its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vexa {
namespace {

constexpr int kWarmUpMs = 5000;
constexpr int kWindowMs = 5000;
#ifdef VEXA_SANITIZED
constexpr int kWindows = 3;   // 20 s in all: a sanitized build runs several times slower
#else
constexpr int kWindows = 11;  // 60 s in all
#endif
constexpr long kMaxGrowthBytes = 8L * 1024 * 1024;
constexpr int kMinTicksPerWindow = 10;
constexpr int kPeriodFrames = 512;

// Memory that would grow with a leak. AddressSanitizer holds freed blocks back in its
// quarantine, which grows the resident set by itself, so there the live heap is measured.
long memoryInUse() {
#ifdef VEXA_ADDRESS_SANITIZED
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').front().toLong() * 1024;  // kB
    }
  }
  return -1;
#endif
}

// Renders the mixer from its own thread at the device's pace, noting what it produced.
class DeviceThread {
 public:
  explicit DeviceThread(Mixer& mixer) : mixer_(mixer), thread_([this] { run(); }) {}
  ~DeviceThread() { stop(); }
  void stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  long periods() const { return periods_; }
  long notFinite() const { return notFinite_; }
  float peak() const { return peak_; }

 private:
  void run() {
    std::vector<float> out(static_cast<std::size_t>(kPeriodFrames * mixer_.channels()));
    const auto period = std::chrono::microseconds(1'000'000LL * kPeriodFrames / mixer_.deviceRate());
    auto next = std::chrono::steady_clock::now();
    while (running_) {
      mixer_.render(out.data(), kPeriodFrames);
      for (float x : out) {
        if (!std::isfinite(x)) ++notFinite_;
        else if (std::fabs(x) > peak_) peak_ = std::fabs(x);
      }
      ++periods_;
      next += period;
      std::this_thread::sleep_until(next);
    }
  }

  Mixer& mixer_;
  std::atomic<bool> running_{true};
  std::atomic<long> periods_{0};
  std::atomic<long> notFinite_{0};
  std::atomic<float> peak_{0.0f};
  std::thread thread_;
};

TEST(Soak, EveryEffectRunningKeepsMemoryFlatAndTimersTicking) {
  test::RobustWindow w;
  const Form& f = w.form();

  const std::array<QTimer*, 3> timers{f.TimerWob, f.tmrMod, f.tmrSweep};
  const char* const names[] = {"TimerWob", "tmrMod", "tmrSweep"};
  std::array<long, 3> ticks{};
  for (std::size_t i = 0; i < timers.size(); ++i) {
    QObject::connect(timers[i], &QTimer::timeout, [&ticks, i] { ++ticks[i]; });
  }

  // The sweep outlasts the run.
  ASSERT_NO_FATAL_FAILURE(test::startEveryEffect(f, 999));

  DeviceThread device(w.mixer());
  QTest::qWait(kWarmUpMs);
  const long baseline = memoryInUse();
  ASSERT_GT(baseline, 0);

  std::array<std::vector<long>, 3> perWindow;
  for (int window = 0; window < kWindows; ++window) {
    ticks.fill(0);
    QTest::qWait(kWindowMs);
    for (std::size_t i = 0; i < timers.size(); ++i) perWindow[i].push_back(ticks[i]);
  }
  for (std::size_t i = 0; i < timers.size(); ++i) {
    std::string counts;
    for (long n : perWindow[i]) counts += " " + std::to_string(n);
    EXPECT_GE(*std::min_element(perWindow[i].begin(), perWindow[i].end()), kMinTicksPerWindow)
        << names[i] << " ticks in each window of " << kWindowMs << " ms:" << counts;
    std::printf("%s ticks per %d ms:%s\n", names[i], kWindowMs, counts.c_str());
  }
  const long growth = memoryInUse() - baseline;
  device.stop();
  std::printf("memory in use after the warm-up %ld bytes, grown by %ld; %ld periods rendered\n",
              baseline, growth, device.periods());

  EXPECT_LE(growth, kMaxGrowthBytes) << "memory grew from " << baseline << " by " << growth
                                     << " bytes after the warm-up";
  EXPECT_TRUE(f.tmrSweep->isActive()) << "the long sweep is still running";
  EXPECT_TRUE(f.TimerWob->isActive());
  EXPECT_TRUE(w.mixer().gated()) << "the chop still gates the output";
  EXPECT_TRUE(f.tmrMod->isActive());
  EXPECT_GT(device.periods(), 0);
  EXPECT_EQ(device.notFinite(), 0) << "rendered values that are not finite";
  EXPECT_LE(device.peak(), 1.0f) << "rendered beyond full scale";
  EXPECT_EQ(test::joined(test::brokenRules(w)), "");
}

// The wobbulation's 10 ms timer must keep ticking while modulation rebuilds the tone on its
// own 1 ms timer (each rebuild re-centres the wobbulation). One second of the real event loop,
// a loose lower bound: a timer that keeps ticking manages far more than 10 in a second.
TEST(Soak, WobbulationTicksWhileModulationRebuilds) {
  test::RobustWindow w;
  const Form& f = w.form();
  long wobTicks = 0;
  long rebuildsBefore = 0;
  QObject::connect(f.TimerWob, &QTimer::timeout, [&wobTicks] { ++wobTicks; });
  test::RobustWindow::clickLamp(f.LED1);
  f.hscMod->setValue(100);
  ASSERT_TRUE(f.TimerWob->isActive());
  ASSERT_TRUE(f.tmrMod->isActive());
  rebuildsBefore = w.window.rebuilds;
  QTest::qWait(1000);
  EXPECT_GT(w.window.rebuilds - rebuildsBefore, 10) << "modulation rebuilt the tone";
  EXPECT_GE(wobTicks, 10) << "wobbulation ticks in a second while modulation runs";
}

}  // namespace
}  // namespace vexa
