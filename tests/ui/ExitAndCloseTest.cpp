// Leaving the program: "Exit" stops the tone and ends the event loop with exit code 0; closing
// the window releases the buffer, which falls silent.
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "SignalAnalysis.h"
#include "WindowFixture.h"

namespace vexa {
namespace {

TEST(Leaving, ExitStopsTheToneAndEndsWithCodeZero) {
  test::WindowFixture w;
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  ASSERT_TRUE(w.buffer().isPlaying());
  QTimer::singleShot(0, [&] { test::WindowFixture::click(w.form().bttnProg5, QPoint(30, 20)); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(w.buffer().isPlaying());
  EXPECT_EQ(test::peak(w.listen(4800)), 0.0);
}

TEST(Leaving, ClosingTheWindowReleasesTheBuffer) {
  test::WindowFixture w;
  test::WindowFixture::click(w.form().bttnOnOff[1]);
  Mixer& mixer = w.device().mixer();
  ASSERT_GT(test::peak(test::renderFrames(mixer, 4800)), 0.4);
  w.window.close();
  EXPECT_EQ(w.window.generator().soundBuffer(), nullptr);
  EXPECT_EQ(test::peak(test::renderFrames(mixer, 4800)), 0.0);
}

}  // namespace
}  // namespace vexa
