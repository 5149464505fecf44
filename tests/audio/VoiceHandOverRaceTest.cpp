// The UI thread rewrites a playing buffer a thousand times a second, or replaces it, while the
// audio thread renders it. Built under the tsan preset this proves the hand-over race-free; in
// every build it proves a rendered period never reads a block while it is rewritten.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "audio/Mixer.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

TEST(VoiceHandOverRace, RewritesWhileRenderingNeverTear) {
  constexpr int kSize = 4800;
  Mixer mixer(48000, 1);
  SoundBuffer buffer(mixer, BufferDesc{BufferDesc::kToneBuffer, kSize},
                     WaveFormat::pcm8Mono(48000));
  buffer.writeBuffer(std::vector<std::uint8_t>(kSize, 64));
  buffer.play();
  std::vector<float> period(256);
  for (int i = 0; i < 10; ++i) mixer.render(period.data(), 256);  // past the gain ramp

  // Each write holds one constant value, 1/128 to 63/128 from the one before: a block read
  // while it is rewritten shows a step of at least 1/128 from one frame to the next, where
  // the crossfade from one write to the next moves by at most 63/128 over its 144 frames.
  constexpr float kTornStep = 0.5f / 128.0f;
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::atomic<int> periods{0};
  std::thread audio([&] {
    std::vector<float> out(256);
    while (!done.load()) {
      mixer.render(out.data(), 256);
      for (std::size_t f = 1; f < out.size(); ++f) {
        if (std::abs(out[f] - out[f - 1]) > kTornStep) {
          torn.fetch_add(1);
          break;
        }
      }
      periods.fetch_add(1);
    }
  });

  std::vector<std::uint8_t> samples(kSize);
  for (int write = 0; write < 1000; ++write) {
    std::fill(samples.begin(), samples.end(), static_cast<std::uint8_t>(64 + write % 64));
    ASSERT_EQ(buffer.writeBuffer(samples), AudioResult::Ok);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  done.store(true);
  audio.join();

  EXPECT_GT(periods.load(), 0);
  EXPECT_EQ(torn.load(), 0);
}

TEST(VoiceHandOverRace, ReplacedBuffersFadeOutFromBlocksNoOneRewrites) {
  // The replaced buffer fades out from the block it held, which the UI thread must not refill
  // meanwhile; under tsan any such refill is reported. In every build: buffer i holds the
  // constant (1 + i) / 128, so each is louder than the ones before, and no frame may be
  // louder than the newest buffer published by the end of its period.
  constexpr int kSize = 480;
  constexpr int kBuffers = 127;
  Mixer mixer(48000, 1);
  const BufferDesc desc{BufferDesc::kToneBuffer, kSize};
  auto levelOf = [](int i) { return static_cast<float>(1 + i) / 128.0f; };
  auto buffer = std::make_unique<SoundBuffer>(mixer, desc, WaveFormat::pcm8Mono(48000));
  buffer->writeBuffer(std::vector<std::uint8_t>(kSize, 129));
  buffer->play();

  std::atomic<int> newest{0};
  std::atomic<bool> done{false};
  std::atomic<int> tooLoud{0};
  std::thread audio([&] {
    std::vector<float> out(256);
    while (!done.load()) {
      mixer.render(out.data(), 256);
      const float limit = levelOf(newest.load()) + 1e-6f;
      const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
      if (*hi > limit || *lo < -1e-6f) tooLoud.fetch_add(1);
    }
  });

  for (int i = 1; i < kBuffers; ++i) {
    auto next = std::make_unique<SoundBuffer>(mixer, desc, WaveFormat::pcm8Mono(48000));
    ASSERT_EQ(
        next->writeBuffer(std::vector<std::uint8_t>(kSize, static_cast<std::uint8_t>(128 + 1 + i))),
        AudioResult::Ok);
    next->play();
    newest.store(i);
    buffer = std::move(next);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  done.store(true);
  audio.join();

  EXPECT_EQ(tooLoud.load(), 0);
}

}  // namespace
}  // namespace vexa
