#pragma once
// A gain factor that moves to a new target over a fixed number of frames, however far it has
// to go, along half a cosine: it leaves the old value and reaches the new one with no slope,
// so a switch puts no corner into the tone (a straight ramp's corners are heard as a click on a
// low tone). A fixed time (rather than a fixed slope) keeps a quiet tone's switch as smooth as a
// loud one's: switching a tone at -30 dB on or off takes as long as at full scale, so its
// largest sample-to-sample step stays that of the tone itself.
//
// Threads: the audio thread only (or whoever owns the mixer while nothing renders).

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexa {

class GainRamp {
 public:
  explicit GainRamp(int frames) : frames_(std::max(frames, 1)) {}

  float value() const noexcept { return value_; }
  float target() const noexcept { return target_; }
  // At rest at zero: nothing to render.
  bool silent() const noexcept { return value_ == 0.0f && target_ == 0.0f; }

  // A ramp under way keeps its course; a new one starts from the present value.
  void setFrames(int frames) noexcept { frames_ = std::max(frames, 1); }
  void setTarget(float target) noexcept {
    if (target == target_) return;
    from_ = value_;
    target_ = target;
    done_ = 0;
  }
  void jumpTo(float value) noexcept { value_ = target_ = from_ = value; }

  // The factor for the next frame.
  float next() noexcept {
    if (value_ != target_) {
      ++done_;
      if (done_ >= frames_) {
        value_ = target_;
      } else {
        const double share = 0.5 - 0.5 * std::cos(std::numbers::pi * done_ / frames_);
        value_ = from_ + (target_ - from_) * static_cast<float>(share);
      }
    }
    return value_;
  }

 private:
  int frames_;
  int done_ = 0;  // frames of the ramp under way so far
  float value_ = 0.0f;
  float target_ = 0.0f;
  float from_ = 0.0f;  // where the ramp under way started
};

}  // namespace vexa
