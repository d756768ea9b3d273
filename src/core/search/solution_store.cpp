// Blocks of 64 Ki sets (at most 768 KiB): large enough that their index costs nothing, and
// each freed block, being above the allocator's mmap threshold or trimmed, goes back to the
// system. A packed set is a little-endian run of bits: z1 − least z1, zS − least zS, z2, and
// the pair's position.

#include "core/search/solution_store.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace planetary {
namespace {

// The bits that hold every value from 0 to `most`.
int BitsFor(std::uint64_t most) {
  return static_cast<int>(std::bit_width(most));
}

// Up to 128 bits, filled and read from the lowest bit on.
struct Bits {
  std::uint64_t lo = 0, hi = 0;
  int at = 0;
  void Put(std::uint64_t value, int bits) {
    if (bits == 0) return;
    if (at < 64) {
      lo |= value << at;
      if (at + bits > 64) hi |= value >> (64 - at);
    } else {
      hi |= value << (at - 64);
    }
    at += bits;
  }
  std::uint64_t Take(int bits) {
    if (bits == 0) return 0;
    std::uint64_t value = 0;
    if (at < 64) {
      value = lo >> at;
      if (at + bits > 64) value |= hi << (64 - at);
    } else {
      value = hi >> (at - 64);
    }
    at += bits;
    return bits < 64 ? value & ((std::uint64_t{1} << bits) - 1) : value;
  }
};

}  // namespace

void SolutionStore::Release::operator()(unsigned char* block) const {
  ::operator delete(block);
}

// Left unwritten until sets are appended, so that a short list takes only the pages it fills.
SolutionStore::Block SolutionStore::NewBlock() const {
  return Block(static_cast<unsigned char*>(::operator new(kBlockSets* layout_.bytes)));
}

SolutionStore::Layout SolutionStore::LayoutFor(const SearchSetup& s) {
  Layout l;
  if (!Searchable(s) || s.Z1Max < s.Z1Min || s.ZSMax < s.ZSMin || s.Z2Max < 1) return l;
  l.z1Base = s.Z1Min, l.zSBase = s.ZSMin;
  l.z1Bits = BitsFor(static_cast<std::uint64_t>(s.Z1Max - s.Z1Min));
  l.zSBits = BitsFor(static_cast<std::uint64_t>(s.ZSMax - s.ZSMin));
  l.z2Bits = BitsFor(static_cast<std::uint64_t>(s.Z2Max));
  const std::uint64_t n1 = s.X1.Size(), nS = s.XS.Size();
  l.pairBits = n1 == 0 || nS == 0 || n1 > kMostListedPairs / nS ? 48 : BitsFor(n1 * nS - 1);
  const int bits = l.z1Bits + l.zSBits + l.z2Bits + l.pairBits;
  l.bytes = std::max<std::size_t>(1, static_cast<std::size_t>((bits + 7) / 8));
  return l;
}

void SolutionStore::Start(const SearchSetup& setup) {
  if (!blocks_.empty()) Clear();
  layout_ = LayoutFor(setup);
  grids_ = ListGrids(setup);
}

void SolutionStore::Pack(const ListedSet& set, unsigned char* to) const {
  Bits b;
  b.Put(static_cast<std::uint64_t>(set.z1 - layout_.z1Base), layout_.z1Bits);
  b.Put(static_cast<std::uint64_t>(set.zS - layout_.zSBase), layout_.zSBits);
  b.Put(set.z2, layout_.z2Bits);
  b.Put(set.Pair(), layout_.pairBits);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(to, &b.lo, std::min<std::size_t>(layout_.bytes, 8));
    if (layout_.bytes > 8) std::memcpy(to + 8, &b.hi, layout_.bytes - 8);
  } else {
    for (std::size_t i = 0; i < layout_.bytes; ++i) {
      to[i] = static_cast<unsigned char>(i < 8 ? b.lo >> (8 * i) : b.hi >> (8 * (i - 8)));
    }
  }
}

ListedSet SolutionStore::operator[](std::size_t i) const {
  return Unpack(layout_, blocks_[i / kBlockSets].get() + (i % kBlockSets) * layout_.bytes);
}

SolutionStore::Rows SolutionStore::Snapshot() const {
  Rows rows;
  rows.layout_ = layout_;
  rows.size_ = size_;
  rows.blocks_.reserve(blocks_.size());
  for (const Block& block : blocks_) rows.blocks_.push_back(block.get());
  return rows;
}

ListedSet SolutionStore::Unpack(const Layout& layout, const unsigned char* from) {
  Bits b;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&b.lo, from, std::min<std::size_t>(layout.bytes, 8));
    if (layout.bytes > 8) std::memcpy(&b.hi, from + 8, layout.bytes - 8);
  } else {
    for (std::size_t k = 0; k < layout.bytes; ++k) {
      if (k < 8) {
        b.lo |= std::uint64_t{from[k]} << (8 * k);
      } else {
        b.hi |= std::uint64_t{from[k]} << (8 * (k - 8));
      }
    }
  }
  const auto z1 = static_cast<int>(b.Take(layout.z1Bits)) + layout.z1Base;
  const auto zS = static_cast<int>(b.Take(layout.zSBits)) + layout.zSBase;
  const auto z2 = static_cast<int>(b.Take(layout.z2Bits));
  return ListedSet::Of(z1, zS, z2, b.Take(layout.pairBits));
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
      unsigned char* to = blocks_[size_ / kBlockSets].get() + at * layout_.bytes;
      for (std::size_t i = 0; i < n; ++i, to += layout_.bytes) Pack(sets[kept + i], to);
      kept += n;
      size_ += n;
    }
  } catch (const std::bad_alloc&) {
  }
  return kept;
}

void SolutionStore::SkipSets(std::size_t sets) {
  size_ += sets;
  // The whole blocks skipped stay unallocated; the one the next set goes into is allocated.
  blocks_.resize((size_ + kBlockSets - 1) / kBlockSets);
  if (size_ % kBlockSets != 0 && !blocks_.back()) blocks_.back() = NewBlock();
}

void SolutionStore::Clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  size_ = 0;
  malloc_trim(0);
}

std::size_t SolutionStore::BytesUsed() const {
  return blocks_.size() * kBlockSets * layout_.bytes + blocks_.capacity() * sizeof(blocks_[0]) +
         grids_.BytesUsed();
}

}  // namespace planetary
