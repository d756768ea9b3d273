// The root chord, fillet radius and bending arm of generated teeth, and from them YF and YS.

#include "core/strength/root_form.h"

#include <cmath>
#include <numbers>

#include "core/checks/involute_forms.h"

namespace planetary::strength {
namespace {

using checks::Involute;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// YS from the root chord, the bending arm and the fillet radius.
double StressCorrection(double sFn, double hFe, double rhoF) {
  const double l = sFn / hFe;
  const double qs = sFn / (2 * rhoF);
  return (1.2 + 0.13 * l) * std::pow(qs, 1 / (1.21 + 2.3 / l));
}

RootForm Finish(RootForm f, double alphaN) {
  f.yF = 6 * f.hFe * std::cos(f.alphaFen) / (f.sFn * f.sFn * std::cos(alphaN));
  f.yS = StressCorrection(f.sFn, f.hFe, f.rhoF);
  return f;
}

}  // namespace

BasicRack Iso53ProfileA() {
  return {20 * kDegree, 1.25, 0.38};
}

double SingleContactDiameter(double dbn, double dan, double epsilonAlphaN, double alphaN,
                             bool internal) {
  const double rbn = dbn / 2;
  const double tipRoll = std::sqrt(dan * dan / 4 - rbn * rbn);
  const double shift = kPi * std::cos(alphaN) * (epsilonAlphaN - 1);
  const double roll = internal ? tipRoll + shift : tipRoll - shift;
  return 2 * std::sqrt(roll * roll + rbn * rbn);
}

RootForm ExternalRootForm(const BasicRack& rack, double zn, double x, double den) {
  const double tanAlpha = std::tan(rack.alphaN);
  const double e = kPi / 4 - rack.hfP * tanAlpha -
                   (1 - std::sin(rack.alphaN)) * rack.rhoFP / std::cos(rack.alphaN);
  const double g = rack.rhoFP - rack.hfP + x;
  const double h = 2 / zn * (kPi / 2 - e) - kPi / 3;
  // θ = 2G/zn·tan θ − H converges from π/6 within a few steps for real gears.
  double theta = kPi / 6;
  for (int step = 0; step < 100; ++step) {
    const double next = 2 * g / zn * std::tan(theta) - h;
    const bool settled = std::abs(next - theta) < 1e-13;
    theta = next;
    if (settled) break;
  }
  RootForm f;
  f.sFn = zn * std::sin(kPi / 3 - theta) + std::sqrt(3.0) * (g / std::cos(theta) - rack.rhoFP);
  f.rhoF =
      rack.rhoFP + 2 * g * g / (std::cos(theta) * (zn * std::cos(theta) * std::cos(theta) - 2 * g));
  const double dbn = zn * std::cos(rack.alphaN);
  const double alphaEn = std::acos(dbn / den);
  const double gammaE =
      (kPi / 2 + 2 * tanAlpha * x) / zn + Involute(rack.alphaN) - Involute(alphaEn);
  f.alphaFen = alphaEn - gammaE;
  f.hFe = 0.5 * ((std::cos(gammaE) - std::sin(gammaE) * std::tan(f.alphaFen)) * den -
                 zn * std::cos(kPi / 3 - theta) - g / std::cos(theta) + rack.rhoFP);
  return Finish(f, rack.alphaN);
}

RootForm InternalRootForm(const BasicRack& rack, double den, double dfn) {
  const double tanAlpha = std::tan(rack.alphaN);
  RootForm f;
  // A rack tooth: straight flanks, the fillet's 30° tangents half a radius above the root line.
  f.sFn = 2 * (kPi / 4 + (rack.hfP - rack.rhoFP) * tanAlpha + rack.rhoFP / std::cos(rack.alphaN) -
               rack.rhoFP * std::cos(kPi / 6));
  f.rhoF = rack.rhoFP;
  const double height = (dfn - den) / 2;  // of the load above the root circle
  const double halfThickness = kPi / 4 + (rack.hfP - height) * tanAlpha;  // where it acts
  f.hFe = height - rack.rhoFP * (1 - std::sin(kPi / 6)) - halfThickness * tanAlpha;
  f.alphaFen = rack.alphaN;
  return Finish(f, rack.alphaN);
}

}  // namespace planetary::strength
