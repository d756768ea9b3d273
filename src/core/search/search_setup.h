#pragma once
// Everything one search reads, taken at its start: the version and ratio window, the tooth
// ranges, the two coefficient grids and the mesh constants. An entry made during a search
// changes the design window's inputs, never a running search's setup.

#include <cstdint>

#include "core/search/coefficient_grid.h"
#include "core/search/mesh_solver.h"

namespace planetary {

// The design inputs a search starts from (ranges already normalised), angles in radians.
struct SearchInputs {
  int version = 0;           // 1 … 6
  double ratioEntered = 0;   // the target ratio, signed
  double tolerance = 0;      // [%]
  int k = 0;                 // number of satellites
  int z1Min = 0, z1Max = 0;  // sun teeth
  int zSMin = 0, zSMax = 0;  // satellite teeth
  int z2Max = 0;             // most ring teeth
  double xStep = 0;          // step of both coefficient loops
  double x1Min = 0, x1Max = 0;
  double xSMin = 0, xSMax = 0;
  double x2Min = 0, x2Max = 0;
  double mn = 0, alphaN = 0, beta = 0, haS = 0;
  double gap = 0;  // the last gap, handed on to the rows of a search with K ≤ 2
};

struct SearchSetup {
  int Version = 0;
  double RatioEntered = 0;
  double RatioLow = 0, RatioHigh = 0;  // window of |RatioEntered|
  int K = 0;
  int Z1Min = 0, Z1Max = 0;
  int ZSMin = 0, ZSMax = 0;
  int Z2Max = 0;
  CoefficientGrid X1, XS;       // with the effective steps X1Step and XSStep
  double Gap = 0;               // handed on to every row when K ≤ 2
  double AlphaN = 0, Beta = 0;  // normal pressure and helix angle as entered [rad]
  MeshSetup Mesh;
};

SearchSetup MakeSearchSetup(const SearchInputs& in);

// The ring loop of one sun tooth number runs from low + 1 to high; empty when low + 1 > high.
struct RingTeeth {
  std::int64_t low = 0, high = 0;
};
// The ring teeth that meet the ratio window of the version: a zero divisor leaves that side
// unbounded (Z2Max caps it), and bounds far beyond the integers do not wrap.
RingTeeth RingWindow(int version, double ratioLow, double ratioHigh, int z2Max, std::int64_t z1);

// The assembly condition for K equally spaced satellites: Frac((z1 + z2) / K) within ±1e-7.
bool Assembles(std::int64_t z1, std::int64_t z2, int k);

// A searchable setup: K and the least teeth at least 1, and every tooth number small enough
// for a listed set (the design inputs keep them at 200, 200 and 2000 at most).
bool Searchable(const SearchSetup& s);
inline constexpr int kMostListedTeeth = 65535;

}  // namespace planetary
