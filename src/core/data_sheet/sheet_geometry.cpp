// The sheet's geometry from the one derivation of the set and its checks.

#include "core/data_sheet/sheet_geometry.h"

#include <cmath>
#include <numbers>

#include "core/checks/gear_checks.h"
#include "core/strength/contact_factors.h"
#include "core/strength/root_form.h"

namespace planetary::data_sheet {
namespace {

// The root diameter of external teeth cut by a rack of dedendum hf [mn].
double ExternalRootDiameter(double d, double x, double mn, double hf) {
  return d - 2 * (hf - x) * mn;
}

GearFigures Figures(int z, double x, const checks::GearCircles& c, double df) {
  return {z, x, c.d, c.db, c.da, df};
}

MeshFigures Mesh(double alphaWt, double aw, double dwPinion, double dwWheel, double epsilonAlpha,
                 double epsilonBeta, double tipShortening) {
  MeshFigures m;
  m.alphaWt = alphaWt;
  m.aw = aw;
  m.dwPinion = dwPinion;
  m.dwWheel = dwWheel;
  m.epsilonAlpha = epsilonAlpha;
  m.epsilonBeta = epsilonBeta;
  m.epsilonGamma = epsilonAlpha + epsilonBeta;
  m.tipShortening = tipShortening;
  return m;
}

}  // namespace

std::optional<SatelliteClearance> ClearanceOf(const SheetGeometry& g, int satellites) {
  if (satellites <= 2) return std::nullopt;
  const checks::GearSet& set = g.derived.set;
  const double centres = 2 * set.aw * std::sin(std::numbers::pi / satellites);
  const double ringMeshTip = g.satellite.d + 2 * (set.haS + set.xS - g.derived.tipShortS2) * set.mn;
  return SatelliteClearance{centres - g.satellite.da, centres - ringMeshTip};
}

strength::PinionCutter RingCutterOf(const checks::GearSet& set, strength::PinionCutter cutter) {
  if (cutter.z0 <= 0) cutter.z0 = set.zS;
  return cutter;
}

SheetGeometry DescribeGeometry(const checks::SetGeometry& derived,
                               const checks::GearSetChecks& results,
                               const strength::RatingInputs& rating, double ratio, double target,
                               double deviation) {
  SheetGeometry s;
  s.derived = derived;
  s.results = results;
  const checks::SetGeometry& g = s.derived;
  const checks::GearSet& set = g.set;
  const auto& racks = rating.racks;
  s.sun =
      Figures(set.z1, set.x1, g.sun, ExternalRootDiameter(g.sun.d, set.x1, set.mn, racks[0].hfP));
  s.satellite = Figures(set.zS, set.xS, g.satellite,
                        ExternalRootDiameter(g.satellite.d, set.xS, set.mn, racks[1].hfP));
  s.ring = Figures(set.z2, set.x2, g.ring,
                   strength::InternalRootDiameter(RingCutterOf(set, rating.ringCutter), set.z2,
                                                  set.x2, set.mn, set.alphaN, set.beta));
  const double epsilonBeta = strength::OverlapRatio(rating.faceWidth, set.beta, set.mn);
  s.sunSatellite =
      Mesh(g.alphaTW1, set.aw, g.dw1, g.dwS1,
           results[checks::Check::kContactRatioSunSatellite].value, epsilonBeta, g.tipShort1S);
  s.satelliteRing =
      Mesh(g.alphaTW2, set.aw, g.dwS2, g.dw2,
           results[checks::Check::kContactRatioSatelliteRing].value, epsilonBeta, g.tipShortS2);
  s.ratio = ratio;
  s.target = target;
  s.deviation = deviation;
  s.checks = checks::DescribeChecks(set, results);
  return s;
}

SheetGeometry DescribeGeometry(const checks::GearSet& set, const strength::RatingInputs& rating,
                               double ratio, double target, double deviation) {
  return DescribeGeometry(checks::DeriveGeometry(set), checks::CheckGearSet(set), rating, ratio,
                          target, deviation);
}

}  // namespace planetary::data_sheet
