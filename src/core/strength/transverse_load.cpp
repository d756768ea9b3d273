// KHα, KFα and the resonance ratio.

#include "core/strength/transverse_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace planetary::strength {

double FullLoadMeshStiffness(const StiffnessSide& pinion, const StiffnessSide& wheel, double beta,
                             double epsilonAlpha) {
  constexpr double c1 = 0.04723, c2 = 0.15551, c3 = 0.25791, c4 = -0.00635, c5 = -0.11654,
                   c6 = -0.00193, c7 = -0.24188, c8 = 0.00529, c9 = 0.00182;
  const double inverse1 = 1 / pinion.zn;
  const double inverse2 = wheel.zn > 0 ? 1 / wheel.zn : 0.0;
  const double x1 = pinion.x, x2 = wheel.x;
  const double flexibility = c1 + c2 * inverse1 + c3 * inverse2 + c4 * x1 + c5 * x1 * inverse1 +
                             c6 * x2 + c7 * x2 * inverse2 + c8 * x1 * x1 + c9 * x2 * x2;
  constexpr double kCorrection = 0.8;  // CM
  constexpr double kSolidBlank = 1.0;  // CR
  const auto rackFactor = [](double hfP) { return 1 + 0.5 * (1.2 - hfP); };
  const double cB = (rackFactor(pinion.hfP) + rackFactor(wheel.hfP)) / 2;
  const double single = kCorrection * kSolidBlank * cB * std::cos(beta) / flexibility;
  return single * (0.75 * epsilonAlpha + 0.25);
}

double LightLoadStiffnessFactor(double lineLoad) {
  return lineLoad < 100 ? std::pow(lineLoad / 100, 0.25) : 1.0;
}

double MeshStiffness(const StiffnessSide& pinion, const StiffnessSide& wheel, double beta,
                     double epsilonAlpha, double lineLoad) {
  return FullLoadMeshStiffness(pinion, wheel, beta, epsilonAlpha) *
         LightLoadStiffnessFactor(lineLoad);
}

double RoundedTolerance(double value) {
  if (value > 10) return std::round(value);
  if (value >= 5) return std::round(2 * value) / 2;
  return std::round(10 * value) / 10;
}

double PitchTolerance(int grade, double d, double mn) {
  return RoundedTolerance((0.001 * d + 0.4 * mn + 5) * std::pow(std::sqrt(2.0), grade - 5));
}

double ProfileFormTolerance(int grade, double mn) {
  return RoundedTolerance((0.55 * mn + 5) * std::pow(std::sqrt(2.0), grade - 5));
}

double RunningInAllowance(SteelKind kind, double sigmaHlim, double fpb) {
  if (kind == SteelKind::kThroughHardened) return 160 / sigmaHlim * fpb;
  return std::min(0.075 * fpb, 3.0);
}

TransverseLoadFactors TransverseFactors(double epsilonAlpha, double epsilonBeta, double zEpsilon,
                                        double cGammaAlpha, double fpbLessYAlpha, double lineLoad) {
  const double epsilonGamma = epsilonAlpha + epsilonBeta;
  const double q = cGammaAlpha * std::max(fpbLessYAlpha, 0.0) / lineLoad;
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

double ResonanceRatio(int z1, double n1, double cGammaAlpha, double pinionMass, double wheelMass) {
  const double reduced =
      wheelMass > 0 ? pinionMass * wheelMass / (pinionMass + wheelMass) : pinionMass;
  const double resonance = 30000 / (std::numbers::pi * z1) * std::sqrt(cGammaAlpha / reduced);
  return n1 / resonance;
}

}  // namespace planetary::strength
