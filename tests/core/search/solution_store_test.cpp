#include "core/search/solution_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace planetary {
namespace {

std::vector<ListedSet> Numbered(std::size_t n, std::size_t from) {
  std::vector<ListedSet> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    v[i].z1 = static_cast<std::uint16_t>((from + i) % 65536);
    v[i].x1 = static_cast<double>(from + i);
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
  for (std::size_t i = 0; i < n; i += 997) EXPECT_EQ(store[i].x1, static_cast<double>(i)) << i;
  EXPECT_EQ(store[n - 1].x1, static_cast<double>(n - 1));
  const std::size_t blocks = (n + SolutionStore::kBlockSets - 1) / SolutionStore::kBlockSets;
  EXPECT_GE(store.BytesUsed(), blocks * SolutionStore::kBlockSets * sizeof(ListedSet));
  EXPECT_LE(store.BytesUsed(), (blocks + 1) * SolutionStore::kBlockSets * sizeof(ListedSet));
}

TEST(SolutionStore, KeepsNoMoreThanItsCapacity) {
  SolutionStore store;
  store.SetCapacity(100000);
  EXPECT_EQ(store.Append(Numbered(70000, 0)), 70000u);
  EXPECT_EQ(store.Append(Numbered(70000, 70000)), 30000u);
  EXPECT_EQ(store.Append(Numbered(1, 0)), 0u);
  EXPECT_EQ(store.Size(), 100000u);
  EXPECT_EQ(store[99999].x1, 99999.0);
}

TEST(SolutionStore, ClearFreesEveryBlock) {
  SolutionStore store;
  store.Append(Numbered(300000, 0));
  store.Clear();
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_EQ(store.BytesUsed(), 0u);
  EXPECT_EQ(store.Append(Numbered(5, 7)), 5u);
  EXPECT_EQ(store[4].x1, 11.0);
}

}  // namespace
}  // namespace planetary
