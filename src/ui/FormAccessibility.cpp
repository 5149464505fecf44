#include "ui/FormAccessibility.h"

#include <QLabel>
#include <stdexcept>
#include <string>

namespace vexa {

namespace {

// A control named by its object name and array index (-1 for none).
struct ControlRef {
  const char* name;
  int index;
};

struct AccessibleName {
  ControlRef control;
  const char* name;
};

// The controls whose own text does not say what they are.
const AccessibleName kNames[] = {
    {{"ctDial1", -1}, "Frequency"},
    {{"ctDial2", -1}, "Level"},
    {{"hscrolPercent", -1}, "Wobble depth"},
    {{"hscrChop", -1}, "Chop mark share"},
    {{"HScroll2", -1}, "Chop pulses per second"},
    {{"LED1", -1}, "Wobbulation"},
    {{"chkChop", -1}, "Chop"},
    {{"scrThousands", -1}, "Thousands"},
    {{"scrHundreds", -1}, "Hundreds"},
    {{"scrTens", -1}, "Tens"},
    {{"scrUnits", -1}, "Units"},
    {{"scrDecimal", -1}, "Tenths"},
    {{"HScroll1", -1}, "Playback rate"},
    {{"Command2", -1}, "Reset playback rate"},
    {{"hscMod", -1}, "Amplitude modulation"},
    {{"picOsc", -1}, "Oscilloscope"},
    // Frames whose caption is a label of their own, or is not shown.
    {{"Frame8", -1}, "Wobbulation"},
    {{"Frame3", -1}, "Chop"},
    {{"Frame4", -1}, "Digital Selector"},
};

struct LabelFor {
  ControlRef label;
  ControlRef control;
};

// Each legend or read-out and the control it belongs to (a label and its control are
// siblings, as QAccessible's labelled-by relation expects). The sweep boxes take their names
// from their legends.
const LabelFor kLabels[] = {
    {{"Label5", 0}, {"txtSweep", 0}},
    {{"Label5", 1}, {"txtSweep", 1}},
    {{"Label5", 2}, {"txtSweep", 2}},
    {{"Label4", 0}, {"LCDDisplay1", -1}},
    {{"Label4", 1}, {"LCDDisplay2", -1}},
    {{"lblVol", -1}, {"ctDial2", -1}},
    {{"Label2", 3}, {"LED1", -1}},
    {{"lblWob", -1}, {"hscrolPercent", -1}},
    {{"lblFreq", 0}, {"hscrolPercent", -1}},
    {{"lblFreq", 1}, {"hscrolPercent", -1}},
    {{"Label2", 6}, {"chkChop", -1}},
    {{"lblChop", -1}, {"hscrChop", -1}},
    {{"Label2", 4}, {"hscrChop", -1}},
    {{"lblChopFrequency", -1}, {"HScroll2", -1}},
    {{"Label3", 1}, {"HScroll2", -1}},
    {{"lblAmpMod", -1}, {"hscMod", -1}},
    {{"lblGraph", -1}, {"picOsc", -1}},
};

// The knobs whose value text is the read-out their handlers write.
const LabelFor kKnobReadouts[] = {
    {{"lblVol", -1}, {"ctDial2", -1}},
    {{"lblWob", -1}, {"hscrolPercent", -1}},
    {{"lblChop", -1}, {"hscrChop", -1}},
    {{"lblChopFrequency", -1}, {"HScroll2", -1}},
};

struct DisplayReading {
  ControlRef display;
  const char* unit;
  const char* description;
};

const DisplayReading kDisplays[] = {
    {{"LCDDisplay1", -1}, "Hz", "Frequency"},
    {{"LCDDisplay2", -1}, "ms", "Period"},
};

// Controls without a handler: neither Tab nor a screen reader stops at them.
const ControlRef kPassedBy[] = {{"VScroll4", -1}};

template <typename T>
T* find(QWidget& window, ControlRef ref) {
  T* found = window.findChild<T*>(controlName(ref.name, ref.index));
  if (found == nullptr) throw std::logic_error(std::string("no control ") + ref.name);
  return found;
}

}  // namespace

void describeForm(QWidget& window, const Form& form, std::function<QString()> frequencyText) {
  for (const AccessibleName& entry : kNames) {
    find<QWidget>(window, entry.control)->setAccessibleName(entry.name);
  }
  for (const LabelFor& entry : kLabels) {
    find<QLabel>(window, entry.label)->setBuddy(find<QWidget>(window, entry.control));
  }
  for (const LabelFor& entry : kKnobReadouts) {
    const QLabel* readout = find<QLabel>(window, entry.label);
    find<kyDial>(window, entry.control)->setValueText([readout] { return readout->text(); });
  }
  form.ctDial1->setValueText(std::move(frequencyText));
  for (const DisplayReading& entry : kDisplays) {
    auto* display = find<LCDDisplay>(window, entry.display);
    display->setUnit(entry.unit);
    display->setAccessibleDescription(entry.description);
  }
  for (const auto* group : {&form.bttnShape, &form.bttnSamples, &form.bttnBuffer, &form.bttnDB}) {
    for (kySwitch* key : *group) key->setGroupMember(true);
  }
  for (kySwitch* key : form.bttnOnOff) key->setGroupMember(true);
  for (const ControlRef& ref : kPassedBy) find<QWidget>(window, ref)->setFocusPolicy(Qt::NoFocus);
}

}  // namespace vexa
