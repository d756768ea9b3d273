// Stage mass from the reference circles and the ring's root.

#include "core/ranking/stage_mass.h"

#include <numbers>

#include "core/data_sheet/sheet_geometry.h"

namespace planetary::ranking {

double RingRootDiameter(const checks::SetGeometry& g) {
  return g.ring.d + 2 * (data_sheet::kDedendumFactor - g.set.x2) * g.set.mn;
}

double MassPerFaceWidth(const checks::SetGeometry& g, int satellites) {
  const double root = RingRootDiameter(g);
  const double rim = root + 2 * kRimModules * g.set.mn;
  const double squares =
      g.sun.d * g.sun.d + satellites * g.satellite.d * g.satellite.d + (rim * rim - root * root);
  return kSteelDensity * std::numbers::pi / 4 * squares;
}

}  // namespace planetary::ranking
