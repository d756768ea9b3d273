// Block storage of the solution records.

#include "core/design/solution_blocks.h"

#include <memory>
#include <type_traits>

namespace planetary {

// Constructs records in place in raw blocks, where size_ alone tells which slots are filled.
static_assert(std::is_trivially_destructible_v<SolutionRecord>, "blocks are freed unrun");

void SolutionBlocks::push_back(const SolutionRecord& record) {
  std::allocator<SolutionRecord> allocator;
  if (size_ == blocks_.size() * kBlockRecords) {
    // Growing the pointer table first keeps the push_back from throwing, which would leak the
    // block just allocated.
    blocks_.reserve(blocks_.size() + 1);
    blocks_.push_back(allocator.allocate(kBlockRecords));
  }
  // With size_ 1048576 the record goes to block 1, slot 0.
  std::construct_at(blocks_[size_ / kBlockRecords] + size_ % kBlockRecords, record);
  ++size_;
}

void SolutionBlocks::clear() {
  std::allocator<SolutionRecord> allocator;
  for (SolutionRecord* block : blocks_) allocator.deallocate(block, kBlockRecords);
  blocks_.clear();
  // clear() alone would keep the pointer table's capacity.
  blocks_.shrink_to_fit();
  size_ = 0;
}

}  // namespace planetary
