#pragma once
// One listed gear set as the search hands it over: the teeth and the position of its pair of
// coefficients on the search's grids. The coefficients are the grids' values at that position,
// and the other columns are recomputed from the search's setup by the formulas of the search,
// so they have the bits the search listed.

#include <cstdint>

#include "core/search/coefficient_grid.h"
#include "core/search/search_setup.h"

namespace planetary {

// Teeth fit 16 bits: every evaluated tooth number lies within the setup's ranges, and a
// searchable setup keeps them at kMostListedTeeth at most (the ring loop is capped by Z2Max).
// The pair's position is i1·nS + iS, below kMostListedPairs.
struct ListedSet {
  std::uint16_t z1 = 0, zS = 0, z2 = 0;  // teeth of sun, satellite, ring
  std::uint16_t pairHigh = 0;            // bits 32 … 47 of the pair's position
  std::uint32_t pairLow = 0;             // bits 0 … 31

  static ListedSet Of(int z1, int zS, int z2, std::uint64_t pair) {
    return {static_cast<std::uint16_t>(z1), static_cast<std::uint16_t>(zS),
            static_cast<std::uint16_t>(z2), static_cast<std::uint16_t>(pair >> 32),
            static_cast<std::uint32_t>(pair)};
  }
  std::uint64_t Pair() const { return std::uint64_t{pairHigh} << 32 | pairLow; }
  bool operator==(const ListedSet&) const = default;
};
static_assert(sizeof(ListedSet) == 12, "a listed set takes 12 bytes");
inline constexpr std::uint64_t kMostListedPairs = std::uint64_t{1} << 48;

// A listed set with the values of its coefficients.
struct ListedRow {
  int z1 = 0, zS = 0, z2 = 0;
  double x1 = 0, xS = 0;  // AMC of sun and satellite
};

// The coefficient values of one list, kept once for all its rows.
class ListGrids {
 public:
  ListGrids() = default;
  explicit ListGrids(const SearchSetup& setup) : x1_(setup.X1), xS_(setup.XS) {}
  ListedRow Row(const ListedSet& set) const;
  std::uint64_t XSValues() const { return xS_.Size(); }
  std::size_t BytesUsed() const { return x1_.BytesUsed() + xS_.BytesUsed(); }

 private:
  GridValues x1_, xS_;
};

// All columns of a listed set, as the search listed them.
struct FullRow {
  int z1 = 0, zS = 0, z2 = 0;
  double x1 = 0, xS = 0;
  double x2 = 0;          // AMC of the ring; 0 when below 0.00002 in magnitude
  double gap = 0;         // tip clearance of neighbouring satellites [mm]
  double deviation = 0;   // ratio deviation [%]; 0 when below 0.002 in magnitude
  double aw = 0;          // working centre distance [mm]
  bool gapShown = false;  // the gap column has a text (K was 3 or more)
};

FullRow Recompute(const SearchSetup& setup, const ListedRow& row);

// The ring's AMC as the list shows it: 0 below 0.00002 in magnitude.
inline double ListedX2(double x2) {
  return x2 < 0.00002 && x2 > -0.00002 ? 0 : x2;
}
// The same with the coefficients formed from the setup's grids.
FullRow Recompute(const SearchSetup& setup, const ListedSet& set);

// The ratio of the teeth for the version, and its deviation from the target [%].
double RatioDeviation(const SearchSetup& setup, int z1, int z2);

}  // namespace planetary
