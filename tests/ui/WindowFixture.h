#pragma once
// A started main window, rendering its sound offline so tests can listen to the mixer.

#include <QtTest/QTest>
#include <map>
#include <memory>

#include "Rendering.h"
#include "audio/Mixer.h"
#include "ui/GeneratorWindow.h"

namespace vexa::test {

class WindowFixture {
 public:
  explicit WindowFixture(bool offline = true) {
    if (offline) {
      window.load([] { return SoundDevice::openOffline(48000, 1); });
    } else {
      window.load();
    }
    window.show();
  }

  const Form& form() const { return window.form(); }
  const GeneratorState& state() const { return window.generator().state(); }
  SoundDevice& device() { return window.generator().soundDevice(); }
  SoundBuffer& buffer() { return *window.generator().soundBuffer(); }
  // What sounds a little later: `frames` frames after the output has settled for 4096.
  std::vector<float> listen(int frames = 48000) { return renderFrames(device().mixer(), frames); }
  // The next `frames` frames exactly, nothing skipped: the output's clock moves on by just
  // that much.
  std::vector<float> segment(int frames) {
    return renderExactly(device().mixer(), frames);
  }

  // A real click on the key picture of a switch, on a lamp, or on a button.
  static void click(QWidget* widget, QPoint at = QPoint(12, 11)) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  }
  // A drag on a knob: `moves` mouse moves with the left button held, clockwise (raising the
  // value) when `clockwise`, through the upper half of the knob.
  void turn(QWidget* knob, int moves, bool clockwise = true);

  GeneratorWindow window;

 private:
  std::map<QWidget*, std::size_t> knobPositions_;  // where each knob's last drag ended
};

}  // namespace vexa::test
