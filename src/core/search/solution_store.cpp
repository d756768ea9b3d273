// Blocks of 64 Ki sets (1.5 MiB): large enough that their index costs nothing, and each freed
// block, being above the allocator's mmap threshold or trimmed, goes back to the system.

#include "core/search/solution_store.h"

#include <malloc.h>

#include <algorithm>
#include <new>
#include <type_traits>

namespace planetary {

// A listed set is an aggregate of plain values: the storage allocated for it holds sets that
// the appends overwrite before anything reads them.
static_assert(std::is_trivially_copyable_v<ListedSet> && std::is_aggregate_v<ListedSet>);

void SolutionStore::Release::operator()(ListedSet* block) const {
  ::operator delete(block);
}

SolutionStore::Block SolutionStore::NewBlock() {
  return Block(static_cast<ListedSet*>(::operator new(kBlockSets * sizeof(ListedSet))));
}

std::size_t SolutionStore::Append(std::span<const ListedSet> sets) {
  std::size_t kept = 0;
  try {
    while (kept < sets.size() && size_ < capacity_) {
      const std::size_t at = size_ % kBlockSets;
      if (at == 0 && size_ / kBlockSets == blocks_.size()) {
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 8);
        blocks_.push_back(NewBlock());
      }
      const std::size_t n = std::min({sets.size() - kept, kBlockSets - at, capacity_ - size_});
      std::copy_n(sets.begin() + static_cast<std::ptrdiff_t>(kept), n,
                  blocks_[size_ / kBlockSets].get() + at);
      kept += n;
      size_ += n;
    }
  } catch (const std::bad_alloc&) {
  }
  return kept;
}

void SolutionStore::Clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  size_ = 0;
  malloc_trim(0);
}

std::size_t SolutionStore::BytesUsed() const {
  return blocks_.size() * kBlockSets * sizeof(ListedSet) + blocks_.capacity() * sizeof(blocks_[0]);
}

}  // namespace planetary
