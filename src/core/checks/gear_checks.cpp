// Thresholds of the engineering checks and the figures they judge. The comparisons are written
// so that a NaN figure fails.

#include "core/checks/gear_checks.h"

#include "core/checks/involute_forms.h"

namespace planetary::checks {

Verdict JudgeContactRatio(double epsilonAlpha) {
  if (!(epsilonAlpha >= kContactRatioFault)) return Verdict::kFault;
  if (epsilonAlpha < kContactRatioWarning) return Verdict::kWarning;
  return Verdict::kOk;
}

Verdict JudgeUndercut(double x, double xMin) {
  return x >= xMin ? Verdict::kOk : Verdict::kFault;
}

Verdict JudgeTipThickness(double thickness, double mn) {
  if (!(thickness > 0)) return Verdict::kFault;
  if (thickness < kTipThicknessWarning * mn) return Verdict::kWarning;
  return Verdict::kOk;
}

Verdict JudgeRingTipOutsideBase(double tipMinusBase) {
  return tipMinusBase > 0 ? Verdict::kOk : Verdict::kFault;
}

Verdict JudgeRingTipInterference(double contactRoll) {
  return contactRoll >= 0 ? Verdict::kOk : Verdict::kFault;
}

CheckResult ContactRatioSunSatellite(const SetGeometry& g) {
  const double e = ExternalContactRatio(g.sun, g.satellite, g.set.aw, g.alphaTW1, g.mt, g.alphaT);
  return {e, JudgeContactRatio(e)};
}

CheckResult ContactRatioSatelliteRing(const SetGeometry& g) {
  const double e = InternalContactRatio(g.satellite, g.ring, g.set.aw, g.alphaTW2, g.mt, g.alphaT);
  return {e, JudgeContactRatio(e)};
}

CheckResult UndercutSun(const SetGeometry& g) {
  const double xMin = UndercutLimit(g.set.z1, g.set.haS, g.alphaT, g.set.beta);
  return {xMin, JudgeUndercut(g.set.x1, xMin)};
}

CheckResult UndercutSatellite(const SetGeometry& g) {
  const double xMin = UndercutLimit(g.set.zS, g.set.haS, g.alphaT, g.set.beta);
  return {xMin, JudgeUndercut(g.set.xS, xMin)};
}

CheckResult TipThicknessSun(const SetGeometry& g) {
  const double s = ExternalTipThickness(g.set.x1, g.sun, g.set.mn, g.set.alphaN, g.set.beta);
  return {s, JudgeTipThickness(s, g.set.mn)};
}

CheckResult TipThicknessSatellite(const SetGeometry& g) {
  const double s = ExternalTipThickness(g.set.xS, g.satellite, g.set.mn, g.set.alphaN, g.set.beta);
  return {s, JudgeTipThickness(s, g.set.mn)};
}

CheckResult TipThicknessRing(const SetGeometry& g) {
  const double s = InternalTipThickness(g.set.x2, g.ring, g.set.mn, g.set.alphaN, g.set.beta);
  return {s, JudgeTipThickness(s, g.set.mn)};
}

CheckResult RingTipOutsideBase(const SetGeometry& g) {
  const double margin = g.ring.da - g.ring.db;
  return {margin, JudgeRingTipOutsideBase(margin)};
}

CheckResult RingTipInterference(const SetGeometry& g) {
  const double contact = RingTipContactRollLength(g.ring, g.set.aw, g.alphaTW2);
  return {contact, JudgeRingTipInterference(contact)};
}

GearSetChecks CheckGearSet(const GearSet& set) {
  return CheckGearSet(DeriveGeometry(set));
}

GearSetChecks CheckGearSet(const SetGeometry& g) {
  return {{ContactRatioSunSatellite(g), ContactRatioSatelliteRing(g), UndercutSun(g),
           UndercutSatellite(g), TipThicknessSun(g), TipThicknessSatellite(g), TipThicknessRing(g),
           RingTipOutsideBase(g), RingTipInterference(g)}};
}

std::optional<Check> MostSevere(const GearSetChecks& checks) {
  for (const Verdict wanted : {Verdict::kFault, Verdict::kWarning}) {
    for (std::size_t i = 0; i < kCheckCount; ++i) {
      if (checks.results[i].verdict == wanted) return static_cast<Check>(i);
    }
  }
  return std::nullopt;
}

}  // namespace planetary::checks
