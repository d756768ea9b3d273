// Involute geometry of one planetary set: working pressure angles from the shift sums, the
// ring's coefficient for a common working centre distance, the rejection tests, the tip
// clearance of neighbouring satellites and the diameters of the sketch.
//
// The formulas keep their operation order exactly; what is hoisted or kept (the first Newton
// step, cosines of per-search angles, the solutions of earlier equal targets) is formed by the
// same operations as in place, so every result is bit for bit what the plain evaluation gives.

#include <cmath>
#include <cstdint>

#include "core/design/tooth_design.h"

namespace planetary {
namespace {

double Cos(double x) {
  return std::cos(x);
}
double Sin(double x) {
  return std::sin(x);
}

// inv(a) - target and its slope tan²a, from sin a and cos a.
double Residual(double sinA, double cosA, double a, double target) {
  return sinA / cosA - a - target;
}
double Slope(double cosA) {
  return (1 / cosA) * (1 / cosA) - 1;
}

constexpr double kStart = 0.9;  // start angle of the Newton iteration [rad]

// inv(kStart) and the slope there, the same for every target.
struct FirstStep {
  double involute, slope;
};
const FirstStep& First() {
  static const FirstStep first = [] {
    volatile double start = kStart;  // evaluated by the library at run time, as in the loop
    const double a = start;
    return FirstStep{Residual(std::sin(a), std::cos(a), a, 0), Slope(std::cos(a))};
  }();
  return first;
}

double AsReal(std::int64_t n) {
  return static_cast<double>(n);
}

}  // namespace

double ToothDesign::InvResidual(double a, double target) {
  return Residual(std::sin(a), std::cos(a), a, target);
}

double ToothDesign::InvSlope(double a) {
  return Slope(std::cos(a));
}

double ToothDesign::SolveInvolute(double target) {
  // The loop ends when a step no longer decreases the angle by 1e-6, or leaves the positive
  // angles. Only a target of 0 or below can bring an iterate so close to 0 that the slope
  // vanishes in doubles, and only a target beyond the doubles' sense (infinite, NaN) makes a
  // step non-finite; both end at the current iterate.
  const FirstStep& first = First();
  double a = kStart;
  double next = a - (first.involute - target) / first.slope;
  if (!std::isfinite(next)) return a;
  for (int step = 2; step <= kMaxInvoluteSteps; ++step) {
    a = next;
    const double cosA = std::cos(a);
    const double slope = Slope(cosA);
    if (slope == 0) return a;
    next = a - Residual(std::sin(a), cosA, a, target) / slope;
    if (!std::isfinite(next)) return a;
    if (a - next < 1e-6 || !(next > 0)) break;
  }
  return next;
}

void ToothDesign::PrepareMeshConstants() {
  TanAlphaN = std::sin(AlphaN) / std::cos(AlphaN);
  AlphaT = std::atan(TanAlphaN / std::cos(Beta));
  TanAlphaT = std::sin(AlphaT) / std::cos(AlphaT);
  InvAlphaT = TanAlphaT - AlphaT;
}

void ToothDesign::SolveMesh() {
  const double sum1S = AsReal(std::int64_t{s_.Z1} + s_.ZS);
  const double diff2S = AsReal(std::int64_t{s_.Z2} - s_.ZS);
  const double diffS2 = AsReal(std::int64_t{s_.ZS} - s_.Z2);

  InvAlphaTW1 = 2 * (X1 + XS) / sum1S * TanAlphaN + InvAlphaT;
  // The involute is positive for every angle in (0, π/2): below that no working pressure
  // angle exists, and the Newton iterate that ends at a negative angle means nothing (its
  // cosine may well pass the tests that follow). Written so that a NaN is refused too.
  if (!(InvAlphaTW1 > 0)) {
    Rejected = 1;
    return;
  }
  InvoluteCache::Entry& solved = involutes_.Slot(InvAlphaTW1);
  if (!InvoluteCache::Holds(solved, InvAlphaTW1)) {
    const double angle = SolveInvolute(InvAlphaTW1);
    InvoluteCache::Store(solved, InvAlphaTW1, angle, std::cos(angle));
  }
  AlphaTW1 = solved.angle;
  const double cosAlphaTW1 = solved.cosAngle;
  const double c = cosAlphaTW1 * diff2S / sum1S;
  // Written so that a NaN fails the window too.
  if (!(c > 0.7 && c < 1)) {
    Rejected = 1;
    return;
  }
  AlphaTW2 = kPi / 2 - std::atan(c / std::sqrt(1 - c * c));
  const double sinAlphaTW2 = std::sin(AlphaTW2);
  const double cosAlphaTW2 = cosAlphaTW2_.Of(AlphaTW2, Cos);
  const double invAlphaTW2 = sinAlphaTW2 / cosAlphaTW2 - AlphaTW2;
  XSPlusX2 = (invAlphaTW2 - InvAlphaT) * diffS2 / 2 / TanAlphaN;
  X2 = XSPlusX2 - XS;
  const double zeroWorkingAngle = diffS2 * (-0.5) * InvAlphaT / TanAlphaN;
  if (XSPlusX2 + 1e-7 >= zeroWorkingAngle) Rejected = 1;
  if (X2Min - 1e-7 > X2 || !(X2 <= X2Max + 1e-7)) Rejected = 1;
  X1PlusXS = X1 + XS;
  Aw = sum1S * Mn / 2 / cosBeta_.Of(Beta, Cos) * cosAlphaT_.Of(AlphaT, Cos) / cosAlphaTW1;
}

void ToothDesign::SatelliteGap() {
  const double cosBeta = cosBeta_.Of(Beta, Cos);
  const double diffS2 = AsReal(std::int64_t{s_.ZS} - s_.Z2);
  const double tipShortS2 =
      diffS2 / 2 / cosBeta * (1 - cosAlphaT_.Of(AlphaT, Cos) / cosAlphaTW2_.Of(AlphaTW2, Cos)) +
      XSPlusX2;
  const double tipDiameter = Mn * (s_.ZS / cosBeta + 2 * (HaS + XS - tipShortS2));
  Gap = 2 * Aw * sinPiOverK_.Of(kPi / K, Sin) - tipDiameter;
}

void ToothDesign::SketchDiameters() {
  SolveMesh();
  const double cosBeta = std::cos(Beta);
  const double cosAlphaT = std::cos(AlphaT);
  const double cosAlphaTW1 = std::cos(AlphaTW1);
  const double cosAlphaTW2 = std::cos(AlphaTW2);
  const double z1 = s_.Z1, zS = s_.ZS, z2 = s_.Z2;
  DW1 = z1 * Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  DW2 = z2 * Mn / cosBeta * cosAlphaT / cosAlphaTW2;
  DWS = zS * Mn / cosBeta * cosAlphaT / cosAlphaTW1;
  const double sum1S = AsReal(std::int64_t{s_.Z1} + s_.ZS);
  const double diffS2 = AsReal(std::int64_t{s_.ZS} - s_.Z2);
  const double tipShort1S = sum1S / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW1) + X1PlusXS;
  const double tipShortS2 = diffS2 / 2 / cosBeta * (1 - cosAlphaT / cosAlphaTW2) + XSPlusX2;
  DA1 = (z1 / cosBeta + 2 * (HaS + X1 - tipShort1S)) * Mn;
  DA2 = (z2 / cosBeta - 2 * (HaS + X2 - tipShortS2)) * Mn;
  DAS = (zS / cosBeta + 2 * (HaS + XS - tipShort1S)) * Mn;
}

}  // namespace planetary
