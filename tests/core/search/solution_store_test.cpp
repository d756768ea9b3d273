#include "core/search/solution_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace planetary {
namespace {

std::vector<ListedSet> Numbered(std::size_t n, std::size_t from) {
  std::vector<ListedSet> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    v[i] = ListedSet::Of(static_cast<int>((from + i) % 65536), 1, 2, (from + i) << 20);
  }
  return v;
}

TEST(SolutionStore, KeepsSetsInOrderAcrossBlocks) {
  SolutionStore store;
  std::size_t n = 0;
  for (std::size_t batch : {1u, 70000u, 0u, 65535u, 3u, 200000u}) {
    EXPECT_EQ(store.Append(Numbered(batch, n)), batch);
    n += batch;
  }
  ASSERT_EQ(store.Size(), n);
  for (std::size_t i = 0; i < n; i += 997) EXPECT_EQ(store[i].Pair(), i << 20) << i;
  EXPECT_EQ(store[n - 1].Pair(), (n - 1) << 20);
  const std::size_t blocks = (n + SolutionStore::kBlockSets - 1) / SolutionStore::kBlockSets;
  EXPECT_GE(store.BytesUsed(), blocks * SolutionStore::kBlockSets * store.RowBytes());
  EXPECT_LE(store.BytesUsed(), (blocks + 1) * SolutionStore::kBlockSets * store.RowBytes());
}

TEST(SolutionStore, KeepsNoMoreThanItsCapacity) {
  SolutionStore store;
  store.SetCapacity(100000);
  EXPECT_EQ(store.Append(Numbered(70000, 0)), 70000u);
  EXPECT_EQ(store.Append(Numbered(70000, 70000)), 30000u);
  EXPECT_EQ(store.Append(Numbered(1, 0)), 0u);
  EXPECT_EQ(store.Size(), 100000u);
  EXPECT_EQ(store[99999].Pair(), std::uint64_t{99999} << 20);
}

TEST(SolutionStore, ClearFreesEveryBlock) {
  SolutionStore store;
  store.Append(Numbered(300000, 0));
  store.Clear();
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_EQ(store.BytesUsed(), 0u);
  EXPECT_EQ(store.Append(Numbered(5, 7)), 5u);
  EXPECT_EQ(store[4].Pair(), std::uint64_t{11} << 20);
}

}  // namespace
}  // namespace planetary
