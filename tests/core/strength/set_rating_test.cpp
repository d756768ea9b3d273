// The rating of whole planetary sets: both meshes and the three roots of a spur and a helical
// set, the required face width and the largest sun torque.
//
// The expected figures were worked by hand (in a separate 16-digit calculation written from the
// textbook relations, not from this code) for the sets of rating_sets.h: 20/40/100 teeth, mn = 2,
// no shift, 100 Nm on the sun, 1000 rev/min against the carrier, K = 3, grade 7, all steels
// through-hardened (σHlim 767, σFlim 314), KA = Kγ = KHβ = 1. The contact ratios come from the
// tip pressure angles, εα = [z·(tan αa − tan αwt) ± z'·(tan αa' − tan αwt)] / 2π, the other
// factors from the formulas in the headers' comments:
//
// Spur, b = 20 mm: d1 = 40, Ft = 2000·100/(3·40) = 1666.667 N, v = π·40·1000/60000 = 2.094395.
//   Sun–satellite: εα = 1.635186, ZH = 2.494573, Zε = 0.887846, KV = 1.107639,
//   σH = 782.134. Satellite–ring: εα = 1.938215, Zε = 0.829013, KV = 1.223473, σH = 343.256.
//   Sun: YF = 2.799990, YS = 1.552515, Yε = 0.708663, σF = 142.174. Satellite (stressed more in
//   the sun mesh): YF = 2.404637, YS = 1.668825, σF = 131.246. Ring: YF = 2.063205,
//   YS = 1.965934, Yε = 0.636954, σF = 131.705.
// Helical, β = 15°, b = 30 mm: d1 = 41.411, Ft = 1609.876 N, v = 2.168277, εβ = 1.235770.
//   Sun–satellite: εα = 1.560933, ZH = 2.424735, Zε = 0.800402, KV = 1.096076, σH = 547.100.
//   Satellite–ring: εα = 1.823092, Zε = 0.740620, KV = 1.199467, σH = 236.834.
//   Sun: YF = 2.722612, YS = 1.569821, Yε = 0.702061, σF = 77.2149. Satellite: YF = 2.371699,
//   YS = 1.683442, σF = 72.1311. Ring: σF = 72.7656.

#include <gtest/gtest.h>

#include <cmath>

#include "core/checks/gear_set.h"
#include "core/strength/set_rating.h"
#include "rating_sets.h"

namespace planetary::strength::test {
namespace {

constexpr double kRel = 1e-5;  // the hand figures carry six to seven digits

#define EXPECT_REL(actual, expected) EXPECT_NEAR((actual), (expected), std::abs(expected) * kRel)

const RootRating& Root(const SetRating& r, Gear gear) {
  return r.roots[static_cast<std::size_t>(gear)];
}

TEST(SetRating, SpurSet) {
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(0)), LoadCase(20));
  const MeshRating& sun = r.sunSatellite;
  EXPECT_REL(sun.ft, 1666.667);
  EXPECT_REL(sun.v, 2.094395);
  EXPECT_REL(sun.epsilonAlpha, 1.635186);
  EXPECT_REL(sun.zH, 2.494573);
  EXPECT_REL(sun.zE, 189.8117);
  EXPECT_REL(sun.zEpsilon, 0.887846);
  EXPECT_REL(sun.kV, 1.107639);
  EXPECT_REL(sun.sigmaH, 782.134);
  EXPECT_REL(sun.sH, 767 / 782.134);
  const MeshRating& ring = r.satelliteRing;
  EXPECT_REL(ring.epsilonAlpha, 1.938215);
  EXPECT_REL(ring.zEpsilon, 0.829013);
  EXPECT_REL(ring.kV, 1.223473);
  EXPECT_REL(ring.sigmaH, 343.256);

  EXPECT_REL(Root(r, Gear::kSun).yF, 2.799990);
  EXPECT_REL(Root(r, Gear::kSun).yS, 1.552515);
  EXPECT_REL(Root(r, Gear::kSun).yEpsilon, 0.708663);
  EXPECT_REL(Root(r, Gear::kSun).sigmaF, 142.174);
  EXPECT_REL(Root(r, Gear::kSun).sF, 2 * 314 / 142.174);
  EXPECT_REL(Root(r, Gear::kSatellite).yF, 2.404637);
  EXPECT_REL(Root(r, Gear::kSatellite).yS, 1.668825);
  EXPECT_REL(Root(r, Gear::kSatellite).sigmaF, 131.246);
  EXPECT_REL(Root(r, Gear::kSatellite).sF, 2 * 314 * 0.7 / 131.246);
  EXPECT_REL(Root(r, Gear::kRing).yF, 2.063205);
  EXPECT_REL(Root(r, Gear::kRing).yS, 1.965934);
  EXPECT_REL(Root(r, Gear::kRing).yEpsilon, 0.636954);
  EXPECT_REL(Root(r, Gear::kRing).sigmaF, 131.705);
  // SH 0.98 against 1.0; the SF are 4.4 and more against 1.4.
  EXPECT_EQ(r.weakest, Figure::kContactSunSatellite);
}

TEST(SetRating, HelicalSet) {
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(15)), LoadCase(30));
  const MeshRating& sun = r.sunSatellite;
  EXPECT_REL(sun.ft, 1609.876);
  EXPECT_REL(sun.v, 2.168277);
  EXPECT_REL(sun.epsilonBeta, 1.235770);
  EXPECT_REL(sun.epsilonAlpha, 1.560933);
  EXPECT_REL(sun.zH, 2.424735);
  EXPECT_REL(sun.zEpsilon, 0.800402);
  EXPECT_REL(sun.kV, 1.096076);
  EXPECT_REL(sun.sigmaH, 547.100);
  const MeshRating& ring = r.satelliteRing;
  EXPECT_REL(ring.epsilonAlpha, 1.823092);
  EXPECT_REL(ring.zEpsilon, 0.740620);
  EXPECT_REL(ring.kV, 1.199467);
  EXPECT_REL(ring.sigmaH, 236.834);
  EXPECT_REL(Root(r, Gear::kSun).yF, 2.722612);
  EXPECT_REL(Root(r, Gear::kSun).yS, 1.569821);
  EXPECT_REL(Root(r, Gear::kSun).yEpsilon, 0.702061);
  EXPECT_REL(Root(r, Gear::kSun).sigmaF, 77.2149);
  EXPECT_REL(Root(r, Gear::kSatellite).yF, 2.371699);
  EXPECT_REL(Root(r, Gear::kSatellite).yS, 1.683442);
  EXPECT_REL(Root(r, Gear::kSatellite).sigmaF, 72.1311);
  EXPECT_REL(Root(r, Gear::kRing).sigmaF, 72.7656);
}

TEST(SetRating, InternalMeshTakesTheDifferenceOfCurvatures) {
  // σH² of the internal mesh over that of an external mesh of the same pinion, wheel and
  // factors is (u − 1)/(u + 1) = 1.5/3.5 at u = 2.5; the factors here differ only by Zε and KV.
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(0)), LoadCase(20));
  const MeshRating& m = r.satelliteRing;
  const double external = m.zH * m.zE * m.zEpsilon * m.zBeta *
                          std::sqrt(m.ft / (80.0 * 20) * 3.5 / 2.5) * std::sqrt(m.kV);
  EXPECT_REL(m.u, 2.5);
  EXPECT_REL(m.sigmaH / external, std::sqrt(1.5 / 3.5));
}

class RequiredWidth : public testing::TestWithParam<double> {};

TEST_P(RequiredWidth, GivesTheWeakestSafetyItsRequiredValue) {
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(GetParam()));
  for (const double t1 : {20.0, 100.0, 600.0}) {
    RatingInputs in = LoadCase(20);
    in.t1 = t1;
    const SetRating r = RateSet(g, in);
    in.faceWidth = r.requiredFaceWidth;
    const SetRating at = RateStresses(g, in);
    EXPECT_NEAR(at.margins[static_cast<std::size_t>(at.weakest)], 1.0, 1e-3) << t1;
  }
}

TEST_P(RequiredWidth, LargestTorqueGivesTheWeakestSafetyItsRequiredValue) {
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(GetParam()));
  RatingInputs in = LoadCase(20);
  const SetRating r = RateSet(g, in);
  in.t1 = r.largestT1;
  const SetRating at = RateStresses(g, in);
  EXPECT_NEAR(at.margins[static_cast<std::size_t>(at.weakest)], 1.0, 1e-3);
  // At 100 Nm the spur set is 2 % short in contact: it carries a little less.
  if (GetParam() == 0) {
    EXPECT_LT(r.largestT1, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(SpurAndHelical, RequiredWidth, testing::Values(0.0, 15.0));

TEST(SetRating, NoTorqueNeedsNoWidth) {
  RatingInputs in = LoadCase(20);
  in.t1 = 0;
  const SetRating r = RateSet(checks::DeriveGeometry(UnshiftedSet(0)), in);
  EXPECT_TRUE(std::isinf(r.sunSatellite.sH));
  EXPECT_TRUE(std::isnan(r.requiredFaceWidth));
  EXPECT_GT(r.largestT1, 0);
}

TEST(SetRating, RingMeshWeakestWhenTheRingIsSoft) {
  // A soft ring: its σFlim low enough that its root fails first.
  RatingInputs in = LoadCase(20);
  in.steels[2].sigmaFlim = 50;
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(0)), in);
  EXPECT_EQ(r.weakest, Figure::kRootRing);
}

}  // namespace
}  // namespace planetary::strength::test
