// Vexa Generator: starts the generator in a minimal window with one on/off button.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "engine/Generator.h"

namespace {

class OnOffWindow : public QWidget, public vexa::GeneratorHost {
 public:
  OnOffWindow() {
    setWindowTitle("Vexa Generator 1.0");
    button_.setCheckable(true);
    button_.setText("ON / OFF");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&button_);
    QObject::connect(&button_, &QPushButton::toggled,
                     [this](bool on) { generator_.switchOnOff(on ? 1 : 0); });
  }
  vexa::Generator& generator() { return generator_; }
  bool onSwitchIsOn() const override { return button_.isChecked(); }

 private:
  QPushButton button_{this};
  vexa::Generator generator_{*this};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OnOffWindow window;
  try {
    window.generator().startUp();
  } catch (const vexa::SoundDeviceError& e) {
    std::fprintf(stderr, "vexa-generator: no sound output could be opened (%s)\n", e.what());
    QMessageBox::critical(nullptr, "Vexa Generator", QString("No sound output could be opened.\n\n") + e.what());
    return 1;
  }
  window.generator().state().frequency = 1000.0f;
  window.generator().GenerateTone(1000.0f, window.generator().state().level);
  window.show();
  const int code = app.exec();
  window.generator().unload();
  return code;
}
