// The root chord, fillet radius and bending arm of generated teeth, and from them YF and YS.

#include "core/strength/root_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/checks/involute_forms.h"
#include "core/search/mesh_solver.h"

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
  // Below εαn = 2 the outer point of single tooth contact, εαn − 1 base pitches from the tip;
  // from εαn = 2 on, where no single pair ever carries the load, the outer point of double
  // contact, εαn − 2 pitches from it (and so on for three pairs).
  const double pitches = epsilonAlphaN - std::max(1.0, std::floor(epsilonAlphaN));
  const double shift = kPi * std::cos(alphaN) * pitches;
  const double roll = internal ? tipRoll + shift : tipRoll - shift;
  return 2 * std::sqrt(roll * roll + rbn * rbn);
}

double InternalRootDiameter(const PinionCutter& cutter, int z, double x, double mn, double alphaN,
                            double beta) {
  const double mt = mn / std::cos(beta);
  const double alphaT = std::atan(std::tan(alphaN) / std::cos(beta));
  const double alphaWt0 =
      SolveInvolute(Involute(alphaT) - 2 * (x + cutter.x0) * std::tan(alphaN) / (z - cutter.z0));
  const double a0 = (z - cutter.z0) * mt / 2 * std::cos(alphaT) / std::cos(alphaWt0);
  return 2 * a0 + cutter.z0 * mt + 2 * (cutter.haP0 + cutter.x0) * mn;
}

RootSection ExternalRootSection(const BasicRack& rack, double zn, double x) {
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
  RootSection s;
  s.sFn = zn * std::sin(kPi / 3 - theta) + std::sqrt(3.0) * (g / std::cos(theta) - rack.rhoFP);
  s.rhoF =
      rack.rhoFP + 2 * g * g / (std::cos(theta) * (zn * std::cos(theta) * std::cos(theta) - 2 * g));
  s.radius = 0.5 * (zn * std::cos(kPi / 3 - theta) + g / std::cos(theta) - rack.rhoFP);
  return s;
}

RootForm ExternalRootForm(const RootSection& section, double alphaN, double zn, double x,
                          double den) {
  RootForm f;
  f.sFn = section.sFn;
  f.rhoF = section.rhoF;
  const double alphaEn = std::acos(zn * std::cos(alphaN) / den);
  const double gammaE =
      (kPi / 2 + 2 * std::tan(alphaN) * x) / zn + Involute(alphaN) - Involute(alphaEn);
  f.alphaFen = alphaEn - gammaE;
  f.hFe = (std::cos(gammaE) - std::sin(gammaE) * std::tan(f.alphaFen)) * den / 2 - section.radius;
  return Finish(f, alphaN);
}

RootForm ExternalRootForm(const BasicRack& rack, double zn, double x, double den) {
  return ExternalRootForm(ExternalRootSection(rack, zn, x), rack.alphaN, zn, x, den);
}

RootSection InternalRootSection(const PinionCutter& cutter, double alphaN, double zn, double x) {
  const double tanAlpha = std::tan(alphaN);
  const double z0 = cutter.z0;
  // The cutting pair: working angle and centre distance of the cutter rolling inside the ring.
  const double xi = 2 * (cutter.x0 + x) / (z0 - zn) * tanAlpha + Involute(alphaN);
  const double alphaW0 = SolveInvolute(xi);
  const double a0 = (zn - z0) / 2 * std::cos(alphaN) / std::cos(alphaW0);
  const double rb0 = z0 / 2 * std::cos(alphaN);
  const double rw0 = rb0 / std::cos(alphaW0);
  // The centre M of the cutter's tip rounding, at rM and Δα off its tooth's centre line.
  const double rM = z0 / 2 + cutter.haP0 + cutter.x0 - cutter.rhoA0;
  const double deltaAlpha = (kPi / 2 + 2 * cutter.x0 * tanAlpha) / z0 - cutter.rhoA0 / rb0 +
                            Involute(alphaN) - Involute(std::acos(rb0 / rM));

  // In the ring's frame, with the cutter's centre turned by t from the centre line of a tooth
  // space, M sits at C(t) + rM·(sin φ, cos φ), the cutter turned by φ = Δα − t·a0/rw0.
  const double spin = -a0 / rw0;
  const auto centre = [&](double t) {
    const double phi = deltaAlpha + spin * t;
    return std::array<double, 2>{a0 * std::sin(t) + rM * std::sin(phi),
                                 a0 * std::cos(t) + rM * std::cos(phi)};
  };
  // M's velocity from the sines and cosines of t and φ.
  const auto velocityOf = [&](double sinT, double cosT, double sinPhi, double cosPhi) {
    return std::array<double, 2>{a0 * cosT + rM * spin * cosPhi, -a0 * sinT - rM * spin * sinPhi};
  };
  const auto velocity = [&](double t) {
    const double phi = deltaAlpha + spin * t;
    return velocityOf(std::sin(t), std::cos(t), std::sin(phi), std::cos(phi));
  };
  const auto acceleration = [&](double t) {
    const double phi = deltaAlpha + spin * t;
    return std::array<double, 2>{-a0 * std::sin(t) - rM * spin * spin * std::sin(phi),
                                 -a0 * std::cos(t) - rM * spin * spin * std::cos(phi)};
  };
  // The tooth beside the space: its centre line half a pitch over.
  const double ux = std::sin(kPi / zn), uy = std::cos(kPi / zn);
  const auto steeper = [&](const std::array<double, 2>& v) {
    return std::abs(v[0] * ux + v[1] * uy) / std::hypot(v[0], v[1]) < std::cos(kPi / 3);
  };
  const auto beyondSixty = [&](double t) { return steeper(velocity(t)); };
  // The same without the square root, for the scan.
  const auto roughlySteeper = [&](const std::array<double, 2>& v) {
    const double along = v[0] * ux + v[1] * uy;
    return 4 * along * along < v[0] * v[0] + v[1] * v[1];
  };
  // M's path turns through 60° twice near the root of the space: the fillet the tooth keeps is
  // the turn nearest the tooth's centre line; the other lies in the space, cut away already.
  struct Tangent {
    double t, across;
    std::array<double, 2> point;
  };
  const auto tangentAt = [&](double low, double high) {
    // Bisected down to neighbouring numbers, where the midpoint no longer moves.
    const bool lowSide = beyondSixty(low);
    for (int step = 0; step < 100; ++step) {
      const double mid = (low + high) / 2;
      if (mid == low || mid == high) break;
      (beyondSixty(mid) == lowSide ? low : high) = mid;
    }
    const double t = (low + high) / 2;
    const auto m = centre(t), v = velocity(t);
    const double speed = std::hypot(v[0], v[1]);
    // The fillet lies a tip radius off M's path, on the side away from the ring's axis.
    double nx = v[1] / speed, ny = -v[0] / speed;
    if (nx * m[0] + ny * m[1] < 0) nx = -nx, ny = -ny;
    const std::array<double, 2> p{m[0] + cutter.rhoA0 * nx, m[1] + cutter.rhoA0 * ny};
    return Tangent{t, std::abs(p[0] * uy - p[1] * ux), p};
  };
  // The scan turns t and φ on by fixed steps, rotating their sines and cosines instead of
  // working them anew; the drift over the scan stays near 1e-13, far inside one step.
  const int steps = 4000;
  const double span = 2 * kPi / zn;
  const double dt = 2 * span / steps;
  const double sinDt = std::sin(dt), cosDt = std::cos(dt);
  const double sinDphi = std::sin(spin * dt), cosDphi = std::cos(spin * dt);
  double sinT = std::sin(-span), cosT = std::cos(-span);
  double sinPhi = std::sin(deltaAlpha - spin * span), cosPhi = std::cos(deltaAlpha - spin * span);
  std::optional<Tangent> kept;
  double previous = -span;
  bool previousSide = roughlySteeper(velocityOf(sinT, cosT, sinPhi, cosPhi));
  for (int k = 1; k <= steps; ++k) {
    const double t = -span + 2 * span * k / steps;
    const double s = sinT * cosDt + cosT * sinDt, c = cosT * cosDt - sinT * sinDt;
    sinT = s, cosT = c;
    const double sp = sinPhi * cosDphi + cosPhi * sinDphi, cp = cosPhi * cosDphi - sinPhi * sinDphi;
    sinPhi = sp, cosPhi = cp;
    const bool side = roughlySteeper(velocityOf(sinT, cosT, sinPhi, cosPhi));
    if (side != previousSide) {
      const Tangent found = tangentAt(previous, t);
      if (!kept || found.across < kept->across) kept = found;
    }
    previous = t;
    previousSide = side;
  }
  RootSection section;
  if (!kept) {
    section.sFn = section.rhoF = section.radius = std::numeric_limits<double>::quiet_NaN();
    return section;
  }
  const auto v = velocity(kept->t), a = acceleration(kept->t);
  const double speed = std::hypot(v[0], v[1]);
  section.sFn = 2 * kept->across;
  section.rhoF = std::pow(speed, 3) / std::abs(v[0] * a[1] - v[1] * a[0]) + cutter.rhoA0;
  section.radius = kept->point[0] * ux + kept->point[1] * uy;
  return section;
}

RootForm InternalRootForm(const RootSection& section, double alphaN, double zn, double x,
                          double den) {
  RootForm f;
  f.sFn = section.sFn;
  f.rhoF = section.rhoF;
  const double alphaEn = std::acos(zn * std::cos(alphaN) / den);
  const double gammaE =
      -(kPi / 2 + 2 * std::tan(alphaN) * x) / zn + Involute(alphaN) - Involute(alphaEn);
  f.alphaFen = alphaEn - gammaE;
  f.hFe = section.radius - (std::cos(gammaE) - std::sin(gammaE) * std::tan(f.alphaFen)) * den / 2;
  return Finish(f, alphaN);
}

RootForm InternalRootForm(const PinionCutter& cutter, double alphaN, double zn, double x,
                          double den) {
  return InternalRootForm(InternalRootSection(cutter, alphaN, zn, x), alphaN, zn, x, den);
}

}  // namespace planetary::strength
