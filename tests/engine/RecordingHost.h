/*
 * Stands in for the window and keeps two records of what it is told: a log of calls in order, and
 * fields holding the latest values. Most entries in the log are the bare method name, while the
 * chop captions and the sweep start text are appended to theirs. A later call overwrites the
 * fields but adds to the log, so order and repeats can be read only from the log.
 */
#pragma once
// A GeneratorHost that records what the generator asks of the window.

#include <array>
#include <string>
#include <vector>

#include "engine/Generator.h"

namespace vexa::test {

class RecordingHost : public GeneratorHost {
 public:
  std::vector<std::string> calls;
  // Begins at the start-up selection, so a group that is never announced still reads as its
  // default.
  std::array<int, 5> choice{0, 3, 2, 0, 0};  // the switch shown on in each group
  // -1 marks a value not shown yet.
  double frequencyShown = -1, periodShown = -1;
  float wheels = -1, traced = -1;  // the wheels' frequency, the trace's
  std::string levelShown, sweepStartText, header, refusal;
  WobbulationCaptions wobbulation;
  int rateBarValue = -1, rateBarMaximum = -1, rateBarMinimum = -1;
  bool lampLit = false;

  void SetDigitalSelector(float hertz) override {
    calls.push_back("SetDigitalSelector");
    wheels = hertz;
  }
  void showFrequency(double hz) override {
    calls.push_back("showFrequency");
    frequencyShown = hz;
  }
  void showPeriod(double ms) override {
    calls.push_back("showPeriod");
    periodShown = ms;
  }
  void showLevel(const std::string& caption) override {
    calls.push_back("showLevel");
    levelShown = caption;
  }
  // The second argument is dropped, so a test can read only the traced frequency.
  void drawTrace(float frequency, float) override {
    calls.push_back("drawTrace");
    traced = frequency;
  }
  void showHeader(const std::string& caption) override {
    calls.push_back("showHeader");
    header = caption;
  }
  void setRateBar(std::int32_t maximum, std::int32_t minimum, std::int32_t value) override {
    calls.push_back("setRateBar");
    rateBarMaximum = maximum;
    rateBarMinimum = minimum;
    rateBarValue = value;
  }
  void setRateBarValue(std::int32_t value) override {
    calls.push_back("setRateBarValue");
    rateBarValue = value;
  }
  void showWobbulation(const WobbulationCaptions& captions) override {
    calls.push_back("showWobbulation");
    wobbulation = captions;
  }
  // Neither chop caption has a field; the log entry is its only record.
  void showChopMark(const std::string& caption) override { calls.push_back("chopMark " + caption); }
  void showChopPulse(const std::string& caption) override { calls.push_back("chopPulse " + caption); }
  void refuse(const std::string& reason) override {
    calls.push_back("refuse");
    refusal = reason;
  }
  void setSweepStartText(const std::string& text) override {
    calls.push_back("setSweepStartText " + text);
    sweepStartText = text;
  }
  void centerform() override { calls.push_back("centerform"); }
  void showChoice(SwitchGroup group, int index) override {
    calls.push_back("showChoice");
    // The enumerator is used as the index, so its value must stay within 0 to 4.
    choice[static_cast<std::size_t>(group)] = index;
  }
  // Leaves no entry in the log, so lamp changes do not alter an expected call sequence.
  void showOnLamp(bool lit) override { lampLit = lit; }
};

}  // namespace vexa::test
