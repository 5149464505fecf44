// The sound output going away, or stopping to take sound, while the generator runs: the
// program keeps running, says so once, reopens a lost output and carries on with the same
// buffer and settings, and the message goes once the output takes sound again.
#include <QMessageBox>
#include <QtTest/QTest>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DiskCapture.h"
#include "WindowFixture.h"
#include "audio/SoundDevice.h"
#include "ui/OutputWatch.h"

namespace vexa {
namespace {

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
    ASSERT_EQ(device.outputId(), 0u) << "check " << check << ": no output opens";
    EXPECT_EQ(told(w.window), 1) << "check " << check << ": the loss is told once";
  }

  ::setenv("SDL_DISKAUDIOFILE", capture.path().c_str(), 1);
  const std::uint64_t asked = device.mixer().framesAsked();
  watch.checkOutput();
  ASSERT_NE(device.outputId(), 0u) << "reopened once an output opens";
  EXPECT_FALSE(device.outputLost());
  EXPECT_TRUE(w.buffer().isPlaying());
  ASSERT_TRUE(askedSince(device, asked));
  watch.checkOutput();
  EXPECT_EQ(told(w.window), 0) << "the message goes once the sound is back";

  reportRemoved(device.outputId());
  watch.checkOutput();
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

}  // namespace
}  // namespace vexa
