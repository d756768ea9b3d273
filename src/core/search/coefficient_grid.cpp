// Counting the values of a coefficient loop without keeping them.

#include "core/search/coefficient_grid.h"

#include <cmath>
#include <limits>

namespace planetary {

std::uint64_t CoefficientGrid::Size() const {
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t n = 0;
  double last = 0;
  for (Iterator it = begin(); it != end(); ++it) {
    last = *it;
    if (++n == kCountedValues) break;
  }
  if (n < kCountedValues) return n;
  // Far more values than a search can evaluate: the distance left over the step is close
  // enough for a count that only has to show that.
  const double rest = std::floor((max - last) / step);
  if (!(rest >= 0)) return n;
  if (rest >= static_cast<double>(kMost - n)) return kMost;
  return n + static_cast<std::uint64_t>(rest);
}

}  // namespace planetary
