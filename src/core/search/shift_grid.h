#pragma once
// How many values a coefficient loop of the search takes, and the value at a position, found
// without running the loop.

#include <cstdint>

namespace planetary {

// The number of values x of the loop that starts at x = min - step, adds `step` in doubles and
// ends when x exceeds max or, after its first pass, when the sum no longer changes x (a step of
// 0 gives one pass). Exact for every finite min, max and step ≥ 0, and quick: where the sums
// advance by one fixed amount (within one binade) the count jumps, so even a step of 1e-300
// takes a few thousand additions.
std::uint64_t ShiftLoopValues(double min, double max, double step);

// The value at `position` (from 0) of the same loop, exactly as the repeated additions form
// it, as quickly; the last value for a position beyond the end.
double ShiftLoopValue(double min, double max, double step, std::uint64_t position);

}  // namespace planetary
