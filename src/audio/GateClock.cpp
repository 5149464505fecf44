#include "audio/GateClock.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// The word: bits 0-5 the mark mask, bits 8-15 the start count, bits 16-63 the tick length in
// nanoseconds (a tick of at least a millisecond makes the word non-zero).
constexpr int kStartShift = 8;
constexpr int kTickShift = 16;
constexpr std::uint64_t kMaskBits = (1u << kGateTicksPerCycle) - 1;
constexpr std::uint64_t kStartBits = 0xFF;

std::uint8_t maskOf(std::uint64_t word) {
  return static_cast<std::uint8_t>(word & kMaskBits);
}
std::uint64_t startOf(std::uint64_t word) {
  return (word >> kStartShift) & kStartBits;
}
std::uint64_t tickNanosecondsOf(std::uint64_t word) {
  return word >> kTickShift;
}

}  // namespace

std::uint64_t GateClock::encode(const GatePattern& pattern, std::uint8_t start) {
  const auto nanoseconds = static_cast<std::uint64_t>(std::llround(pattern.tickSeconds * 1e9));
  return (nanoseconds << kTickShift) | (std::uint64_t{start} << kStartShift) |
         (pattern.markMask & kMaskBits);
}

double GateClock::tickFramesOf(std::uint64_t word) const noexcept {
  return static_cast<double>(tickNanosecondsOf(word)) * deviceRate_ / 1e9;
}

void GateClock::follow(std::uint64_t word) noexcept {
  if (word == word_) return;
  const bool restart = !running() || startOf(word) != startOf(word_);
  const bool retimed = tickNanosecondsOf(word) != tickNanosecondsOf(word_);
  word_ = word;
  mask_ = maskOf(word);
  if (!running()) return;
  if (restart) {
    tickFrames_ = tickFramesOf(word);
    startTick_ = 0.0;
    frame_ = 0;
    tick_ = 0;
    readMask();
    catchUp();
  } else if (retimed) {
    retime(tickFramesOf(word));
  }
}

void GateClock::setDeviceRate(int deviceRate) noexcept {
  deviceRate_ = deviceRate;
  if (running()) retime(tickFramesOf(word_));
}

void GateClock::retime(double tickFrames) noexcept {
  // Where in the cycle the present frame lies, kept within the tick under way.
  const double position = std::clamp(startTick_ + static_cast<double>(frame_) / tickFrames_,
                                     static_cast<double>(tick_), std::nextafter(tick_ + 1.0, 0.0));
  const std::int64_t cycleStart = tick_ - tick_ % kGateTicksPerCycle;
  startTick_ = position - static_cast<double>(cycleStart);
  tick_ -= cycleStart;
  frame_ = 0;
  tickFrames_ = tickFrames;
  catchUp();
}

void GateClock::catchUp() noexcept {
  for (;;) {
    // Tick n begins at the first frame at or after (n - startTick_) ticks from the count's start.
    const double begins = std::ceil((static_cast<double>(tick_ + 1) - startTick_) * tickFrames_);
    nextTickFrame_ = static_cast<std::int64_t>(begins);
    if (nextTickFrame_ > frame_) return;
    ++tick_;
    readMask();
  }
}

void GateClock::readMask() noexcept {
  open_ = ((mask_ >> (tick_ % kGateTicksPerCycle)) & 1u) != 0;
}

int GateClock::framesLeftInTick(int limit) const noexcept {
  if (!running()) return limit;
  return static_cast<int>(std::min<std::int64_t>(limit, nextTickFrame_ - frame_));
}

void GateClock::advance(int frames) noexcept {
  if (!running()) return;
  frame_ += frames;
  if (frame_ >= nextTickFrame_) catchUp();
}

}  // namespace vexa
