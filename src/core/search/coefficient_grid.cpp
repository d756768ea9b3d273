// Counting the values of a coefficient loop and finding one by position without walking them.

#include "core/search/coefficient_grid.h"

#include "core/search/shift_grid.h"

namespace planetary {

std::uint64_t CoefficientGrid::Size() const {
  return ShiftLoopValues(min, max, step);
}

double CoefficientGrid::ValueAt(std::uint64_t position) const {
  return ShiftLoopValue(min, max, step, position);
}

GridValues::GridValues(const CoefficientGrid& grid) : grid_(grid), size_(grid.Size()) {
  if (size_ > kTabled) return;
  table_.reserve(size_);
  for (double x : grid_) table_.push_back(x);
}

}  // namespace planetary
