// KHα, KFα and the resonance ratio.

#include "core/strength/transverse_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace planetary::strength {

double PitchTolerance(int grade, double d, double mn) {
  return (0.001 * d + 0.4 * mn + 5) * std::pow(std::sqrt(2.0), grade - 5);
}

double RunningInAllowance(SteelKind kind, double sigmaHlim, double fpb) {
  if (kind == SteelKind::kThroughHardened) return 160 / sigmaHlim * fpb;
  return std::min(0.075 * fpb, 3.0);
}

TransverseLoadFactors TransverseFactors(double epsilonAlpha, double epsilonBeta, double zEpsilon,
                                        double fpbLessYAlpha, double lineLoad) {
  const double epsilonGamma = epsilonAlpha + epsilonBeta;
  const double q = kMeshStiffness * std::max(fpbLessYAlpha, 0.0) / lineLoad;
  const double k = epsilonGamma <= 2
                       ? epsilonGamma / 2 * (0.9 + 0.4 * q)
                       : 0.9 + 0.4 * std::sqrt(2 * (epsilonGamma - 1) / epsilonGamma) * q;
  TransverseLoadFactors f;
  f.kHAlpha =
      std::clamp(k, 1.0, std::max(1.0, epsilonGamma / (epsilonAlpha * zEpsilon * zEpsilon)));
  f.kFAlpha = std::clamp(k, 1.0, std::max(1.0, epsilonGamma / (0.25 * epsilonAlpha + 0.75)));
  return f;
}

double MassPerWidth(double da, double df, double db) {
  constexpr double kSteelDensity = 7.83e-6;  // [kg/mm³]
  const double dm = (da + df) / 2;
  return std::numbers::pi / 8 * (dm / db) * (dm / db) * dm * dm * kSteelDensity;
}

double ResonanceRatio(int z1, double n1, double pinionMass, double wheelMass) {
  const double reduced =
      wheelMass > 0 ? pinionMass * wheelMass / (pinionMass + wheelMass) : pinionMass;
  const double resonance = 30000 / (std::numbers::pi * z1) * std::sqrt(kMeshStiffness / reduced);
  return n1 / resonance;
}

}  // namespace planetary::strength
