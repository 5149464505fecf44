#include "audio/BlockPool.h"

#include <algorithm>

namespace vexa {

SampleBlock& BlockPool::blockForWriting(std::initializer_list<const SampleBlock*> named) {
  // The audio thread stores the fading block before the playing one; read in the reverse
  // order (seq_cst), a block that moves from playing to fading is seen in at least one.
  const SampleBlock* playing = playing_.load();
  const SampleBlock* fading = fading_.load();
  for (auto& block : pool_) {
    const SampleBlock* candidate = block.get();
    if (candidate != playing && candidate != fading &&
        std::find(named.begin(), named.end(), candidate) == named.end()) {
      return *block;
    }
  }
  return *pool_.emplace_back(std::make_unique<SampleBlock>());
}

void BlockPool::hold(const SampleBlock* playing, const SampleBlock* fading) noexcept {
  fading_.store(fading);
  playing_.store(playing);
}

}  // namespace vexa
