#pragma once
// The started main window as the robustness tests use it: rendering offline, counting its
// beeps, noting every rebuild of the tone, and the rules that must hold however it is used
// (checked by `brokenRules`). UI thread only, except where a comment says otherwise.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Rendering.h"
#include "audio/AudioFormat.h"
#include "audio/Mixer.h"
#include "common/Rounding.h"
#include "engine/ToneSynthesis.h"
#include "frequency/DigitalSelectorDigits.h"
#include "frequency/FrequencyScale.h"
#include "ui/DigitalSelector.h"
#include "ui/GeneratorWindow.h"
#include "ViewShown.h"

namespace vexa::test {

// The tone as one render of the window showed it: the generator's inputs and the buffer in
// place.
struct Rebuild {
  float frequency = 0.0f;
  float level = 0.0f;
  float ampFactor = 0.0f;
  std::int16_t shape = 0;
  std::int32_t sampleRate = 0;
  std::int32_t bufferLength = 0;
  std::int32_t byteCount = 0;  // of the buffer in place after the rebuild
  std::int32_t bufferRate = 0;  // the format rate of that buffer
};

// The real window; every render is noted and its cheap rules checked on the spot, so a fault
// that a later event would hide is still seen.
class ProbedWindow : public GeneratorWindow {
 public:
  ProbedWindow() {
    connect(this, &GeneratorWindow::rendered, this, [this](const GeneratorView& view) {
      const GeneratorState& s = generator().state();
      Rebuild r{s.frequency, view.trace.level, s.ampFactor, s.shape, s.sampleRate, s.bufferLength,
                0, 0};
      if (const SoundBuffer* buffer = generator().soundBuffer()) {
        r.byteCount = buffer->byteCount();
        r.bufferRate = buffer->format().samplesPerSec;
      }
      if (view.trace != lastTrace) ++traceDraws;
      lastTrace = view.trace;
      last = r;
      if (firstFault.empty()) firstFault = faultOf(r);
    });
  }

  // What is wrong with a rebuild's inputs and result, or empty: the factor and the level keep
  // every sample within 0..255, and the buffer holds the tone's sample count at its rate.
  static std::string faultOf(const Rebuild& r) {
    std::ostringstream out;
    if (!(r.ampFactor >= -1.0f && r.ampFactor <= 1.0f)) out << "ampFactor " << r.ampFactor << "; ";
    if (!(r.level >= 0.0f && r.level <= 1.0f)) out << "level " << r.level << "; ";
    const auto layout = toneLayout(r.frequency, r.sampleRate, r.bufferLength);
    if (!layout) {
      out << "rebuilt a tone of " << r.frequency << " Hz that makes no buffer; ";
    } else if (layout->count != r.byteCount) {
      out << "buffer of " << r.byteCount << " bytes for " << layout->count << " samples; ";
    }
    if (r.bufferRate != r.sampleRate) {
      out << "buffer at " << r.bufferRate << " Hz for a tone at " << r.sampleRate << " Hz; ";
    }
    if (out.tellp() == 0) return {};
    return "rebuild of " + std::to_string(r.frequency) + " Hz: " + out.str();
  }

  std::optional<Rebuild> last;
  TraceInputs lastTrace;
  long traceDraws = 0;  // renders in which the trace moved
  std::string firstFault;
};

// A window loaded offline and shown, its beeps counted.
class RobustWindow {
 public:
  RobustWindow() {
    window.setBeep([this] { ++beeps; });
    window.load([] { return SoundDevice::openOffline(48000, 1); });
    window.show();
  }

  const Form& form() const { return window.form(); }
  const GeneratorState& state() const { return window.generator().state(); }
  Mixer& mixer() { return window.generator().soundDevice().mixer(); }

  // A real left click: on a switch's key picture, a lamp, or (no point) a button's centre.
  static void click(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.value_or(QPoint()));
  }
  static void clickSwitch(QWidget* s) { click(s, QPoint(12, 11)); }
  static void clickLamp(QWidget* lamp) { click(lamp, QPoint(6, 5)); }

  // Replaces a box's text as a user does: select all, Delete, then paste (Ctrl+V) the text.
  static void paste(QLineEdit* box, const QString& text, bool replace = true) {
    box->setFocus(Qt::OtherFocusReason);
    if (replace) {
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }
  // Puts texts in the sweep boxes as the program may: unchecked, so that the sweep meets any
  // text that can stand there (a user's paste is held to the boxes' rules).
  void enterSweep(const QString& start, const QString& end, const QString& duration) {
    form().txtSweep[0]->setText(start);
    form().txtSweep[1]->setText(end);
    form().txtSweep[2]->setText(duration);
  }

  // `seconds` of output, rendered on this thread: the effects move on the output's clock.
  void pass(double seconds) {
    renderExactly(mixer(), static_cast<int>(std::lround(seconds * mixer().deviceRate())));
  }

  ProbedWindow window;
  int beeps = 0;
};

// What the mixer renders next, `periods` periods of 512 frames, on this thread (only where no
// other thread renders it): whether every value was finite, and the largest magnitude.
struct Heard {
  bool finite = true;
  float peak = 0.0f;
};
inline Heard hear(Mixer& mixer, int periods) {
  std::vector<float> out(static_cast<std::size_t>(512 * mixer.channels()));
  Heard heard;
  for (int period = 0; period < periods; ++period) {
    mixer.render(out.data(), 512);
    for (float x : out) {
      heard.finite = heard.finite && std::isfinite(x);
      heard.peak = std::max(heard.peak, std::fabs(x));
    }
  }
  return heard;
}

enum class Depth {
  Quick,  // the switches, the state, the buffer and the timers
  Full,   // also every sample the mixer holds, and four periods of the mixer's output
};

// Every rule that must hold between events, however the window was used; empty when all hold.
inline std::vector<std::string> brokenRules(RobustWindow& w, Depth depth = Depth::Full) {
  const bool full = depth == Depth::Full;
  std::vector<std::string> broken;
  const Form& f = w.form();
  const GeneratorState& s = w.state();
  const auto rule = [&broken](bool holds, const std::string& what) {
    if (!holds) broken.push_back(what);
  };

  // One switch on in each group.
  const auto onCount = [](const auto& group) {
    int on = 0;
    for (const kySwitch* sw : group) on += sw->Value() ? 1 : 0;
    return on;
  };
  rule(onCount(f.bttnShape) == 1, "shape switches on: " + std::to_string(onCount(f.bttnShape)));
  rule(onCount(f.bttnSamples) == 1, "rate switches on: " + std::to_string(onCount(f.bttnSamples)));
  rule(onCount(f.bttnBuffer) == 1, "length switches on: " + std::to_string(onCount(f.bttnBuffer)));
  rule(onCount(f.bttnDB) == 1, "attenuation switches on: " + std::to_string(onCount(f.bttnDB)));
  rule(onCount(f.bttnOnOff) == 1, "on/off switches on: " + std::to_string(onCount(f.bttnOnOff)));

  // The tone's parameters.
  rule(s.ampFactor >= -1.0f && s.ampFactor <= 1.0f, "ampFactor " + std::to_string(s.ampFactor));
  rule(s.level >= 0.0f && s.level <= 1.0f, "level " + std::to_string(s.level));

  // The buffer: there, of the sample count of the tone, at the tone's rate.
  if (!w.window.generator().soundBuffer()) {
    broken.push_back("no sound buffer");
    return broken;
  }
  const SoundBuffer& buffer = *w.window.generator().soundBuffer();
  if (const auto layout = toneLayout(s.frequency, s.sampleRate, s.bufferLength)) {
    const std::int32_t count = layout->count;
    rule(buffer.byteCount() == count,
         "buffer of " + std::to_string(buffer.byteCount()) + " bytes, but " +
             std::to_string(s.frequency) + " Hz at " + std::to_string(s.sampleRate) + " Hz in " +
             std::to_string(s.bufferLength) + " bytes makes " + std::to_string(count));
    rule(buffer.format().samplesPerSec == s.sampleRate,
         "buffer at " + std::to_string(buffer.format().samplesPerSec) + " Hz for a tone at " +
             std::to_string(s.sampleRate) + " Hz");
  }
  rule(buffer.getFrequency() >= kMinPlaybackRate && buffer.getFrequency() <= kMaxPlaybackRate,
       "playback rate " + std::to_string(buffer.getFrequency()));
  rule(buffer.getVolume() >= kVolumeSilent && buffer.getVolume() <= kVolumeFull,
       "volume " + std::to_string(buffer.getVolume()));

  // The samples the mixer holds, read back: one for each byte of the last rebuild, each the
  // byte of that rebuild's tone; and the buffer's amplitude is that rebuild's factor and level.
  if (const auto& r = w.window.last; r && full) {
    rule(r->byteCount == buffer.byteCount(), "the buffer in place is not the last rebuild's");
    const std::span<const float> held = w.mixer().voiceSamples();
    rule(held.size() == static_cast<std::size_t>(r->byteCount),
         "the mixer holds " + std::to_string(held.size()) + " samples for a rebuild of " +
             std::to_string(r->byteCount));
    ToneSynthesizer synthesizer;
    std::span<const std::uint8_t> tone;
    if (const auto layout = toneLayout(r->frequency, r->sampleRate, r->bufferLength)) {
      tone = synthesizer.loop(*layout, r->sampleRate, r->shape);
    }
    const std::size_t compared = std::min(held.size(), tone.size());
    for (std::size_t i = 0; i < compared; ++i) {
      const double byte = static_cast<double>(held[i]) * 128.0 + 128.0;  // exact
      if (byte != tone[i]) {
        broken.push_back("sample " + std::to_string(i) + " of the last rebuild is " +
                         std::to_string(tone[i]) + ", but the mixer holds " +
                         std::to_string(byte));
        break;
      }
    }
    rule(buffer.getAmplitude() == r->level,
         "amplitude " + std::to_string(buffer.getAmplitude()) + " at level " +
             std::to_string(r->level) + " (the modulation is the output's own gain)");
  } else if (!r) {
    broken.push_back("no rebuild seen");
  }
  if (!w.window.firstFault.empty()) broken.push_back(w.window.firstFault);

  // The window shows the generator's view, and the view names the tone that sounds.
  const GeneratorView view = w.window.generator().view();
  for (std::string& unshown : viewNotShown(f, view)) broken.push_back(std::move(unshown));
  rule(std::abs(view.trace.frequency - view.wheels) <= 0.05f,
       "the trace is of another frequency than the wheels");
  rule(std::abs(view.frequency - static_cast<double>(w.window.generator().sweep().running()
                                                         ? view.wheels
                                                         : roundHalfEven(s.frequency * 10.0) / 10)) <
           1e-3,
       "the view names " + std::to_string(view.frequency) + " Hz for a tone of " +
           std::to_string(s.frequency));

  // What shows agrees with what runs.
  rule(f.bttnOnOff[1]->Value() == buffer.isPlaying(),
       std::string("ON shows ") + (f.bttnOnOff[1]->Value() ? "on" : "off") + " but the buffer " +
           (buffer.isPlaying() ? "plays" : "is stopped"));
  rule(f.Image2[0]->isHidden() != f.bttnOnOff[1]->Value(), "the lit lamp disagrees with ON");
  rule(f.Image2[1]->isHidden() == f.bttnOnOff[1]->Value(), "the unlit lamp disagrees with ON");
  rule(f.chkChop->State() == w.mixer().gated(),
       "chop lamp disagrees with the output's gate");
  // The display keeps time exactly while something moves: the swing the wobbulation lamp
  // shows, the modulation its bar shows (a dragged thumb stands where the drag began), a sweep.
  const bool refreshing = w.window.displayRefresh().isActive();
  rule(refreshing == view.moving, std::string("the display refresh ") +
                                      (refreshing ? "runs" : "rests") + " while " +
                                      (view.moving ? "something moves" : "nothing moves"));
  if (!f.hscMod->isSliderDown()) {
    const bool moves = f.LED1->State() || f.hscMod->value() != 0 ||
                       w.window.generator().sweep().running();
    rule(view.moving == moves, std::string("the view says ") +
                                   (view.moving ? "something moves" : "nothing moves") +
                                   " with the wobbulation lamp " +
                                   (f.LED1->State() ? "lit" : "out") + " and the modulation bar at " +
                                   std::to_string(f.hscMod->value()));
  }

  if (full) {
    const Heard heard = hear(w.mixer(), 4);
    rule(heard.finite, "the mixer rendered a value that is not finite");
    rule(heard.peak <= 1.0f, "the mixer rendered a peak of " + std::to_string(heard.peak));
  }
  return broken;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += "\n  " + line;
  return out;
}

}  // namespace vexa::test
