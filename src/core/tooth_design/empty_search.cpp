// The causes of an empty list, from the first stage of the search that left no set.

#include "core/tooth_design/empty_search.h"

#include <cmath>
#include <cstdint>

#include "core/gear/number_text.h"
#include "core/tooth_design/ratio_target.h"

namespace planetary {

std::string EmptySearchCause(const SearchSetup& setup) {
  bool inWindow = false;
  bool assembles = false;
  for (std::int64_t z1 = setup.Z1Min; z1 <= setup.Z1Max && !assembles; ++z1) {
    const RingTeeth w = RingWindow(setup.Version, setup.RatioLow, setup.RatioHigh, setup.Z2Max, z1);
    for (std::int64_t z2 = w.low + 1; z2 <= w.high && !assembles; ++z2) {
      inWindow = true;
      assembles = Assembles(z1, z2, setup.K);
    }
  }
  const std::string suns =
      "sun teeth z1 = " + IntegerText(setup.Z1Min) + " \u2026 " + IntegerText(setup.Z1Max);
  if (!inWindow) {
    const std::string target =
        RatioTargetText(setup.RatioEntered, {setup.RatioLow, setup.RatioHigh});
    // A tolerance entered as 0 searches the ratio ±1e-5 %, as exactly as the teeth can meet it.
    const double tolerance =
        (setup.RatioHigh - setup.RatioLow) / (2 * std::abs(setup.RatioEntered)) * 100;
    if (!(tolerance > 2e-5)) {
      return "The tolerance is 0 %: no ring teeth up to z2max = " + IntegerText(setup.Z2Max) +
             " give u = " + Fixed3Text(std::abs(setup.RatioEntered)) + " exactly with " + suns +
             ". Enter a tolerance above 0.";
    }
    return "No ring teeth up to z2max = " + IntegerText(setup.Z2Max) +
           " give the ratio within the tolerance (" + target + ") with " + suns + ".";
  }
  if (!assembles) {
    return "No tooth numbers that give the ratio let K = " + IntegerText(setup.K) +
           " satellites be spaced equally: z1 + z2 is a multiple of K for none of them.";
  }
  return "Every tooth set that gives the ratio and mounts K = " + IntegerText(setup.K) +
         " satellites fails in its meshes: no profile-shift coefficients in the ranges give both "
         "meshes one working centre distance with x2 in its range and tip clearance between the "
         "satellites.";
}

}  // namespace planetary
