// The sheet's geometry of a profile-shifted helical set whose meshes have different working
// angles: 27/29/87 teeth, x1 = 0.3, xS = 0.2, mn = 2, αn = 20°, β = 10°, h*aS = 1, b = 25 mm.
//
// Worked by hand (16 digits):
//   αt = atan(tan 20°/cos 10°) = 20.283559°, mt = 2/cos 10° = 2.030853.
//   inv αwt1 = 2·0.5/56·tan 20° + inv αt = 0.02206963 → αwt1 = 22.683717° (by bisection),
//   aw = 56·mt/2·cos αt/cos αwt1 = 57.809358; cos αwt2 = 58·mt/2·cos αt/aw → αwt2 = 17.137682°;
//   the ring's shift from the shift sum of the internal mesh (ring teeth negative):
//   x2 = (inv αwt2 − inv αt)·(29 − 87)/2/tan 20° − 0.2 = +0.303471.
//   Tip shortening: k1S = 0.5 − (aw − 56·mt/2)/mn = 0.027266, kS2 = 0.2 + x2 + (aw − 58·mt/2)/mn
//   = −0.039222.
//   d = z·mt: 54.833037, 58.894743, 176.684230; db = d·cos αt: 51.432755, 55.242589, 165.727767.
//   da = d ± 2·(1 + x − k)·mn: 59.923972, 63.585678 and, the ring's negative k taken as 0 (no
//   tip is lengthened), 176.684230 − 2·1.303471·2 = 171.470348.
//   df of sun and satellite = d − 2·(1.25 − x)·mn: 51.033037, 54.694743. The ring's root is
//   that of its pinion cutter (the satellite's 29 teeth, x0 = 0, addendum 1.25): the cutting
//   pair rolls at inv αwt0 = inv αt − 2·(x2 + x0)·tan 20°/(87 − 29), αwt0 = 18.526566°, at
//   a0 = 58·mt/2·cos αt/cos αwt0, and df2 = 2·a0 + 29·mt + 2·1.25·mn = 180.418604 (the rack's
//   dedendum would give 180.470348).
//   dw = d·cos αt/cos αwt: sun 55.744738, satellite 59.873978 (sun mesh), satellite 57.809358
//   and ring 173.428073 (ring mesh).
//   εα from the tip pressure angles αa = acos(db/da): [27·(tan αa1 − tan αwt1) + 29·(tan αaS −
//   tan αwt1)]/2π = 1.474536; [29·(tan αaS − tan αwt2) − 87·(tan αa2 − tan αwt2)]/2π = 1.800598.
//   εβ = 25·sin 10°/(2π) = 0.690924.
//   Version 3: u = (27 + 87)/27 = 4.222222; against a target of 4.2 the deviation is 0.529101 %.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/data_sheet/sheet_geometry.h"

namespace planetary::data_sheet::test {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

checks::GearSet ShiftedSet() {
  checks::GearSet s;
  s.z1 = 27, s.zS = 29, s.z2 = 87;
  s.x1 = 0.3, s.xS = 0.2, s.x2 = 0.30347063724338413;
  s.mn = 2;
  s.alphaN = 20 * kDegree;
  s.beta = 10 * kDegree;
  s.haS = 1;
  s.aw = 57.80935768374975;
  return s;
}

// The rating's default tools at b = 25 mm.
strength::RatingInputs Tools() {
  strength::RatingInputs in;
  in.faceWidth = 25;
  return in;
}

void ExpectGear(const GearFigures& g, int z, double x, double d, double db, double da, double df) {
  EXPECT_EQ(g.z, z);
  EXPECT_NEAR(g.x, x, 1e-6);
  EXPECT_NEAR(g.d, d, 1e-6);
  EXPECT_NEAR(g.db, db, 1e-6);
  EXPECT_NEAR(g.da, da, 1e-6);
  EXPECT_NEAR(g.df, df, 1e-6);
}

TEST(SheetGeometry, ShiftedHelicalSet) {
  const SheetGeometry s = DescribeGeometry(ShiftedSet(), Tools(), 114.0 / 27, 4.2, 0.529101);
  ExpectGear(s.sun, 27, 0.3, 54.833037, 51.432755, 59.923972, 51.033037);
  ExpectGear(s.satellite, 29, 0.2, 58.894743, 55.242589, 63.585678, 54.694743);
  ExpectGear(s.ring, 87, 0.303471, 176.684230, 165.727767, 171.470348, 180.418604);

  const MeshFigures& a = s.sunSatellite;
  EXPECT_NEAR(a.alphaWt / kDegree, 22.683717, 1e-6);
  EXPECT_NEAR(a.aw, 57.809358, 1e-6);
  EXPECT_NEAR(a.dwPinion, 55.744738, 1e-6);
  EXPECT_NEAR(a.dwWheel, 59.873978, 1e-6);
  EXPECT_NEAR(a.epsilonAlpha, 1.474536, 1e-6);
  EXPECT_NEAR(a.epsilonBeta, 0.690924, 1e-6);
  EXPECT_NEAR(a.epsilonGamma, 1.474536 + 0.690924, 2e-6);
  EXPECT_NEAR(a.tipShortening, 0.027266, 1e-6);

  const MeshFigures& b = s.satelliteRing;
  EXPECT_NEAR(b.alphaWt / kDegree, 17.137682, 1e-6);
  EXPECT_NEAR(b.aw, 57.809358, 1e-6);
  EXPECT_NEAR(b.dwPinion, 57.809358, 1e-6);
  EXPECT_NEAR(b.dwWheel, 173.428073, 1e-6);
  EXPECT_NEAR(b.epsilonAlpha, 1.800598, 1e-6);
  EXPECT_NEAR(b.epsilonBeta, 0.690924, 1e-6);
  EXPECT_NEAR(b.tipShortening, -0.039222, 1e-6);

  EXPECT_NEAR(s.ratio, 4.222222, 1e-6);
  EXPECT_DOUBLE_EQ(s.target, 4.2);
  EXPECT_DOUBLE_EQ(s.deviation, 0.529101);
}

TEST(SheetGeometry, RingRootIsThatOfItsCutter) {
  // 30/30/90 without shift, mn = 1: a cutter of x0 = 0 cuts the rack's root, 90 + 2·1.25; one
  // of 27 teeth shifted by 0.2 cuts deeper, at αwt0 = 18.751633°: df2 = 83.487789 for 81 teeth.
  strength::RatingInputs tools = Tools();
  const checks::GearSet standard{30, 30, 90, 0, 0, 0, 1, 20 * kDegree, 0, 1, 30};
  EXPECT_NEAR(DescribeGeometry(standard, tools, 4, 4, 0).ring.df, 92.5, 1e-9);
  tools.ringCutter = {27, 0.2, 1.25, 0.38};
  const checks::GearSet ring81{27, 27, 81, 0, 0, 0, 1, 20 * kDegree, 0, 1, 27};
  EXPECT_NEAR(DescribeGeometry(ring81, tools, 4, 4, 0).ring.df, 83.487789, 1e-6);
  // The racks' dedendum gives the other roots.
  tools.racks[0].hfP = 1.4;
  EXPECT_NEAR(DescribeGeometry(standard, tools, 4, 4, 0).sun.df, 30 - 2.8, 1e-12);
}

TEST(SheetGeometry, ChecksReadAsTheRowTooltip) {
  const checks::GearSet set = ShiftedSet();
  const SheetGeometry s = DescribeGeometry(set, Tools(), 4.2, 4.2, 0);
  const checks::CheckTexts tooltip = checks::DescribeChecks(set, checks::CheckGearSet(set));
  ASSERT_EQ(s.checks.lines.size(), 9u);
  EXPECT_EQ(s.checks.lines, tooltip.lines);
  EXPECT_EQ(s.checks.lines[0], "Contact ratio sun\u2013satellite \u03b5\u03b1 = 1.47 \u2014 ok");
}

}  // namespace
}  // namespace planetary::data_sheet::test
