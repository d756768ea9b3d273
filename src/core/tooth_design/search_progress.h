#pragma once
// The figures of a running search's progress: how much of it is done, and how long the rest
// would take at the pace it has run so far.

#include <cstdint>

namespace planetary {

// The share of the mesh evaluations done, 0 … 1; a search without evaluations is complete.
double ProgressFraction(std::uint64_t done, std::uint64_t total);

// The seconds the evaluations still to do would take at the pace of the first `done`, which
// took `busySeconds`; 0 before the first evaluation and once all are done.
double RemainingSeconds(double busySeconds, std::uint64_t done, std::uint64_t total);

}  // namespace planetary
