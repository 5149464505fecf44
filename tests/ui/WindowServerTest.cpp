// The window on the session's sound server itself (a private one, run by with_sound_server.sh
// or with_pipewire_server.sh): the window never waits for the server, even one that has stopped.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "LoopGap.h"
#include "SoundServerUnderTest.h"
#include "WindowFixture.h"
#include "audio/Mixer.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

using test::soundServer;

// A click on ON while the server is stopped holds the window no longer than the loop's usual
// gaps in this run, and the tone comes back when the server does.
TEST(WindowServer, OnWhileTheServerIsStoppedDoesNotHoldTheWindow) {
  if (soundServer() == 0) GTEST_SKIP() << "no private sound server (run with_sound_server.sh)";
  test::WindowFixture w(false);
  SoundDevice& device = w.device();
  ASSERT_EQ(device.outputId(), 0u) << "the output went through SDL, not straight to the server";
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  QTest::qWait(300);
  test::WindowFixture::click(w.form().bttnOnOff[0]);
  ASSERT_TRUE(QTest::qWaitFor([&] { return device.resting(); }, 10000));

  const auto usual = test::longestGap([] {}, 1000);
  ASSERT_EQ(kill(soundServer(), SIGSTOP), 0);
  const auto stopped =
      test::longestGap([&] { test::WindowFixture::click(w.form().bttnOnOff[1]); }, 2000);
  kill(soundServer(), SIGCONT);
  EXPECT_LT(stopped, usual + 50ms) << "the window waited for the server";

  const std::uint64_t asked = device.mixer().framesAsked();
  EXPECT_TRUE(QTest::qWaitFor([&] { return device.mixer().framesAsked() > asked; }, 10000))
      << "the tone comes back with the server";
  EXPECT_FALSE(device.outputLost());
}

}  // namespace
}  // namespace vexa
