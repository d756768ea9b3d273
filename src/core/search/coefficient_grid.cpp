// Counting the values of a coefficient loop without walking them.

#include "core/search/coefficient_grid.h"

#include "core/search/shift_grid.h"

namespace planetary {

std::uint64_t CoefficientGrid::Size() const {
  return ShiftLoopValues(min, max, step);
}

}  // namespace planetary
