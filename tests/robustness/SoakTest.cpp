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

  // Each timer beside a plain one of its interval in the same event loop: a busy machine slows
  // both alike, a timer starved by the effects falls behind its reference.
  std::array<QTimer, 3> references;
  std::array<long, 3> referenceTicks{};
  for (std::size_t i = 0; i < timers.size(); ++i) {
    QObject::connect(&references[i], &QTimer::timeout, [&referenceTicks, i] { ++referenceTicks[i]; });
    references[i].start(timers[i]->interval());
  }

  DeviceThread device(w.mixer());
  QTest::qWait(kWarmUpMs);
  const long baseline = memoryInUse();
  ASSERT_GT(baseline, 0);

  for (int window = 0; window < kWindows; ++window) {
    ticks.fill(0);
    referenceTicks.fill(0);
    QTest::qWait(kWindowMs);
    for (std::size_t i = 0; i < timers.size(); ++i) {
      EXPECT_GT(ticks[i], 0) << names[i] << " in window " << window;
      EXPECT_GE(ticks[i] * 2, referenceTicks[i])
          << names[i] << " ticked " << ticks[i] << " times in window " << window
          << ", a plain timer of its interval " << referenceTicks[i];
      std::printf("%s: %ld ticks, reference %ld\n", names[i], ticks[i], referenceTicks[i]);
    }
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

// The wobbulation's 10 ms timer must keep pace while modulation's own timer reads the envelope
// back: judged against a plain timer of the same interval in the same second of the event loop,
// so a busy machine slows both alike.
TEST(Soak, WobbulationTicksWhileModulationRuns) {
  test::RobustWindow w;
  const Form& f = w.form();
  long wobTicks = 0;
  long modTicks = 0;
  QObject::connect(f.TimerWob, &QTimer::timeout, [&wobTicks] { ++wobTicks; });
  test::RobustWindow::clickLamp(f.LED1);
  f.hscMod->setValue(100);
  ASSERT_TRUE(f.TimerWob->isActive());
  ASSERT_TRUE(f.tmrMod->isActive());
  QObject::connect(f.tmrMod, &QTimer::timeout, [&modTicks] { ++modTicks; });
  long referenceTicks = 0;
  QTimer reference;
  QObject::connect(&reference, &QTimer::timeout, [&referenceTicks] { ++referenceTicks; });
  reference.start(f.TimerWob->interval());
  QTest::qWait(1000);
  ASSERT_GT(referenceTicks, 0);
  EXPECT_GE(wobTicks * 2, referenceTicks) << "wobbulation ticks as often as a plain timer, nearly";
  EXPECT_GT(modTicks, 0) << "modulation's timer keeps ticking";
}

}  // namespace
}  // namespace vexa
