#pragma once
// The one window, "hscrolPercent": builds its controls from the layout table, owns the
// generator for its whole life, routes every control event to the generator, and after each
// renders the generator's view: only widgets that show something else are touched. While the
// view says something moves, its display refresh asks for the view again, about 30 times a
// second. It never changes the tone itself. UI thread only.

#include <QWidget>
#include <functional>

#include "engine/Generator.h"
#include "ui/Form.h"
#include "ui/DisplayRefresh.h"
#include "ui/GeneratorRoute.h"

namespace vexa {

class DigitalSelector;
class OutputWatch;
class RefusalBalloon;
class SwitchGroupKeys;

class GeneratorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GeneratorWindow(QWidget* parent = nullptr);
  ~GeneratorWindow() override;

  // The load event: runs the start-up sequence, shows its view and places the window, centred
  // as far as the screen allows (WindowPlace.h). Throws
  // SoundDeviceError when no sound output can be opened; `open` lets tests render offline.
  void load(const Generator::DeviceOpener& open = &SoundDevice::openDefault);

  Generator& generator() { return generator_; }
  const Generator& generator() const { return generator_; }
  // The way in for anything that acts as the user would: the procedure, then the view shown.
  const GeneratorRoute& route() const { return route_; }
  const Form& form() const { return form_; }
  // Watches the sound output once the window has loaded; nullptr before.
  OutputWatch* outputWatch() { return outputWatch_; }
  // The system beep of rejected keys and refused requests; tests may count it instead.
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
  // The display refresh's timer, running while something moves: for tests and tools that take
  // the refreshes into their own hands. Valid for the window's life.
  QTimer& displayRefresh() { return refresh_.timer(); }

 signals:
  // The window now shows `view`: after start-up and after every routed event.
  void rendered(const vexa::GeneratorView& view);

 protected:
  // The unload event: the buffer is released and falls silent.
  void closeEvent(QCloseEvent* event) override;
  // A refusal's message and balloon stay until the next input anywhere in the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void routeEvents();
  void Exit();
  void centerform();
  // Shows the generator's view and carries out `oneShots`; a screen reader hears the read-outs
  // change when the user caused it, and of a refresh only what DisplayRefresh lets it hear. An
  // announcement is heard either way. Keeps the refresh running while something moves.
  void render(const OneShots& oneShots, RenderCause cause);
  void carryOut(const OneShot& oneShot);
  void drawTrace(const TraceInputs& trace);

  Form form_;
  Generator generator_;
  GeneratorRoute route_{generator_, [this](const OneShots& oneShots, RenderCause cause) {
                          render(oneShots, cause);
                        }};
  DisplayRefresh refresh_{route_};
  GeneratorView shown_;  // the view last rendered
  std::function<void()> beep_;
  // The window's parts with logic of their own; children of the window.
  DigitalSelector* selector_ = nullptr;
  RefusalBalloon* balloon_ = nullptr;  // a refused wheel turn's reason, beside the wheels
  std::array<SwitchGroupKeys*, 5> switchKeys_{};  // one per switch group, in the view's order
  OutputWatch* outputWatch_ = nullptr;  // from load on
};

}  // namespace vexa
