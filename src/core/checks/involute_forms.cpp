// Contact ratio, tooth thickness, undercut and interference relations of involute teeth in the
// transverse section; helical teeth come back to the normal section through the helix angle at
// the tip.

#include "core/checks/involute_forms.h"

#include <cmath>
#include <numbers>

namespace planetary::checks {
namespace {

// Distance from the base circle's tangency point to where the tip circle meets the line of
// action: sqrt(ra² - rb²).
double TipRollLength(const GearCircles& c) {
  return std::sqrt(c.da * c.da - c.db * c.db) / 2;
}

double TransverseBasePitch(double mt, double alphaT) {
  return std::numbers::pi * mt * std::cos(alphaT);
}

// An external tooth thins towards its tip by the involute term; an internal tooth, whose tip lies
// inward, thins towards it with the term's sign turned (flankSign -1).
// The involutes inv α = tan α − α take the tangents as they come: tan αt from tan αn, and at the
// tip tan αat = √(da² − db²)/db, the roll of the tip circle (the checks run for every listed row).
double TipThickness(double x, const GearCircles& c, double mn, double alphaN, double beta,
                    double flankSign) {
  const double cosBeta = std::cos(beta);
  const double tanAlphaN = std::tan(alphaN);
  const double tanAlphaT = tanAlphaN / cosBeta;
  const double referenceThickness = mn / cosBeta * (std::numbers::pi / 2 + 2 * x * tanAlphaN);
  const double tanAlphaAt = 2 * TipRollLength(c) / c.db;
  const double involutes =
      (tanAlphaT - std::atan(tanAlphaT)) - (tanAlphaAt - std::acos(c.db / c.da));
  const double transverse = c.da * (referenceThickness / c.d + flankSign * involutes);
  const double betaA = std::atan(std::tan(beta) * c.da / c.d);
  return transverse * std::cos(betaA);
}

}  // namespace

double Involute(double angle) {
  return std::tan(angle) - angle;
}

double ExternalContactRatio(const GearCircles& pinion, const GearCircles& wheel, double aw,
                            double alphaTW, double mt, double alphaT) {
  const double path = TipRollLength(pinion) + TipRollLength(wheel) - aw * std::sin(alphaTW);
  return path / TransverseBasePitch(mt, alphaT);
}

double InternalContactRatio(const GearCircles& pinion, const GearCircles& ring, double aw,
                            double alphaTW, double mt, double alphaT) {
  const double path = TipRollLength(pinion) - TipRollLength(ring) + aw * std::sin(alphaTW);
  return path / TransverseBasePitch(mt, alphaT);
}

double ExternalTipThickness(double x, const GearCircles& gear, double mn, double alphaN,
                            double beta) {
  return TipThickness(x, gear, mn, alphaN, beta, 1);
}

double InternalTipThickness(double x, const GearCircles& ring, double mn, double alphaN,
                            double beta) {
  return TipThickness(x, ring, mn, alphaN, beta, -1);
}

double UndercutLimit(int z, double haS, double alphaT, double beta) {
  const double sinAlphaT = std::sin(alphaT);
  return haS - z * sinAlphaT * sinAlphaT / (2 * std::cos(beta));
}

double RingTipContactRollLength(const GearCircles& ring, double aw, double alphaTW) {
  return TipRollLength(ring) - aw * std::sin(alphaTW);
}

}  // namespace planetary::checks
