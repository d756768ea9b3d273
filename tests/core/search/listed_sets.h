#pragma once
// Sinks for the tests: all sets in the order handed over, or only the first few.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "core/search/row_sink.h"

namespace planetary {

class CollectingSink final : public RowSink {
 public:
  explicit CollectingSink(std::size_t capacity = static_cast<std::size_t>(-1))
      : capacity_(capacity) {}
  std::size_t Append(std::span<const ListedSet> sets) override {
    const std::size_t n = std::min(sets.size(), capacity_ - this->sets.size());
    this->sets.insert(this->sets.end(), sets.begin(),
                      sets.begin() + static_cast<std::ptrdiff_t>(n));
    ++appends;
    filledAppends += !sets.empty();
    return n;
  }
  std::vector<ListedSet> sets;
  int appends = 0;
  int filledAppends = 0;  // appends of at least one set

 private:
  std::size_t capacity_;
};

inline void ExpectSameSets(const std::vector<ListedSet>& a, const std::vector<ListedSet>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].z1, b[i].z1) << i;
    ASSERT_EQ(a[i].zS, b[i].zS) << i;
    ASSERT_EQ(a[i].z2, b[i].z2) << i;
    ASSERT_EQ(a[i].Pair(), b[i].Pair()) << i;
  }
}

}  // namespace planetary
