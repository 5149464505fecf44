#pragma once
// Whether the window shows the generator's view, widget by widget: every field of the view
// against the value, text or lamp of the widget that shows it. The window renders the view after
// every routed event, so between events any difference is a widget left behind or written by
// something other than the render. UI thread only.

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "common/NumberFormat.h"
#include "engine/GeneratorView.h"
#include "engine/OscilloscopeTrace.h"
#include "frequency/DigitalSelectorDigits.h"
#include "frequency/FrequencyScale.h"
#include "ui/DigitalSelector.h"
#include "ui/Form.h"

namespace vexa::test {

// What `f` shows otherwise than `view`, one line per widget; empty when it shows the view.
inline std::vector<std::string> viewNotShown(const Form& f, const GeneratorView& view) {
  std::vector<std::string> unshown;
  const auto text = [&unshown](const QString& shown, const std::string& expected,
                               const char* what) {
    if (shown.toStdString() != expected) {
      unshown.push_back(std::string(what) + " shows \"" + shown.toStdString() + "\", the view \"" +
                        expected + "\"");
    }
  };
  const auto holds = [&unshown](bool holds, const std::string& what) {
    if (!holds) unshown.push_back(what);
  };

  text(f.lblhead->text(), QString::fromStdString(view.header).replace("\r\n", "\n").toStdString(),
       "the header");

  // The tone's name: wheels, boxes, knob, read-outs, trace.
  const std::array<QScrollBar*, 5> wheels{f.scrThousands, f.scrHundreds, f.scrTens, f.scrUnits,
                                          f.scrDecimal};
  const std::array<DigitBox*, 5> boxes{f.txtThousands, f.txtHundreds, f.txtTens, f.txtUnits,
                                       f.txtDecimal};
  const SelectorDigits digits = selectorDigits(view.wheels);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const int digit = wheelDigit(*wheels[i]);
    holds(digit == digits[i], "wheel " + std::to_string(i) + " at " + std::to_string(digit) +
                                  " for " + std::to_string(view.wheels) + " Hz");
    // A box shows its wheel's digit, or nothing where a leading 0 is blanked.
    const QString box = boxes[i]->text();
    holds(box == QString::fromStdString(wheelText(digit)) || (box.isEmpty() && digit == 0 && i < 2),
          "box " + std::to_string(i) + " shows \"" + box.toStdString() + "\" under digit " +
              std::to_string(digit));
  }
  holds(f.ctDial1->Value() == knobPositionFor(view.wheels),
        "the frequency knob at " + std::to_string(f.ctDial1->Value()) + " for " +
            std::to_string(view.wheels) + " Hz");
  text(f.ctDial1->valueText(), formatFixed(view.trace.frequency, 1) + " Hz",
       "the frequency knob's spoken value");
  holds(f.LCDDisplay1->Value() == view.frequency,
        "the frequency read-out at " + std::to_string(f.LCDDisplay1->Value()) + ", the view " +
            std::to_string(view.frequency));
  holds(f.LCDDisplay2->Value() == view.period,
        "the period read-out at " + std::to_string(f.LCDDisplay2->Value()) + ", the view " +
            std::to_string(view.period));
  const QSize inner = f.picOsc->innerSize();
  text(f.lblGraph->text(),
       oscilloscopePicture(view.trace.frequency, view.trace.level, view.trace.shape,
                           view.trace.ampFactor, inner.width(), inner.height())
           .caption,
       "the trace's span");
  text(f.lblVol->text(), view.level, "the level read-out");

  // The output selectors and the on lamp.
  const auto groups = f.switchGroups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      holds(groups[g][i]->Value() == (static_cast<int>(i) == view.choice[g]),
            "switch " + std::to_string(i) + " of group " + std::to_string(g) + " is " +
                (groups[g][i]->Value() ? "on" : "off") + ", the view's choice " +
                std::to_string(view.choice[g]));
    }
  }
  holds(f.Image2[0]->isHidden() == !view.on && f.Image2[1]->isHidden() == view.on,
        std::string("the on lamp disagrees with the view's ") + (view.on ? "on" : "off"));

  // The effects.
  text(f.lblWob->text(), view.wobbulation.lblWob, "the wobble depth");
  text(f.lblFreq[0]->text(), view.wobbulation.lblFreqLow, "the wobble's Low");
  text(f.lblFreq[1]->text(), view.wobbulation.lblFreqHigh, "the wobble's High");
  holds(f.LED1->State() == view.wobbling, "the wobbulation lamp disagrees with the view");
  text(f.lblChop->text(), view.chopMark, "the chop share");
  text(f.lblChopFrequency->text(), view.chopPulse, "the chop pulses");
  holds(f.chkChop->State() == view.chopping, "the chop lamp disagrees with the view");
  const QScrollBar& bar = *f.HScroll1;
  holds(bar.minimum() == view.rateBar.minimum && bar.maximum() == view.rateBar.maximum,
        "the rate bar spans " + std::to_string(bar.minimum()) + ".." +
            std::to_string(bar.maximum()) + ", the view " + std::to_string(view.rateBar.minimum) +
            ".." + std::to_string(view.rateBar.maximum));
  holds(bar.value() == std::clamp(view.rateBarValue, bar.minimum(), bar.maximum()),
        "the rate bar at " + std::to_string(bar.value()) + ", the view at " +
            std::to_string(view.rateBarValue));
  text(f.lblAmpMod->text(), view.modulationCaption, "the modulation read-out");
  return unshown;
}

}  // namespace vexa::test
