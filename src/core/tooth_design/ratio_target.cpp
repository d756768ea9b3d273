// The target ratio of a search and its admitted window.

#include "core/tooth_design/ratio_target.h"

#include <cmath>

#include "core/gear/number_text.h"

namespace planetary {

RatioBounds AdmittedRatios(double ratio, double tolerance) {
  return {std::abs(ratio) * (100 - tolerance) / 100, std::abs(ratio) * (100 + tolerance) / 100};
}

std::string RatioTargetText(double ratio, const RatioBounds& admitted) {
  return "u = " + Fixed3Text(std::abs(ratio)) + ", admitted " + Fixed3Text(admitted.low) +
         " \u2026 " + Fixed3Text(admitted.high);
}

}  // namespace planetary
