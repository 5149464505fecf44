// The real output path: SDL's disk driver writes what the device would have played.
#include "audio/SoundDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "DiskCapture.h"
#include "OutputWait.h"
#include "Rendering.h"
#include "SignalAnalysis.h"
#include "StderrCapture.h"
#include "ThreadSignals.h"
#include "audio/Mixer.h"
#include "audio/PulseOutput.h"
#include "audio/SoundBuffer.h"

namespace vexa {
namespace {

TEST(SoundDevice, PlaysThroughTheDefaultOutput) {
  test::DiskCapture capture("device-1000hz");
  const std::set<int> threadsBefore = test::threadIds();
  auto device = SoundDevice::openDefault();
  const int rate = device->outputRate();
  const int channels = device->mixer().channels();
  auto buffer = device->createSoundBuffer(BufferDesc{BufferDesc::kToneBuffer, 16368},
                                          WaveFormat::pcm8Mono(48000));
  ASSERT_EQ(buffer->writeBuffer(test::sineBytes(16368, 341, 0.5)), AudioResult::Ok);
  buffer->play();
  ASSERT_TRUE(test::letOutputTake(device->mixer(), 0.8));
  EXPECT_TRUE(test::newThreadsTakingStopSignals(threadsBefore).empty())
      << "the output's threads take the stop signals, which belong to the main thread";
  buffer.reset();
  device.reset();

  const auto played = capture.read(channels);
  ASSERT_GT(played.size(), static_cast<std::size_t>(rate / 4));
  const std::span<const float> steady(played.data() + played.size() / 2, played.size() / 3);
  EXPECT_NEAR(test::measureFrequency(steady, rate), 1000.0, 0.05);
  EXPECT_NEAR(test::peak(steady), 0.5, 0.01);
}

TEST(SoundDevice, LostOutputIsReopenedAndTheBufferCarriesOn) {
  test::DiskCapture capture("device-lost");
  auto device = SoundDevice::openDefault();
  auto buffer = device->createSoundBuffer(BufferDesc{BufferDesc::kToneBuffer, 16368},
                                          WaveFormat::pcm8Mono(48000));
  buffer->writeBuffer(test::sineBytes(16368, 341, 0.5));
  buffer->play();
  buffer->setVolume(-1000);
  buffer->setFrequency(50000);
  EXPECT_FALSE(device->outputLost());

  // SDL's report of the output going away.
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.which = device->outputId();
  removed.adevice.iscapture = 0;
  ASSERT_EQ(SDL_PushEvent(&removed), 1);
  ASSERT_TRUE(device->outputLost());
  device->reopen();  // the disk driver starts its file afresh
  EXPECT_TRUE(device->outputLost()) << "lost until the new output is taken in";
  for (int i = 0; i < 1000 && device->opening(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->finishOpening();
  }
  EXPECT_FALSE(device->outputLost());
  ASSERT_TRUE(test::letOutputTake(device->mixer(), 0.6));
  const int rate = device->outputRate();
  const auto played = capture.read(device->mixer().channels());
  buffer.reset();
  device.reset();

  ASSERT_GT(played.size(), static_cast<std::size_t>(rate / 4));
  const std::span<const float> steady(played.data() + played.size() / 3, played.size() / 2);
  EXPECT_NEAR(test::measureFrequency(steady, rate), 1000.0 * 50000 / 48000, 0.1) << "same rate";
  EXPECT_NEAR(test::peak(steady), 0.5 * SoundBuffer::gainFor(-1000), 0.01) << "same volume";
}

TEST(SoundDevice, NoOutputIsReportedWithTheReason) {
  // The driver the run asked for comes back for the cases after this one in the process.
  const char* asked = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> driver = asked ? std::optional<std::string>(asked) : std::nullopt;
  const std::shared_ptr<void> restore(nullptr, [driver](void*) {
    if (driver) {
      ::setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  });
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  try {
    SoundDevice::openDefault();
    FAIL() << "opened a device that does not exist";
  } catch (const SoundDeviceError& e) {
    const std::string what = e.what();
    // "<what failed>: <SDL's reason>", both parts there.
    const std::size_t colon = what.find(": ");
    ASSERT_NE(colon, std::string::npos) << "carries SDL's reason: " << what;
    EXPECT_NE(what.substr(0, colon).find("could not"), std::string::npos) << what;
    EXPECT_NE(what.find_first_not_of(' ', colon + 1), std::string::npos)
        << "carries SDL's reason: " << what;
  }
}

// An output that SDL opened may be lost (a sound card unplugged); its device then tries every
// few seconds to open an output again, through SDL's own choice of driver where no sound server
// answers. Those tries write nothing to standard error, where ALSA's library would otherwise
// explain each failed open (eight lines on a machine without a sound card).
TEST(SoundDevice, AnOutputTriedAgainWritesNothingToStandardError) {
  ::setenv("PULSE_SERVER", "unix:/nonexistent/vexa-no-server", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::shared_ptr<void> restore(nullptr, [](void*) {
    ::unsetenv("PULSE_SERVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  });
  auto device = SoundDevice::openDefault();
  ASSERT_NE(device->outputId(), 0u) << "the first output is SDL's";

  ::unsetenv("SDL_AUDIODRIVER");
  test::StderrCapture written;
  for (int attempt = 0; attempt < 2; ++attempt) {
    device->reopen();
    for (int i = 0; i < 1000 && device->opening(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      try {
        device->finishOpening();
      } catch (const SoundDeviceError&) {
      }
    }
  }
  EXPECT_EQ(written.text(), "");
}

// A server setting far longer than any server's name ends the client library (an assertion,
// SIGABRT), in ALSA's PulseAudio plugin as much as in the direct output: it is refused first,
// with a reason, and not handed to SDL. Valid settings of every form pass.
TEST(SoundDevice, AnOverlongServerSettingIsRefusedWithAReason) {
  ::unsetenv("SDL_AUDIODRIVER");
  ::setenv("PULSE_SERVER", ("unix:/tmp/x " + std::string(70000, 'x')).c_str(), 1);
  try {
    SoundDevice::openDefault();
    ADD_FAILURE() << "opened an output with a server setting no server has";
  } catch (const SoundDeviceError& e) {
    EXPECT_NE(std::string(e.what()).find("PULSE_SERVER"), std::string::npos) << e.what();
  }
  for (const char* valid : {"unix:/run/user/1000/pulse/native", "tcp:localhost:4713",
                            "{0123456789abcdef}unix:/tmp/native tcp6:[::1]:4713", "localhost"}) {
    ::setenv("PULSE_SERVER", valid, 1);
    EXPECT_NO_THROW(PulseOutput::checkServerSetting()) << valid;
  }
  ::unsetenv("PULSE_SERVER");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace vexa
