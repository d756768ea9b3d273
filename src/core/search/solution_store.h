#pragma once
// The listed sets of a search, kept in separately allocated blocks: appending never moves a
// set, never costs time in proportion to the sets already kept, and clearing gives the memory
// back to the system. Each set is packed into the bits that the list's ranges need (the teeth
// above their least values, the pair's position on the list's grids), at most 12 bytes; the
// grids' values are kept once for the whole list.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/row_sink.h"
#include "core/search/search_setup.h"

namespace planetary {

class SolutionStore final : public RowSink {
  // How a set is packed: widths in bits of each field, from the lowest bit on.
  struct Layout {
    int z1Base = 0, zSBase = 0;  // least teeth of sun and satellite
    int z1Bits = 16, zSBits = 16, z2Bits = 16, pairBits = 48;
    std::size_t bytes = 12;
  };

 public:
  SolutionStore() = default;
  // An empty list for the sets of a search with this setup: every set it hands over fits.
  // Without one, any set fits in 12 bytes.
  explicit SolutionStore(const SearchSetup& setup) { Start(setup); }

  // Empties the list and packs the next sets for the search with this setup.
  void Start(const SearchSetup& setup);
  // Keeps sets up to the capacity; a failed allocation keeps what fitted.
  std::size_t Append(std::span<const ListedSet> sets) override;
  std::size_t Size() const { return size_; }
  ListedSet operator[](std::size_t i) const;
  // A set with its coefficients' values on the list's grids.
  ListedRow Row(std::size_t i) const { return grids_.Row((*this)[i]); }
  // Frees every block and hands the freed memory back to the system.
  void Clear();
  // The most sets kept (a memory budget); the largest count by default.
  void SetCapacity(std::size_t sets) { capacity_ = sets; }
  std::size_t Capacity() const { return capacity_; }
  // Bytes taken by the blocks, their index and the grids' values.
  std::size_t BytesUsed() const;
  // The bytes of one packed set.
  std::size_t RowBytes() const { return layout_.bytes; }

  // Counts `sets` more sets as kept without storing them, so that a test can take a list past
  // 2^31 sets in a few bytes. Only the sets appended afterwards can be read.
  void SkipSets(std::size_t sets);

  static constexpr std::size_t kBlockSets = std::size_t{1} << 16;

  // The sets kept at the moment it was taken, for other threads to read while this store's
  // owner appends more: blocks never move, so it stays valid until the store is started again,
  // cleared or destroyed. The sets of skipped blocks cannot be read (Readable is false).
  class Rows {
   public:
    std::size_t Size() const { return size_; }
    bool Readable(std::size_t i) const { return blocks_[i / kBlockSets] != nullptr; }
    ListedSet operator[](std::size_t i) const {
      return Unpack(layout_, blocks_[i / kBlockSets] + (i % kBlockSets) * layout_.bytes);
    }

   private:
    friend class SolutionStore;
    Layout layout_;
    std::vector<const unsigned char*> blocks_;
    std::size_t size_ = 0;
  };
  Rows Snapshot() const;

 private:
  static Layout LayoutFor(const SearchSetup& setup);
  static ListedSet Unpack(const Layout& layout, const unsigned char* from);
  void Pack(const ListedSet& set, unsigned char* to) const;

  struct Release {
    void operator()(unsigned char* block) const;
  };
  using Block = std::unique_ptr<unsigned char[], Release>;
  Block NewBlock() const;
  Layout layout_;
  ListGrids grids_;
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
  std::size_t capacity_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace planetary
