// The ratio read in one version, carried to another through the base ratio (version 3),
// and the ratio that tooth numbers give in each version.

#include "core/gear/arrangement.h"
#include "core/gear/gear_train.h"

namespace planetary {

double GearTrain::BaseRatioOf(int version) const {
  return ArrangementOf(version).toBase(Ratio);
}

double GearTrain::RatioOfVersion(int version) const {
  return ArrangementOf(version).fromBase(RatioBase);
}

void GearTrain::RatioFromTeeth(int version) {
  const Arrangement& arrangement = ArrangementOf(version);
  if (!arrangement.blockedKind) return;
  // Sums in integers (wide enough never to overflow), quotients in floating point.
  Ratio = arrangement.fromTeeth(Z1, Z2, static_cast<double>(static_cast<long long>(Z1) + Z2));
}

bool GearTrain::RatioAdmissible(int version, double u) {
  return ArrangementOf(version).Admits(u);
}

bool GearTrain::RatioConvertible(int version, double u) {
  GearTrain probe;
  probe.Ratio = u;
  probe.RatioBase = probe.BaseRatioOf(version);
  for (int v = 1; v <= 6; ++v) {
    if (!RatioAdmissible(v, probe.RatioOfVersion(v))) return false;
  }
  return true;
}

}  // namespace planetary
