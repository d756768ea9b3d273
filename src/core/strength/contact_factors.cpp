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

namespace {

// From the spur value max(m, 1) at εβ = 0 to √fZCa from εβ = 1 on.
double Blended(double m, double epsilonBeta, double flankCorrection) {
  const double spur = m > 1 ? m : 1.0;
  const double helical = std::sqrt(flankCorrection);
  return spur + std::clamp(epsilonBeta, 0.0, 1.0) * (helical - spur);
}

}  // namespace

SinglePairFactors SpurSinglePairFactors(double zPinion, double tanAlphaAPinion, double zWheel,
                                        double tanAlphaAWheel, double alphaWt, double epsilonAlpha,
                                        bool internal) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double tanAlphaWt = std::tan(alphaWt);
  const double beyondOne = epsilonAlpha - 1;
  // The wheel's roll at the pinion's inner point of single contact: an internal wheel's roll
  // grows towards its root.
  const double wheelAtB = internal ? tanAlphaAWheel + beyondOne * kTwoPi / zWheel
                                   : tanAlphaAWheel - beyondOne * kTwoPi / zWheel;
  SinglePairFactors f;
  f.zB = tanAlphaWt / std::sqrt((tanAlphaAPinion - kTwoPi / zPinion) * wheelAtB);
  // An internal wheel's spur flank takes 1; a helical one goes to √fZCa all the same.
  f.zD = internal ? 1.0
                  : tanAlphaWt / std::sqrt((tanAlphaAWheel - kTwoPi / zWheel) *
                                           (tanAlphaAPinion - beyondOne * kTwoPi / zPinion));
  return f;
}

SinglePairFactors BlendedSinglePairFactors(const SinglePairFactors& spur, double epsilonBeta,
                                           double flankCorrection) {
  return {Blended(spur.zB, epsilonBeta, flankCorrection),
          Blended(spur.zD, epsilonBeta, flankCorrection)};
}

SinglePairFactors SinglePairContactFactors(double zPinion, double tanAlphaAPinion, double zWheel,
                                           double tanAlphaAWheel, double alphaWt,
                                           double epsilonAlpha, double epsilonBeta, bool internal,
                                           double flankCorrection) {
  return BlendedSinglePairFactors(
      SpurSinglePairFactors(zPinion, tanAlphaAPinion, zWheel, tanAlphaAWheel, alphaWt, epsilonAlpha,
                            internal),
      epsilonBeta, flankCorrection);
}

double HelixFactor(double beta) {
  return 1 / std::sqrt(std::cos(beta));
}

double OverlapRatio(double faceWidth, double beta, double mn) {
  return faceWidth * std::sin(beta) / (std::numbers::pi * mn);
}

double VirtualContactRatio(double epsilonAlpha, double betaB) {
  const double cosBetaB = std::cos(betaB);
  return epsilonAlpha / (cosBetaB * cosBetaB);
}

double LoadDistributionFactor(double epsilonAlphaN, double epsilonBeta) {
  if (epsilonBeta >= 1) return std::sqrt(1 / epsilonAlphaN);
  // From εαn = 2 on, a second pair of teeth is always in contact beside the loaded one.
  const bool twoPairs = epsilonAlphaN >= 2;
  if (epsilonBeta <= 0) return twoPairs ? 0.7 : 1.0;
  return std::sqrt((twoPairs ? (1 - epsilonBeta) / 2 : 1 - epsilonBeta) +
                   epsilonBeta / epsilonAlphaN);
}

double RootHelixFactor(double epsilonBeta, double beta) {
  const double thirtyDegrees = std::numbers::pi / 6;
  const double angle = std::min(std::abs(beta), thirtyDegrees);
  const double cosBeta = std::cos(angle);
  return (1 - std::min(epsilonBeta, 1.0) * angle / (4 * thirtyDegrees)) /
         (cosBeta * cosBeta * cosBeta);
}

}  // namespace planetary::strength
