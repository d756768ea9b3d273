// Counting the values of a coefficient loop. Within one binade (or among the subnormal numbers)
// all doubles are multiples of one unit u, so adding the step to a value y of that range gives
// y plus the step rounded to a multiple of u. The rounding depends on y only for a step that
// lies exactly halfway between two multiples, and then only on the parity of y/u: after one
// such step y/u is even and stays even. So once two successive sums have advanced by the same
// amount, every further sum that stays clear of the range's end advances by that amount too,
// and the count can jump over them; the steps near the ends are made one by one.

#include "core/search/shift_grid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace planetary {
namespace {

// The range of doubles that share one unit: a binade of one sign, or all subnormal numbers.
struct Grid {
  int id;
  double unit;
  double end;  // the range's upper end, itself outside the range or its last value
};

Grid GridOf(double y) {
  if (std::abs(y) < DBL_MIN) return {0, std::ldexp(1.0, -1074), DBL_MIN};
  int exponent = 0;
  std::frexp(y, &exponent);  // |y| in [2^(exponent-1), 2^exponent)
  const double unit = std::ldexp(1.0, exponent - DBL_MANT_DIG);
  if (y > 0) return {exponent + 2048, unit, std::ldexp(1.0, exponent)};
  return {-exponent - 2048, unit, -std::ldexp(1.0, exponent - 1)};
}

// How many further sums advance x by `increment` for sure, stay on x's grid and do not exceed
// max. The estimates are floating point, so the jump stops a few steps short.
std::uint64_t SafeSteps(double x, double increment, double step, double max, const Grid& grid) {
  constexpr double kMargin = 8;
  constexpr double kLongestJump = 0x1p52;
  // Sum j comes from x + (j - 1)·increment + step, which must stay 2 units below the end.
  const double toEnd = std::floor((grid.end - x - 2 * grid.unit - step) / increment) + 1;
  const double toMax = std::floor((max - x) / increment);
  const double steps = std::min({toEnd, toMax, kLongestJump}) - kMargin;
  return steps >= 1 ? static_cast<std::uint64_t>(steps) : 0;
}

// Walks the loop up to its `most`-th value or its end: the number of values walked and the
// last of them.
struct Walked {
  std::uint64_t values;
  double last;
};

Walked Walk(double min, double max, double step, std::uint64_t most) {
  std::uint64_t values = 0;
  double x = min - step;
  double lastIncrement = -1;  // of the last sum, when it stayed within one grid
  bool looped = false;
  while (values < most) {
    const double previous = x;
    x = x + step;
    if ((looped && (step == 0 || x == previous)) || x > max) return {values, previous};
    looped = true;
    ++values;
    if (values == most) break;
    if (!(step > 0) || !std::isfinite(previous) || !std::isfinite(x)) continue;
    const Grid grid = GridOf(x);
    if (GridOf(previous).id != grid.id) {
      lastIncrement = -1;
      continue;
    }
    const double increment = x - previous;  // exact: both lie on one grid
    if (increment != lastIncrement) {
      lastIncrement = increment;
      continue;
    }
    // The product and the sum are exact: x + jump·increment is a value of the same grid.
    const std::uint64_t jump = std::min(SafeSteps(x, increment, step, max, grid), most - values);
    x += static_cast<double>(jump) * increment;
    values += jump;
    lastIncrement = -1;
  }
  return {values, x};
}

}  // namespace

std::uint64_t ShiftLoopValues(double min, double max, double step) {
  return Walk(min, max, step, std::numeric_limits<std::uint64_t>::max()).values;
}

double ShiftLoopValue(double min, double max, double step, std::uint64_t position) {
  return Walk(min, max, step, position + 1).last;
}

}  // namespace planetary
