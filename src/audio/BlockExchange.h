#pragma once
// Hands sample blocks from the UI thread (one producer) to the audio thread (one consumer)
// without a lock and without allocating on the audio thread.
//
// The UI thread fills a block it gets from `blockForWriting` and `publish`es it. The audio
// thread takes the latest published block with `acquireForReading` and may read it until its
// next acquire. It may also go on reading the block it held before that acquire (the sound of
// a replaced buffer fading out) until it calls `releasePrevious`. A block is reused for
// writing only when it is neither published nor held in either way (hazard pointers), so a
// block is never rewritten while it is read: no tearing. At most four blocks exist
// (published, held, held from before, being written); they are freed on the UI thread.

#include <atomic>
#include <memory>
#include <vector>

#include "audio/SampleBlock.h"

namespace vexa {

class BlockExchange {
 public:
  BlockExchange() = default;
  BlockExchange(const BlockExchange&) = delete;
  BlockExchange& operator=(const BlockExchange&) = delete;

  // UI thread: a block that no one reads, to fill and then publish. Valid until `publish`.
  SampleBlock& blockForWriting();
  // UI thread: makes the block the one the audio thread reads from its next acquire on.
  void publish(SampleBlock& block);
  // UI thread, read-only: the block published last, or nullptr before the first publish.
  // Only this thread writes blocks, so it stays valid and unchanged until its next
  // `blockForWriting`.
  const SampleBlock* latest() const { return published_.load(); }

  // Audio thread: the latest published block, or nullptr before the first publish. The block
  // stays valid and unchanged until this thread's next acquire; the block it held until now
  // stays so until `releasePrevious` or the acquire after this one.
  const SampleBlock* acquireForReading();
  // Audio thread: the block held before the latest acquire may be rewritten.
  void releasePrevious() { previous_.store(nullptr); }

 private:
  std::atomic<SampleBlock*> published_{nullptr};
  std::atomic<SampleBlock*> inUse_{nullptr};
  std::atomic<SampleBlock*> previous_{nullptr};
  // The audio thread may not wait on a lock, not even one hidden inside an atomic.
  static_assert(std::atomic<SampleBlock*>::is_always_lock_free);
  std::vector<std::unique_ptr<SampleBlock>> pool_;  // UI thread only
};

}  // namespace vexa
