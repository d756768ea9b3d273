#pragma once
// The cosines of the sun–satellite working angles of a search, by tooth sum z1 + zS and class
// of equal shift sums x1 + xS: the working involute depends on nothing else. Shared by all
// workers; the row of a tooth sum is solved by the first worker that needs it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/search/search_plan.h"
#include "core/search/search_setup.h"

namespace planetary {

class SunMeshTable {
 public:
  // Empty (Usable false) when the plan has no classes or the table would be too large. May
  // throw std::bad_alloc.
  SunMeshTable(const SearchSetup& setup, const SearchPlan& plan);
  bool Usable() const { return !rows_.empty(); }
  // cos AlphaTW1 by class for one tooth sum of the search; NaN for a pair without a working
  // pressure angle. May throw std::bad_alloc.
  const double* CosinesFor(int toothSum);
  // The bytes the table takes once every row is solved.
  std::size_t BytesUsed() const;

  static constexpr std::uint64_t kMostEntries = std::uint64_t{1} << 23;

 private:
  const SearchSetup& setup_;
  const SearchPlan& plan_;
  int leastSum_ = 0;
  std::vector<std::unique_ptr<double[]>> rows_;
  std::unique_ptr<std::once_flag[]> solved_;
};

}  // namespace planetary
