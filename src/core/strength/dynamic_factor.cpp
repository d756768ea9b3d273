// KV from the table of K1 by accuracy grade.

#include "core/strength/dynamic_factor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace planetary::strength {
namespace {

// K1 for grades 5 … 12; the helical constants are 0.89 of the spur ones.
constexpr std::array<double, 8> kSpurK1 = {7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6, 146.3};
constexpr std::array<double, 8> kHelicalK1 = {6.7, 13.3, 23.9, 34.8, 47.0, 68.2, 91.4, 130.3};

// Below this line load [N/mm] the factor is taken at it.
constexpr double kLeastLineLoad = 100;

double Factor(double k1, double k2, int z1, double u, double v, double lineLoad) {
  const double load = std::max(lineLoad, kLeastLineLoad);
  return 1 + (k1 / load + k2) * z1 * v / 100 * std::sqrt(u * u / (1 + u * u));
}

}  // namespace

double DynamicK1(int grade, bool helical) {
  const auto index =
      static_cast<std::size_t>(std::clamp(grade, kFinestGrade, kCoarsestGrade) - kFinestGrade);
  return helical ? kHelicalK1[index] : kSpurK1[index];
}

double DynamicK2(bool helical) {
  return helical ? 0.0087 : 0.0193;
}

double DynamicFactor(int grade, double epsilonBeta, int z1, double u, double v, double lineLoad) {
  const double spur = Factor(DynamicK1(grade, false), DynamicK2(false), z1, u, v, lineLoad);
  const double helical = Factor(DynamicK1(grade, true), DynamicK2(true), z1, u, v, lineLoad);
  const double share = std::clamp(epsilonBeta, 0.0, 1.0);
  return spur - share * (spur - helical);
}

}  // namespace planetary::strength
