// The UI thread rewrites a playing buffer a thousand times a second while the audio thread
// renders it. Built under the tsan preset this proves the hand-off race-free; in every build it
// proves a rendered period never mixes two writes (no tearing).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

TEST(BlockExchangeRace, RewritesWhileRenderingNeverTear) {
  constexpr int kSize = 4800;
  Mixer mixer(48000, 1);
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, kSize},
                     WaveFormat::pcm8Mono(48000));
  buffer.writeBuffer(std::vector<std::uint8_t>(kSize, 64));
  buffer.play();
  std::vector<float> period(256);
  for (int i = 0; i < 10; ++i) mixer.render(period.data(), 256);  // past the gain ramp

  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::atomic<int> periods{0};
  std::thread audio([&] {
    std::vector<float> out(256);
    while (!done.load()) {
      mixer.render(out.data(), 256);
      const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
      if (*hi - *lo > 1e-3f) torn.fetch_add(1);
      periods.fetch_add(1);
    }
  });

  std::vector<std::uint8_t> samples(kSize);
  for (int write = 0; write < 1000; ++write) {
    // Each write holds one constant value, so any period mixing two writes shows a step.
    std::fill(samples.begin(), samples.end(), static_cast<std::uint8_t>(64 + write % 128));
    ASSERT_EQ(buffer.writeBuffer(samples), AudioResult::Ok);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  done.store(true);
  audio.join();

  EXPECT_GT(periods.load(), 0);
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace vexa
