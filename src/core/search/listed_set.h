#pragma once
// One listed gear set as the results list keeps it: the teeth and the two coefficients. The
// other columns are recomputed from the search's setup by the formulas of the search, so they
// have the bits the search listed.

#include <cstdint>

#include "core/search/search_setup.h"

namespace planetary {

// Teeth fit 16 bits: every evaluated tooth number lies within the setup's ranges, and a
// searchable setup keeps them at kMostListedTeeth at most (the ring loop is capped by Z2Max).
struct ListedSet {
  std::uint16_t z1 = 0, zS = 0, z2 = 0;  // teeth of sun, satellite, ring
  bool gapShown = false;                 // the gap column has a text (K was 3 or more)
  double x1 = 0, xS = 0;                 // AMC of sun and satellite
};
static_assert(sizeof(ListedSet) <= 24, "a listed set takes 24 bytes at most");

// All columns of a listed set, as the search listed them.
struct FullRow {
  int z1 = 0, zS = 0, z2 = 0;
  double x1 = 0, xS = 0;
  double x2 = 0;         // AMC of the ring; 0 when below 0.00002 in magnitude
  double gap = 0;        // tip clearance of neighbouring satellites [mm]
  double deviation = 0;  // ratio deviation [%]; 0 when below 0.002 in magnitude
  double aw = 0;         // working centre distance [mm]
  bool gapShown = false;
};

FullRow Recompute(const SearchSetup& setup, const ListedSet& set);

// The ratio of the teeth for the version, and its deviation from the target [%].
double RatioDeviation(const SearchSetup& setup, int z1, int z2);

}  // namespace planetary
