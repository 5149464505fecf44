// A bounded soak of the real event loop with every effect running (a long sweep, wobbulation,
// chop, modulation at full speed) while a second thread renders the mixer period by period as
// the sound device would. After a warm-up, memory must stay flat and the display must keep
// refreshing in every window of the run. The counts are lower bounds far below the nominal
// rate, to show that the refresh keeps running, not how fast.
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

TEST(Soak, EveryEffectRunningKeepsMemoryFlatAndTheDisplayRefreshing) {
  test::RobustWindow w;
  const QTimer& refresh = w.window.displayRefresh();
  long refreshes = 0;
  QObject::connect(&refresh, &QTimer::timeout, [&refreshes] { ++refreshes; });

  // The sweep outlasts the run.
  ASSERT_NO_FATAL_FAILURE(test::startEveryEffect(w.window, 999));
  ASSERT_TRUE(refresh.isActive());

  // The refresh beside a plain timer of its interval in the same event loop: a busy machine
  // slows both alike, a refresh starved by the effects falls behind its reference.
  QTimer reference;
  long referenceTicks = 0;
  QObject::connect(&reference, &QTimer::timeout, [&referenceTicks] { ++referenceTicks; });
  reference.start(refresh.interval());

  DeviceThread device(w.mixer());
  QTest::qWait(kWarmUpMs);
  const long baseline = memoryInUse();
  ASSERT_GT(baseline, 0);

  for (int window = 0; window < kWindows; ++window) {
    refreshes = 0;
    referenceTicks = 0;
    QTest::qWait(kWindowMs);
    EXPECT_GT(refreshes, 0) << "window " << window;
    EXPECT_GE(refreshes * 2, referenceTicks)
        << "the display refreshed " << refreshes << " times in window " << window
        << ", a plain timer of its interval ticked " << referenceTicks;
    std::printf("display refresh: %ld, reference %ld\n", refreshes, referenceTicks);
  }
  const long growth = memoryInUse() - baseline;
  device.stop();
  std::printf("memory in use after the warm-up %ld bytes, grown by %ld; %ld periods rendered\n",
              baseline, growth, device.periods());

  EXPECT_LE(growth, kMaxGrowthBytes) << "memory grew from " << baseline << " by " << growth
                                     << " bytes after the warm-up";
  EXPECT_TRUE(w.window.generator().sweep().running()) << "the long sweep is still running";
  EXPECT_TRUE(w.window.generator().wobbling());
  EXPECT_TRUE(w.mixer().gated()) << "the chop still gates the output";
  EXPECT_TRUE(w.window.generator().modulating());
  EXPECT_TRUE(refresh.isActive());
  EXPECT_GT(device.periods(), 0);
  EXPECT_EQ(device.notFinite(), 0) << "rendered values that are not finite";
  EXPECT_LE(device.peak(), 1.0f) << "rendered beyond full scale";
  EXPECT_EQ(test::joined(test::brokenRules(w)), "");
}

// In the running event loop the display refreshes while wobbulation and modulation move, and
// not once, however long the loop runs, after both have stopped.
TEST(Soak, TheDisplayRestsOnceNothingMoves) {
  test::RobustWindow w;
  const Form& f = w.form();
  long refreshes = 0;
  QObject::connect(&w.window.displayRefresh(), &QTimer::timeout, [&refreshes] { ++refreshes; });
  test::RobustWindow::clickLamp(f.LED1);
  f.hscMod->setValue(100);
  QTest::qWait(300);
  EXPECT_GT(refreshes, 0) << "refreshes while the tone moves";

  test::RobustWindow::clickLamp(f.LED1);
  f.hscMod->setValue(0);
  ASSERT_FALSE(w.window.generator().wobbling());
  ASSERT_FALSE(w.window.generator().modulating());
  refreshes = 0;
  QTest::qWait(300);
  EXPECT_EQ(refreshes, 0) << "refreshes with nothing moving";
  EXPECT_FALSE(w.window.displayRefresh().isActive());
}

}  // namespace
}  // namespace vexa
