#pragma once
// The main window's controls, built from the layout table and reachable by their names.
// Control arrays are indexed containers. The widgets are owned by the window (Qt parents);
// the pointers stay valid as long as the window lives. UI thread only.

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <array>
#include <span>

#include "controls/LCDDisplay.h"
#include "controls/LED.h"
#include "controls/kyDial.h"
#include "controls/kySwitch.h"
#include "ui/DigitBox.h"
#include "ui/MessageLabel.h"
#include "ui/OscilloscopePanel.h"

namespace vexa {

struct Form {
  // Creates every control of the layout table on `window`, in table order, and loads the
  // custom controls' stored properties.
  static Form build(QWidget& window);

  // Output selectors.
  std::array<kySwitch*, 4> bttnShape{}, bttnSamples{}, bttnBuffer{}, bttnDB{};
  std::array<kySwitch*, 2> bttnOnOff{};
  // The five groups in the generator's order: shape, sample rate, buffer, attenuation, on/off.
  std::array<std::span<kySwitch* const>, 5> switchGroups() const {
    return {bttnShape, bttnSamples, bttnBuffer, bttnDB, bttnOnOff};
  }
  kyDial* ctDial2 = nullptr;
  QLabel* lblVol = nullptr;
  std::array<QLabel*, 2> Image2{};  // 0 the lit lamp, 1 the unlit one
  QToolButton* bttnProg5 = nullptr;

  // Frequency.
  kyDial* ctDial1 = nullptr;
  LCDDisplay* LCDDisplay1 = nullptr;
  LCDDisplay* LCDDisplay2 = nullptr;
  QScrollBar* scrThousands = nullptr;
  QScrollBar* scrHundreds = nullptr;
  QScrollBar* scrTens = nullptr;
  QScrollBar* scrUnits = nullptr;
  QScrollBar* scrDecimal = nullptr;
  DigitBox* txtThousands = nullptr;
  DigitBox* txtHundreds = nullptr;
  DigitBox* txtTens = nullptr;
  DigitBox* txtUnits = nullptr;
  DigitBox* txtDecimal = nullptr;

  // Header and oscilloscope.
  QLabel* lblhead = nullptr;
  OscilloscopePanel* picOsc = nullptr;
  QLabel* lblGraph = nullptr;

  // Wobbulation.
  LED* LED1 = nullptr;
  kyDial* hscrolPercent = nullptr;
  QLabel* lblWob = nullptr;
  std::array<QLabel*, 2> lblFreq{};
  QScrollBar* HScroll1 = nullptr;
  QToolButton* Command2 = nullptr;

  // Chop.
  LED* chkChop = nullptr;
  kyDial* hscrChop = nullptr;
  kyDial* HScroll2 = nullptr;
  QLabel* lblChop = nullptr;
  QLabel* lblChopFrequency = nullptr;

  // Amplitude modulation.
  QScrollBar* hscMod = nullptr;
  QLabel* lblAmpMod = nullptr;

  // Sweep.
  std::array<QLineEdit*, 3> txtSweep{};
  QToolButton* cmbSweep = nullptr;
  QToolButton* cmbEndSweep = nullptr;
  MessageLabel* lblSweepMessage = nullptr;
};

// The object name of a control: its name, with "(index)" for an element of a control array.
QString controlName(const char* name, int index);

}  // namespace vexa
