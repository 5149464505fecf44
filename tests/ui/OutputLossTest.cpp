// The sound output going away while the generator runs: the program keeps running, says so
// once, reopens the default output and carries on with the same buffer and settings.
#include <QMessageBox>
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
// one opens the tone carries on, and a later loss is a new one, told again.
TEST(OutputLoss, AFailedReopenIsTriedAgainWithoutTellingAgain) {
  test::DiskCapture capture("output-loss");
  test::WindowFixture w(false);
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  SoundDevice& device = w.device();
  OutputWatch& watch = *w.window.outputWatch();
  const auto told = [&w] {
    return w.window.findChildren<QMessageBox*>("outputLostMessage").size();
  };

  // The disk driver opens its file on every open; a folder cannot be opened as one.
  ::setenv("SDL_DISKAUDIOFILE", std::filesystem::temp_directory_path().c_str(), 1);
  reportRemoved(device.outputId());
  for (int check = 1; check <= 3; ++check) {
    watch.checkOutput();
    ASSERT_EQ(device.outputId(), 0u) << "check " << check << ": no output opens";
    EXPECT_EQ(told(), 1) << "check " << check << ": the loss is told once";
  }

  ::setenv("SDL_DISKAUDIOFILE", capture.path().c_str(), 1);
  watch.checkOutput();
  ASSERT_NE(device.outputId(), 0u) << "reopened once an output opens";
  EXPECT_FALSE(device.outputLost());
  EXPECT_TRUE(w.buffer().isPlaying());
  EXPECT_EQ(told(), 1);

  reportRemoved(device.outputId());
  watch.checkOutput();
  EXPECT_EQ(told(), 2) << "a new loss is told again";
  EXPECT_NE(device.outputId(), 0u);
}

}  // namespace
}  // namespace vexa
