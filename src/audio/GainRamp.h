#pragma once
// A gain factor that moves to a new target in a straight line over a fixed number of frames,
// however far it has to go. A fixed time (rather than a fixed slope) keeps a quiet tone's
// switch as smooth as a loud one's: switching a tone at -30 dB on or off takes as long as at
// full scale, so its largest sample-to-sample step stays that of the tone itself.
//
// Threads: the audio thread only (or whoever owns the mixer while nothing renders).

#include <algorithm>
#include <cmath>

namespace vexa {

class GainRamp {
 public:
  explicit GainRamp(int frames) : frames_(std::max(frames, 1)) {}

  float value() const noexcept { return value_; }
  float target() const noexcept { return target_; }
  // At rest at zero: nothing to render.
  bool silent() const noexcept { return value_ == 0.0f && target_ == 0.0f; }

  // A ramp under way keeps its slope; a new one starts from the present value.
  void setFrames(int frames) noexcept { frames_ = std::max(frames, 1); }
  void setTarget(float target) noexcept {
    if (target == target_) return;
    target_ = target;
    slope_ = std::abs(target_ - value_) / static_cast<float>(frames_);
  }
  void jumpTo(float value) noexcept { value_ = target_ = value; }

  // The factor for the next frame.
  float next() noexcept {
    if (value_ != target_) value_ += std::clamp(target_ - value_, -slope_, slope_);
    return value_;
  }

 private:
  int frames_;
  float value_ = 0.0f;
  float target_ = 0.0f;
  float slope_ = 0.0f;  // change per frame
};

}  // namespace vexa
