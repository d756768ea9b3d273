#pragma once
// The records of the results list in blocks of fixed size: appending never moves a record (no
// reallocation of millions of rows in the middle of a search), and clearing frees every block.
// A block is larger than the allocator's largest threshold for mapping memory on its own, so
// each is mapped and unmapped by itself and its memory goes back to the system when freed.

#include <cstddef>
#include <vector>

#include "core/design/solution_record.h"

namespace planetary {

class SolutionBlocks {
 public:
  static constexpr std::size_t kBlockRecords = std::size_t{1} << 20;  // 64 MiB

  SolutionBlocks() = default;
  SolutionBlocks(const SolutionBlocks&) = delete;
  SolutionBlocks& operator=(const SolutionBlocks&) = delete;
  ~SolutionBlocks() { clear(); }

  std::size_t size() const { return size_; }
  const SolutionRecord& operator[](std::size_t row) const {
    return blocks_[row / kBlockRecords][row % kBlockRecords];
  }
  // Throws std::bad_alloc when a new block cannot be had; the records stay as they were.
  void push_back(const SolutionRecord& record);
  void clear();

 private:
  // Raw storage: a record is written only when it is appended, so the untouched rest of the
  // last block costs address space, not memory.
  std::vector<SolutionRecord*> blocks_;
  std::size_t size_ = 0;
};

}  // namespace planetary
