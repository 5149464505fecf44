#include "audio/BlockExchange.h"

namespace vexa {

SampleBlock& BlockExchange::blockForWriting() {
  // seq_cst loads pair with the audio thread's store-then-recheck in acquireForReading: once
  // a block is seen here as neither published nor in use, the audio thread can only pick it
  // up again after it has been published anew. The held block is read before the one held
  // from before, the reverse of the order the audio thread stores them in: a block that moves
  // from one to the other is seen in at least one.
  const SampleBlock* published = published_.load();
  const SampleBlock* inUse = inUse_.load();
  const SampleBlock* previous = previous_.load();
  for (auto& block : pool_) {
    if (block.get() != published && block.get() != inUse && block.get() != previous) {
      return *block;
    }
  }
  return *pool_.emplace_back(std::make_unique<SampleBlock>());
}

void BlockExchange::publish(SampleBlock& block) { published_.store(&block); }

const SampleBlock* BlockExchange::acquireForReading() {
  previous_.store(inUse_.load(std::memory_order_relaxed));  // only this thread writes inUse_
  SampleBlock* block = published_.load();
  for (;;) {
    inUse_.store(block);
    SampleBlock* again = published_.load();
    if (again == block) return block;
    block = again;
  }
}

}  // namespace vexa
