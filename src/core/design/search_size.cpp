// The number of mesh evaluations a search would make, counted before it starts: the tooth sets
// that the ring windows and the assembly condition let through, times the values of the two
// coefficient loops. Exact, and quick for any input: the coefficient loops are counted by
// ShiftLoopValues, and the assembly condition by arithmetic where it is plain divisibility.

#include <cmath>

#include "core/design/shift_grid.h"
#include "core/design/tooth_design.h"

namespace planetary {
namespace {

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return q * d > n ? q - 1 : q;
}

// Up to this K the assembly test (z1 + z2)/K within 1e-7 of an integer is exactly "K divides
// z1 + z2" for all sums of two 32-bit tooth numbers: a sum that K does not divide lies at least
// 1/K from a multiple, and the quotient's rounding error (below 2^-20/K for sums below 2^33)
// cannot bring that under 1e-7.
constexpr std::int64_t kDivisibleUpTo = 1000000;

}  // namespace

std::uint64_t ToothDesign::AssembledRings(std::int64_t z1, std::int64_t first,
                                          std::int64_t last) const {
  if (first > last) return 0;
  const std::int64_t lo = z1 + first, hi = z1 + last, k = K;
  if (k <= kDivisibleUpTo) return static_cast<std::uint64_t>(FloorDiv(hi, k) - FloorDiv(lo - 1, k));
  // A larger K passes sums near its multiples only (within 1e-7·K plus the rounding); those few
  // are tested one by one, as the ring loop tests them.
  const auto near = static_cast<std::int64_t>(std::ceil(2e-7 * static_cast<double>(k))) + 2;
  std::uint64_t rings = 0;
  for (std::int64_t m = FloorDiv(lo - near, k); m * k - near <= hi; ++m) {
    const std::int64_t from = std::max(lo, m * k - near), to = std::min(hi, m * k + near);
    for (std::int64_t sum = from; sum <= to; ++sum) rings += Assembles(sum) ? 1 : 0;
  }
  return rings;
}

std::uint64_t ToothDesign::MeshEvaluations() const {
  // The ranges and steps as NormalizeRanges and the search will make them.
  const int z1Max = Raised(Z1Max, Z1Min), zSMax = Raised(ZSMax, ZSMin);
  const double x1Max = Raised(X1Max, X1Min), xSMax = Raised(XSMax, XSMin);
  const RatioBounds ratio = RatioWindow();
  const std::uint64_t satellites = static_cast<std::uint64_t>(std::int64_t{zSMax} - ZSMin + 1);

  std::uint64_t teeth = 0;
  for (std::int64_t z1 = Z1Min; z1 <= z1Max; ++z1) {
    const RingWindow window = RingTeeth(z1, ratio.low, ratio.high);
    const std::uint64_t rings = AssembledRings(z1, std::int64_t{window.low} + 1, window.high);
    std::uint64_t sets = 0;
    if (__builtin_mul_overflow(rings, satellites, &sets) ||
        __builtin_add_overflow(teeth, sets, &teeth)) {
      return kCountless;
    }
  }
  const std::uint64_t x1Values = ShiftLoopValues(X1Min, x1Max, LoopStep(X1Min, x1Max, XStep));
  const std::uint64_t xSValues = ShiftLoopValues(XSMin, xSMax, LoopStep(XSMin, xSMax, XStep));
  std::uint64_t evaluations = 0;
  if (__builtin_mul_overflow(teeth, x1Values, &evaluations) ||
      __builtin_mul_overflow(evaluations, xSValues, &evaluations)) {
    return kCountless;
  }
  return evaluations;
}

}  // namespace planetary
