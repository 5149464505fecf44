// The window opened as the program opens it, on the screen this run was given (the build runs
// it on several: see CMakeLists.txt). Its frame starts inside the screen's available area, and
// of ON, OFF and Exit those named in VEXA_SHOWN_CONTROLS lie wholly on the screen, the others
// off it (where the screen is too small for them to lie on it with the frame's corner inside).
// Where the whole frame fits, it lies inside the available area.
#include <gtest/gtest.h>

#include <QScreen>

#include "WindowFixture.h"

namespace vexa {
namespace {

using test::WindowFixture;

TEST(SmallScreen, FrameStartsInsideTheAvailableAreaAndShowsWhatFits) {
  WindowFixture w;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
  const QScreen* screen = w.window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect frame = w.window.frameGeometry();
  EXPECT_TRUE(screen->availableGeometry().contains(frame.topLeft()))
      << "frame at " << frame.x() << ", " << frame.y() << " on a screen of "
      << screen->geometry().width() << " x " << screen->geometry().height();
  const QRect available = screen->availableGeometry();
  if (frame.width() <= available.width() && frame.height() <= available.height()) {
    EXPECT_TRUE(available.contains(frame)) << "the window fits but lies partly outside";
  }

  const QStringList shown =
      qEnvironmentVariable("VEXA_SHOWN_CONTROLS").split(' ', Qt::SkipEmptyParts);
  const std::pair<const char*, QWidget*> controls[] = {
      {"OFF", w.form().bttnOnOff[0]}, {"ON", w.form().bttnOnOff[1]}, {"Exit", w.form().bttnProg5}};
  for (const auto& [name, control] : controls) {
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_EQ(screen->geometry().contains(onScreen), shown.contains(name))
        << name << " at " << onScreen.x() << ", " << onScreen.y();
  }
}

}  // namespace
}  // namespace vexa
