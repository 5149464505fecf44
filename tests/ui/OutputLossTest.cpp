// The sound output going away while the generator runs: the program keeps running, says so
// once, reopens the default output and carries on with the same buffer and settings.
#include <QMessageBox>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
  SoundDevice& device = *w.state().soundDevice;

  reportRemoved(device.outputId());
  w.window.outputWatch()->checkOutput();
  w.window.outputWatch()->checkOutput();  // the same loss is not told twice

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

}  // namespace
}  // namespace vexa
