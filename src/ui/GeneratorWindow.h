#pragma once
// The one window, "hscrolPercent": builds its controls from the layout table, owns the
// generator for its whole life, routes every control event to the generator, and shows what
// the generator asks it to show. It never changes the tone itself. UI thread only.

#include <QWidget>
#include <functional>

#include "engine/Generator.h"
#include "ui/Form.h"

namespace vexa {

class DigitalSelector;
class OutputWatch;

class GeneratorWindow : public QWidget, public GeneratorHost {
  Q_OBJECT

 public:
  explicit GeneratorWindow(QWidget* parent = nullptr);
  ~GeneratorWindow() override;

  // The load event: runs the start-up sequence. Throws SoundDeviceError when no sound output
  // can be opened; `open` lets tests render offline.
  void load(const Generator::DeviceOpener& open = &SoundDevice::openDefault);

  Generator& generator() { return generator_; }
  const Generator& generator() const { return generator_; }
  const Form& form() const { return form_; }
  // Watches the sound output once the window has loaded; nullptr before.
  OutputWatch* outputWatch() { return outputWatch_; }
  // The system beep of rejected keys and refused requests; tests may count it instead.
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

  // GeneratorHost.
  void SetDigitalSelector(float hertz) override;
  void showFrequency(double hertz) override;
  void showPeriod(double milliseconds) override;
  void showLevel(const std::string& caption) override;
  void drawTrace(float frequency, float level) override;
  void showHeader(const std::string& caption) override;
  void setRateBar(std::int32_t maximum, std::int32_t minimum, std::int32_t value) override;
  void setRateBarValue(std::int32_t value) override;
  void setSweepStartText(const std::string& text) override;
  void centerform() override;
  void showChoice(SwitchGroup group, int index) override;
  void showOnLamp(bool lit) override;
  void showWobbulation(const WobbulationCaptions& captions) override;
  void showChopMark(const std::string& caption) override;
  void showChopPulse(const std::string& caption) override;
  void setLamp(EffectLamp lamp, bool lit) override;
  void startTimer(EffectTimer timer, int milliseconds) override;
  void stopTimer(EffectTimer timer) override;
  void setTimerInterval(EffectTimer timer, int milliseconds) override;
  void refuse(const std::string& reason) override;

 protected:
  // The unload event: the buffer is released and falls silent.
  void closeEvent(QCloseEvent* event) override;
  // A refusal's message stays until the next input anywhere in the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void routeEvents();
  void Exit();
  QTimer& timer(EffectTimer timer) const;

  Form form_;
  Generator generator_;
  std::function<void()> beep_;
  // The window's parts with logic of their own; children of the window.
  DigitalSelector* selector_ = nullptr;
  OutputWatch* outputWatch_ = nullptr;  // from load on
};

}  // namespace vexa
