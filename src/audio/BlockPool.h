#pragma once
// The sample blocks the control thread fills and the audio thread reads, without a lock and
// without allocating on the audio thread. A block reaches the audio thread inside a voice's
// hand-over (Mixer's LatestValue); the pool only decides which block may be filled next.
//
// A block is filled again only when no hand-over the audio thread may still take or holds
// names it (the caller lists those) and the audio thread does not say it reads it (`hold`):
// so a block is never rewritten while it is read, and no period mixes two fillings. The
// audio thread says what it reads before it lets go of the hand-over that brought it, so
// that every block it reads is always named in one place or the other. Blocks are freed
// with the pool, on the control thread.

#include <atomic>
#include <initializer_list>
#include <memory>
#include <vector>

#include "audio/SampleBlock.h"

namespace vexa {

class BlockPool {
 public:
  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // Control thread: a block that none of `named` is and the audio thread does not read, to
  // fill. Valid for the pool's life.
  SampleBlock& blockForWriting(std::initializer_list<const SampleBlock*> named);
  // Audio thread: the blocks it reads from now on (the playing voice's, and a replaced one
  // fading out, or nullptr).
  void hold(const SampleBlock* playing, const SampleBlock* fading) noexcept;

 private:
  std::atomic<const SampleBlock*> playing_{nullptr};
  std::atomic<const SampleBlock*> fading_{nullptr};
  // The audio thread may not wait on a lock, not even one hidden inside an atomic.
  static_assert(std::atomic<const SampleBlock*>::is_always_lock_free);
  std::vector<std::unique_ptr<SampleBlock>> pool_;  // control thread only
};

}  // namespace vexa
