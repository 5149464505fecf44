// The sound output going away, or stopping to take sound, while the generator runs: the
// program keeps running, says so once, reopens a lost output and carries on with the same
// buffer and settings, and the message goes once the output takes sound again.
#include <QMessageBox>
#include <QtTest/QTest>
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "DiskCapture.h"
#include "LoopGap.h"
#include "WindowFixture.h"
#include "audio/SoundDevice.h"
#include "ui/OutputWatch.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

void reportRemoved(unsigned outputId) {
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.which = outputId;
  removed.adevice.iscapture = 0;
  ASSERT_EQ(SDL_PushEvent(&removed), 1);
}

// Waits until the output has asked for samples since `before`; a guard only.
bool askedSince(SoundDevice& device, std::uint64_t before) {
  return QTest::qWaitFor([&] { return device.mixer().framesAsked() > before; }, 10000);
}

// Waits, with the event loop running, until a try to open the output has ended and been taken
// in; a guard only.
bool openingEnds(SoundDevice& device) {
  return QTest::qWaitFor([&] { return !device.opening(); }, 10000);
}

// The messages on screen about the output.
qsizetype told(const QWidget& window) {
  qsizetype shown = 0;
  for (const QMessageBox* box : window.findChildren<QMessageBox*>("outputLostMessage")) {
    if (box->isVisible()) ++shown;
  }
  return shown;
}

TEST(OutputLoss, ToldOnceReopenedAndCarriesOn) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::WindowFixture w(false);
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  test::WindowFixture::click(w.form().bttnDB[2]);
  w.buffer().setFrequency(50000);
  const SoundBuffer* buffer = &w.buffer();
  SoundDevice& device = w.device();

  reportRemoved(device.outputId());
  w.window.outputWatch()->checkOutput();
  ASSERT_TRUE(openingEnds(device));

  const auto messages = w.window.findChildren<QMessageBox*>("outputLostMessage");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]->text(), OutputWatch::kLostMessage);
  EXPECT_FALSE(messages[0]->isModal());
  EXPECT_EQ(w.window.windowTitle(), "Vexa Generator 1.0");
  EXPECT_NE(device.outputId(), 0u);
  EXPECT_FALSE(device.outputLost());
  EXPECT_EQ(&w.buffer(), buffer);
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_EQ(w.buffer().getVolume(), -2000);
  EXPECT_EQ(w.buffer().getFrequency(), 50000);
}

// While no output will open, every check tries again without telling the user again; once
// one opens and takes sound the tone carries on and the message goes, and a later loss is a
// new one, told again.
TEST(OutputLoss, AFailedReopenIsTriedAgainWithoutTellingAgain) {
  test::DiskCapture capture("output-loss");
  test::WindowFixture w(false);
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  SoundDevice& device = w.device();
  OutputWatch& watch = *w.window.outputWatch();

  // The disk driver opens its file on every open; a folder cannot be opened as one.
  ::setenv("SDL_DISKAUDIOFILE", std::filesystem::temp_directory_path().c_str(), 1);
  reportRemoved(device.outputId());
  for (int check = 1; check <= 3; ++check) {
    watch.checkOutput();
    ASSERT_TRUE(openingEnds(device));
    ASSERT_EQ(device.outputId(), 0u) << "check " << check << ": no output opens";
    EXPECT_EQ(told(w.window), 1) << "check " << check << ": the loss is told once";
  }

  ::setenv("SDL_DISKAUDIOFILE", capture.path().c_str(), 1);
  const std::uint64_t asked = device.mixer().framesAsked();
  watch.checkOutput();
  ASSERT_TRUE(openingEnds(device));
  ASSERT_NE(device.outputId(), 0u) << "reopened once an output opens";
  EXPECT_FALSE(device.outputLost());
  EXPECT_TRUE(w.buffer().isPlaying());
  ASSERT_TRUE(askedSince(device, asked));
  watch.checkOutput();
  EXPECT_EQ(told(w.window), 0) << "the message goes once the sound is back";

  reportRemoved(device.outputId());
  watch.checkOutput();
  ASSERT_TRUE(openingEnds(device));
  EXPECT_EQ(told(w.window), 1) << "a new loss is told again";
  EXPECT_NE(device.outputId(), 0u);
}

// An open output that stops asking for samples (its server hangs) is told as the loss is, after
// a second of looks, and left open to carry on; once it asks again the message goes.
TEST(OutputLoss, AnOutputThatStopsAskingIsToldAndTheMessageGoesWhenItAsksAgain) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::WindowFixture w(false);
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  SoundDevice& device = w.device();
  OutputWatch& watch = *w.window.outputWatch();
  const unsigned output = device.outputId();

  // A paused SDL device calls back no more once the pause has returned.
  SDL_PauseAudioDevice(output, 1);
  watch.checkOutput();
  EXPECT_EQ(told(w.window), 0) << "one look that finds nothing asked is not a stall";
  for (int look = 0; look < OutputWatch::kStalledLooks; ++look) watch.checkOutput();
  ASSERT_EQ(told(w.window), 1);
  const auto* message = w.window.findChild<QMessageBox*>("outputLostMessage");
  EXPECT_EQ(message->text(), OutputWatch::kStalledMessage);
  watch.checkOutput();
  EXPECT_EQ(told(w.window), 1) << "told once";
  EXPECT_EQ(device.outputId(), output) << "the same output is waited for";
  EXPECT_TRUE(w.buffer().isPlaying());

  const std::uint64_t asked = device.mixer().framesAsked();
  SDL_PauseAudioDevice(output, 0);
  ASSERT_TRUE(askedSince(device, asked));
  watch.checkOutput();
  EXPECT_EQ(told(w.window), 0) << "the message goes once the output asks again";
}

// A sound server that takes connections and never answers: a socket that listens and is never
// read. Counts the connections made to it.
class SilentServer {
 public:
  SilentServer() {
    path_ = (std::filesystem::temp_directory_path() /
             ("vexa-silent-" + std::to_string(::getpid()))).string();
    ::unlink(path_.c_str());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool listening =
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(socket_, 8) == 0;
    EXPECT_TRUE(listening) << path_;
  }
  ~SilentServer() {
    for (const int peer : peers_) ::close(peer);
    ::close(socket_);
    ::unlink(path_.c_str());
  }
  std::string address() const { return "unix:" + path_; }
  // The connections made so far; each stays open and unanswered.
  int connections() {
    for (int peer = ::accept(socket_, nullptr, nullptr); peer >= 0;
         peer = ::accept(socket_, nullptr, nullptr)) {
      peers_.push_back(peer);
    }
    return static_cast<int>(peers_.size());
  }

 private:
  std::string path_;
  int socket_ = -1;
  std::vector<int> peers_;
};

// A lost output whose sound server is there but silent: the reopen waits for the server's
// deadline on a thread of its own while the window goes on, says the server does not answer,
// and is not tried again at every look; after a while it is.
TEST(OutputLoss, ASilentServerIsToldAndTriedOnlyNowAndThenWithoutHoldingTheWindow) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::WindowFixture w(false);
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  SoundDevice& device = w.device();
  OutputWatch& watch = *w.window.outputWatch();
  SilentServer server;
  // From now on the default output is the session's server, which does not answer.
  ::unsetenv("SDL_AUDIODRIVER");
  ::setenv("PULSE_SERVER", server.address().c_str(), 1);

  // The window's loop as it goes in this run, for comparison.
  const auto usual = test::longestGap([] {}, 500);
  reportRemoved(device.outputId());
  const auto trying = test::longestGap([&] { watch.checkOutput(); }, 500);
  EXPECT_LT(trying, usual + 50ms) << "the window waited for the server";
  ASSERT_TRUE(openingEnds(device));
  EXPECT_EQ(server.connections(), 1);
  ASSERT_EQ(told(w.window), 1);
  EXPECT_EQ(w.window.findChild<QMessageBox*>("outputLostMessage")->text(),
            OutputWatch::kStalledMessage);
  for (int look = 0; look < OutputWatch::kSilentServerLooks; ++look) watch.checkOutput();
  EXPECT_EQ(server.connections(), 1) << "no try while the server was just found silent";
  watch.checkOutput();
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.connections() == 2; }, 10000))
      << "tried again after a while";
  EXPECT_EQ(told(w.window), 1) << "told once";
  EXPECT_TRUE(w.buffer().isPlaying());

  ::unsetenv("PULSE_SERVER");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace vexa
