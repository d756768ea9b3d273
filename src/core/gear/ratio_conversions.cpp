// The ratio read in one version, carried to another through the base ratio (version 3),
// and the ratio that tooth numbers give in each version.

#include "core/gear/arrangement.h"
#include "core/gear/gear_train.h"
#include "core/gear/hand_over.h"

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

std::optional<double> RatioOfTeeth(int version, int z1, int z2) {
  if (!ArrangementOf(version).blockedKind) return std::nullopt;
  GearTrain teeth;
  teeth.Z1 = z1;
  teeth.Z2 = z2;
  teeth.RatioFromTeeth(version);
  return teeth.Ratio;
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
