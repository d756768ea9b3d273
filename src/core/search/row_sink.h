#pragma once
// Where a search hands its listed sets, in the order of the sequential search.

#include <cstddef>
#include <span>

#include "core/search/listed_set.h"

namespace planetary {

class RowSink {
 public:
  // Keeps the sets it can and returns how many, from the first; fewer than offered means the
  // list is full and the search ends.
  virtual std::size_t Append(std::span<const ListedSet> sets) = 0;

 protected:
  ~RowSink() = default;
};

}  // namespace planetary
