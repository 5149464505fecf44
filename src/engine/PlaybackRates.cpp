/*
 * Settles one rate from three stored ones, where zero in the sweep or hand field means unset and
 * lets the next in line through.
 */
#include "engine/PlaybackRates.h"

#include "audio/AudioFormat.h"
#include "common/Rounding.h"

namespace vexa {

void PlaybackRates::playOwn(std::int32_t own) {
  own_ = own;
  hand_ = 0;
}

bool PlaybackRates::setByHand(std::int64_t rate) {
  if (!playable(rate)) return false;
  hand_ = static_cast<std::int32_t>(rate);
  return true;
}

void PlaybackRates::sweepAt(std::int32_t rate) {
  sweep_ = rate;
  // Dropped so that the sweep's end falls back to the own rate, not to an earlier hand setting.
  hand_ = 0;
}

std::int32_t PlaybackRates::inForce() const {
  if (sweep_ != 0) return sweep_;
  return hand_ != 0 ? hand_ : own_;
}

bool PlaybackRates::playable(std::int64_t rate) {
  return rate >= kMinPlaybackRate && rate <= kMaxPlaybackRate;
}

std::int32_t PlaybackRates::barValue() const { return divTruncate(inForce(), 10); }

RateBarRange PlaybackRates::barRange(std::int32_t sampleRate) {
  // For 48000 the bar runs from 480 to 9600.
  const std::int32_t maximum = roundToInt32(sampleRate / 10.0 * 2.0);
  return {maximum, roundToInt32(maximum / 20.0)};
}

}  // namespace vexa
