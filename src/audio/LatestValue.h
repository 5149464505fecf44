#pragma once
// Hands the latest of a stream of values from one thread to another without a lock: a triple
// buffer. The writer never waits and never overwrites the copy the reader holds; the reader
// gets the newest value written since its last take, and values in between are skipped.
//
// Threads: `publish` on one writer thread, `take` on one reader thread (the audio thread may
// be either). T is copied whole, so it must be trivially copyable (no allocation).

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>

namespace vexa {

template <class T>
class LatestValue {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // Writer: makes `value` the one the reader's next take gets.
  void publish(const T& value) noexcept {
    slots_[writing_] = value;
    writing_ = middle_.exchange(static_cast<std::uint8_t>(writing_ | kFresh)) & kIndex;
  }
  // Writer: calls `visit` with every value the reader holds or may still take (and with the
  // writer's own slot, which holds an older one).
  template <class Visit>
  void forEachValue(Visit visit) const {
    for (const T& value : slots_) visit(value);
  }
  // Reader: copies the newest value published since the last take into `out`; false, leaving
  // `out` alone, when there is none.
  bool take(T& out) noexcept {
    if ((middle_.load() & kFresh) == 0) return false;
    reading_ = middle_.exchange(reading_) & kIndex;
    out = slots_[reading_];
    return true;
  }

 private:
  static constexpr std::uint8_t kIndex = 0x3;
  static constexpr std::uint8_t kFresh = 0x4;

  std::array<T, 3> slots_{};
  std::atomic<std::uint8_t> middle_{1};  // the slot between the two, and whether it is new
  static_assert(std::atomic<std::uint8_t>::is_always_lock_free);
  std::uint8_t writing_ = 0;  // the writer's own slot
  std::uint8_t reading_ = 2;  // the reader's own slot
};

}  // namespace vexa
