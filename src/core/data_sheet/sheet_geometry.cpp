// The sheet's geometry from the one derivation of the set and its checks.

#include "core/data_sheet/sheet_geometry.h"

#include "core/checks/gear_checks.h"
#include "core/strength/contact_factors.h"

namespace planetary::data_sheet {
namespace {

// Root diameters of teeth cut to a dedendum of hf [mn]; the ring's shift in the signed convention
// of the set (a positive x2 moves its profile towards the axis).
double ExternalRootDiameter(double d, double x, double mn, double hf) {
  return d - 2 * (hf - x) * mn;
}

double InternalRootDiameter(double d, double x, double mn, double hf) {
  return d + 2 * (hf - x) * mn;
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

SheetGeometry DescribeGeometry(const checks::SetGeometry& derived,
                               const checks::GearSetChecks& results, double faceWidth, double ratio,
                               double target, double deviation) {
  SheetGeometry s;
  s.derived = derived;
  s.results = results;
  const checks::SetGeometry& g = s.derived;
  const checks::GearSet& set = g.set;
  const double hf = kDedendumFactor;
  s.sun = Figures(set.z1, set.x1, g.sun, ExternalRootDiameter(g.sun.d, set.x1, set.mn, hf));
  s.satellite =
      Figures(set.zS, set.xS, g.satellite, ExternalRootDiameter(g.satellite.d, set.xS, set.mn, hf));
  s.ring = Figures(set.z2, set.x2, g.ring, InternalRootDiameter(g.ring.d, set.x2, set.mn, hf));
  const double epsilonBeta = strength::OverlapRatio(faceWidth, set.beta, set.mn);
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

SheetGeometry DescribeGeometry(const checks::GearSet& set, double faceWidth, double ratio,
                               double target, double deviation) {
  return DescribeGeometry(checks::DeriveGeometry(set), checks::CheckGearSet(set), faceWidth, ratio,
                          target, deviation);
}

}  // namespace planetary::data_sheet
