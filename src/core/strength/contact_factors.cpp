// The geometry and elasticity factors of the stress formulas.

#include "core/strength/contact_factors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace planetary::strength {

double ZoneFactor(double betaB, double alphaT, double alphaWt) {
  const double cosAlphaT = std::cos(alphaT);
  return std::sqrt(2 * std::cos(betaB) * std::cos(alphaWt) /
                   (cosAlphaT * cosAlphaT * std::sin(alphaWt)));
}

double ElasticityFactor(double e1, double nu1, double e2, double nu2) {
  return std::sqrt(1 / (std::numbers::pi * ((1 - nu1 * nu1) / e1 + (1 - nu2 * nu2) / e2)));
}

double ContactRatioFactor(double epsilonAlpha, double epsilonBeta) {
  if (epsilonBeta >= 1) return std::sqrt(1 / epsilonAlpha);
  return std::sqrt((4 - epsilonAlpha) / 3 * (1 - epsilonBeta) + epsilonBeta / epsilonAlpha);
}

double HelixFactor(double beta) {
  return 1 / std::sqrt(std::cos(beta));
}

double OverlapRatio(double faceWidth, double beta, double mn) {
  return faceWidth * std::sin(beta) / (std::numbers::pi * mn);
}

double RootContactRatioFactor(double epsilonAlpha, double betaB) {
  const double cosBetaB = std::cos(betaB);
  return 0.25 + 0.75 * cosBetaB * cosBetaB / epsilonAlpha;
}

double RootHelixFactor(double epsilonBeta, double beta) {
  const double thirtyDegrees = std::numbers::pi / 6;
  return 1 -
         std::min(epsilonBeta, 1.0) * std::min(std::abs(beta), thirtyDegrees) / (4 * thirtyDegrees);
}

}  // namespace planetary::strength
