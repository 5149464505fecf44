#pragma once
// Hands sample blocks from the UI thread (one producer) to the audio thread (one consumer)
// without a lock and without allocating on the audio thread.
//
// The UI thread fills a block it gets from `blockForWriting` and `publish`es it. The audio
// thread takes the latest published block with `acquireForReading` and may read it until its
// next call. A block is reused for writing only when it is neither published nor held by the
// audio thread (a hazard pointer), so a block is never rewritten while it is read: no tearing.
// At most three blocks exist (published, held, being written); they are freed on the UI thread.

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

  // Audio thread: the latest published block, or nullptr before the first publish. The block
  // stays valid and unchanged until this thread's next call.
  const SampleBlock* acquireForReading();

 private:
  std::atomic<SampleBlock*> published_{nullptr};
  std::atomic<SampleBlock*> inUse_{nullptr};
  std::vector<std::unique_ptr<SampleBlock>> pool_;  // UI thread only
};

}  // namespace vexa
