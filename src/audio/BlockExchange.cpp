#include "audio/BlockExchange.h"

namespace vexa {

SampleBlock& BlockExchange::blockForWriting() {
  // seq_cst loads pair with the audio thread's store-then-recheck in acquireForReading: once
  // a block is seen here as neither published nor in use, the audio thread can only pick it
  // up again after it has been published anew.
  const SampleBlock* published = published_.load();
  const SampleBlock* inUse = inUse_.load();
  for (auto& block : pool_) {
    if (block.get() != published && block.get() != inUse) return *block;
  }
  return *pool_.emplace_back(std::make_unique<SampleBlock>());
}

void BlockExchange::publish(SampleBlock& block) { published_.store(&block); }

const SampleBlock* BlockExchange::acquireForReading() {
  SampleBlock* block = published_.load();
  for (;;) {
    inUse_.store(block);
    SampleBlock* again = published_.load();
    if (again == block) return block;
    block = again;
  }
}

}  // namespace vexa
