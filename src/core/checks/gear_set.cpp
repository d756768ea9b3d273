// The set's circles from the relations the sketch draws with: working angles from the common
// centre distance, tip diameters reduced by the tip shortening of their mesh, never lengthened.

#include "core/checks/gear_set.h"

#include <algorithm>
#include <cmath>

namespace planetary::checks {

SetGeometry DeriveGeometry(const GearSet& set) {
  SetGeometry g;
  g.set = set;
  const double cosBeta = std::cos(set.beta);
  g.mt = set.mn / cosBeta;
  g.alphaT = std::atan(std::tan(set.alphaN) / cosBeta);
  const double cosAlphaT = std::cos(g.alphaT);

  // Reference centre distances of the two meshes; the ring's teeth less the satellite's.
  const double a1S = (static_cast<double>(set.z1) + set.zS) * g.mt / 2;
  const double aS2 = (static_cast<double>(set.z2) - set.zS) * g.mt / 2;
  g.alphaTW1 = std::acos(a1S * cosAlphaT / set.aw);
  g.alphaTW2 = std::acos(aS2 * cosAlphaT / set.aw);

  // Tip shortening: the shift sum less the centre distance gained by it, in mn. In the
  // satellite-ring mesh the ring's teeth count negative, so the gain enters with its sign turned.
  g.tipShort1S = set.x1 + set.xS - (set.aw - a1S) / set.mn;
  g.tipShortS2 = set.xS + set.x2 + (set.aw - aS2) / set.mn;

  // A negative tip alteration (common in the internal mesh) would lengthen the teeth beyond
  // their addendum: no tip is lengthened by it, so it counts as 0 here.
  const double cut1S = std::max(g.tipShort1S, 0.0), cutS2 = std::max(g.tipShortS2, 0.0);
  const auto circles = [&](int z, double tipOffset) {
    const double d = z * g.mt;
    return GearCircles{d, d * cosAlphaT, d + 2 * tipOffset * set.mn};
  };
  g.sun = circles(set.z1, set.haS + set.x1 - cut1S);
  g.satellite = circles(set.zS, set.haS + set.xS - cut1S);
  // Internal teeth: the tip circle lies inside the reference circle.
  g.ring = circles(set.z2, -(set.haS + set.x2 - cutS2));
  g.sketchDa1 = circles(set.z1, set.haS + set.x1 - g.tipShort1S).da;
  g.sketchDaS = circles(set.zS, set.haS + set.xS - g.tipShort1S).da;
  g.sketchDa2 = circles(set.z2, -(set.haS + set.x2 - g.tipShortS2)).da;

  const double sun1S = static_cast<double>(set.z1) + set.zS;
  const double ringS2 = static_cast<double>(set.z2) - set.zS;
  g.dw1 = 2 * set.aw * set.z1 / sun1S;
  g.dwS1 = 2 * set.aw * set.zS / sun1S;
  g.dwS2 = 2 * set.aw * set.zS / ringS2;
  g.dw2 = 2 * set.aw * set.z2 / ringS2;
  return g;
}

}  // namespace planetary::checks
