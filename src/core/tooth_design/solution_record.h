#pragma once
// One accepted gear set of the results list, kept compact because a search can list millions.

#include <array>
#include <cstdint>
#include <string_view>

namespace planetary {

struct SolutionRecord {
  std::int32_t Z1 = 0, ZS = 0, Z2 = 0;  // teeth of sun, satellite, ring
  bool GapShown = false;                // the gap column has a text (K was 3 or more)
  double X1 = 0, XS = 0;                // AMC of sun and satellite
  double X2 = 0;                        // AMC of the ring; 0 when below 0.00002 in magnitude
  double Gap = 0;                       // tip clearance of neighbouring satellites [mm]
  double Deviation = 0;                 // ratio deviation [%]; 0 when below 0.002 in magnitude
  double Aw = 0;                        // working centre distance [mm]
  friend bool operator==(const SolutionRecord&, const SolutionRecord&) = default;
};
static_assert(sizeof(SolutionRecord) <= 64, "records stay one cache line");

// Column headers of the results list, left to right.
inline constexpr int kSolutionColumns = 9;
inline constexpr std::array<std::string_view, kSolutionColumns> kSolutionHeaders = {
    "     z1  ", "     zs  ", "     z2  ", "     x1", "      xs",
    "      x2",  "   gap",    "   D [%]",  "     aw"};

}  // namespace planetary
