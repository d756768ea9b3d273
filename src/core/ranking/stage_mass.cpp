// Stage mass from the reference circles and the ring's root.

#include "core/ranking/stage_mass.h"

#include <numbers>

namespace planetary::ranking {

double RingRootDiameter(const checks::SetGeometry& g, strength::PinionCutter cutter) {
  const checks::GearSet& s = g.set;
  if (cutter.z0 <= 0) cutter.z0 = s.zS;
  return strength::InternalRootDiameter(cutter, s.z2, s.x2, s.mn, s.alphaN, s.beta);
}

namespace {

// The annulus grows with its root diameter.
double MassWithRingRoot(const checks::SetGeometry& g, int satellites, double root) {
  const double rim = root + 2 * kRimModules * g.set.mn;
  const double squares =
      g.sun.d * g.sun.d + satellites * g.satellite.d * g.satellite.d + (rim * rim - root * root);
  return kSteelDensity * std::numbers::pi / 4 * squares;
}

}  // namespace

double MassPerFaceWidth(const checks::SetGeometry& g, int satellites,
                        const strength::PinionCutter& cutter) {
  return MassWithRingRoot(g, satellites, RingRootDiameter(g, cutter));
}

double LeastMassPerFaceWidth(const checks::SetGeometry& g, int satellites) {
  return MassWithRingRoot(g, satellites, g.ring.da);
}

}  // namespace planetary::ranking
