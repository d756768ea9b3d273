#pragma once
// The listed sets of a search, kept in separately allocated blocks: appending never moves a
// set, never costs time in proportion to the sets already kept, and clearing gives the memory
// back to the system.

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/row_sink.h"

namespace planetary {

class SolutionStore final : public RowSink {
 public:
  // Keeps sets up to the capacity; a failed allocation keeps what fitted.
  std::size_t Append(std::span<const ListedSet> sets) override;
  std::size_t Size() const { return size_; }
  const ListedSet& operator[](std::size_t i) const {
    return blocks_[i / kBlockSets][i % kBlockSets];
  }
  // Frees every block and hands the freed memory back to the system.
  void Clear();
  // The most sets kept (a memory budget); the largest count by default.
  void SetCapacity(std::size_t sets) { capacity_ = sets; }
  std::size_t Capacity() const { return capacity_; }
  // Bytes taken by the blocks and their index.
  std::size_t BytesUsed() const;

  static constexpr std::size_t kBlockSets = std::size_t{1} << 16;

 private:
  // Blocks are left unwritten until sets are appended, so that a short list takes only the
  // pages it fills.
  struct Release {
    void operator()(ListedSet* block) const;
  };
  using Block = std::unique_ptr<ListedSet[], Release>;
  static Block NewBlock();
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
  std::size_t capacity_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace planetary
