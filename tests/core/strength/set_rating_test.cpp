// The rating of whole planetary sets: both meshes and the three roots of a spur and a helical
// set, the required face width and the largest sun torque.
//
// The expected figures were worked by hand (in a separate 16-digit calculation written from the
// textbook relations and ISO 6336-3:2019 method B, not from this code) for the sets of
// rating_sets.h: 20/40/100 teeth, mn = 2, no shift, 100 Nm on the sun, 1000 rev/min against the
// carrier, K = 3, grade 7, all steels through-hardened (σHlim 767, σFlim 314), KA = Kγ = KHβ = 1.
// The contact ratios come from the tip pressure angles, εα = [z·(tan αa − tan αwt) ± z'·(tan αa' −
// tan αwt)] / 2π, the roots loaded at the outer point of single contact of their mesh's virtual
// gear, the other factors from the formulas in the headers' comments:
//
// Spur, b = 20 mm: d1 = 40, Ft = 2000·100/(3·40) = 1666.667 N, v = π·40·1000/60000 = 2.094395.
//   Sun–satellite: εα = 1.635186, ZH = 2.494573, Zε = 0.887846, KV = 1.107639,
//   σH = 782.134. Satellite–ring: εα = 1.938215, Zε = 0.829013, KV = 1.223473, σH = 343.256.
//   Sun: den = 20.304799 mn, YF = 1.593351, YS = 1.815975, fε = 1, σF = 133.539. Satellite
//   (stressed more in the sun mesh, 112.345 in the ring mesh): YF = 1.384065, YS = 1.975169,
//   σF = 126.168. Ring (den = 99.713925 mn), cut by a pinion cutter of the satellite's 40 teeth,
//   x0 = 0, addendum 1.25, tip radius 0.38, its fillet traced point by point: YF = 0.828885,
//   YS = 2.734757, σF = 115.557.
// Helical, β = 15°, b = 30 mm: d1 = 41.411, Ft = 1609.876 N, v = 2.168277, εβ = 1.235770.
//   Sun–satellite: εα = 1.560933, ZH = 2.424735, Zε = 0.800402, KV = 1.096076, σH = 547.100
//   at the pitch point (each flank's √fZCa = √1.2 on it).
//   Satellite–ring: εα = 1.823092, Zε = 0.740620, KV = 1.199467, σH = 236.834.
//   Yβ = (1 − 15/120)/cos³ 15° = 0.970905. Sun: fε = εαn^−½ = 0.776368, YF = 1.174738,
//   YS = 1.854578, σF = 62.2078. Satellite (sun mesh): YF = 1.037685, YS = 2.011155,
//   σF = 59.5895. Ring (zn = 110.0364, the cutter's 44.0146): fε = 0.718382, YF = 0.594999,
//   σF = 51.0571.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "core/checks/gear_set.h"
#include "core/strength/contact_factors.h"
#include "core/strength/life_factors.h"
#include "core/strength/set_rating.h"
#include "rating_sets.h"

namespace planetary::strength::test {
namespace {

constexpr double kRel = 1e-5;  // the hand figures carry six to seven digits

#define EXPECT_REL(actual, expected) EXPECT_NEAR((actual), (expected), std::abs(expected) * kRel)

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
  EXPECT_REL(sun.wheel.sigmaH, 782.134);  // the satellite's flank, ZD = 1
  // ZL·ZV·ZR of σHlim 767 (CZL 0.83, CZR 0.15) with VG 220, v = 2.094395 and Rz 3 µm at
  // ρred = 4.560269 mm: 1.037773·0.924816·0.961501 = 0.922799.
  EXPECT_REL(sun.wheel.zL, 1.037773);
  EXPECT_REL(sun.wheel.zV, 0.924816);
  EXPECT_REL(sun.wheel.zR, 0.961501);
  EXPECT_DOUBLE_EQ(sun.wheel.zW, 1.0);
  EXPECT_REL(sun.wheel.sH, 767 * 0.922799 / 782.134);
  const MeshRating& ring = r.satelliteRing;
  EXPECT_REL(ring.epsilonAlpha, 1.938215);
  EXPECT_REL(ring.zEpsilon, 0.829013);
  EXPECT_REL(ring.kV, 1.223473);
  EXPECT_REL(ring.wheel.sigmaH, 343.256);

  EXPECT_REL(Root(r, Gear::kSun).yF, 1.593351);
  EXPECT_REL(Root(r, Gear::kSun).yS, 1.815975);
  EXPECT_REL(Root(r, Gear::kSun).fEpsilon, 1.0);
  EXPECT_REL(Root(r, Gear::kSun).sigmaF, 133.539);
  // YRrelT of Rz 10 µm: 1.674 − 0.529·11^0.1 = 1.001651; YX = 1 at mn = 2.
  EXPECT_REL(Root(r, Gear::kSun).yR, 1.001651);
  EXPECT_DOUBLE_EQ(Root(r, Gear::kSun).yX, 1.0);
  const double sunYDelta = Root(r, Gear::kSun).yDelta;
  EXPECT_REL(Root(r, Gear::kSun).sF, 2 * 314 * sunYDelta * 1.001651 / 133.539);
  EXPECT_REL(Root(r, Gear::kSatellite).yF, 1.384065);
  EXPECT_REL(Root(r, Gear::kSatellite).yS, 1.975169);
  EXPECT_REL(Root(r, Gear::kSatellite).sigmaF, 126.168);
  EXPECT_REL(Root(r, Gear::kSatellite).sF,
             2 * 314 * 0.7 * Root(r, Gear::kSatellite).yDelta * 1.001651 / 126.168);
  EXPECT_REL(RateRoot(checks::DeriveGeometry(UnshiftedSet(0)), LoadCase(20), ring, Gear::kSatellite)
                 .sigmaF,
             112.345);
  EXPECT_REL(Root(r, Gear::kRing).yF, 0.828885);
  EXPECT_REL(Root(r, Gear::kRing).yS, 2.734757);
  EXPECT_REL(Root(r, Gear::kRing).sigmaF, 115.557);
  // SH of the sun's flank 0.92 (with ZB) against 1.0; the SF are 3.3 and more against 1.4.
  EXPECT_EQ(r.weakest, Figure::kContactSun);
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
  // εβ ≥ 1: ZB = ZD = √fZCa, √1.2 for flanks without profile modifications.
  EXPECT_REL(sun.pinion.sigmaH, 547.100 * std::sqrt(1.2));
  EXPECT_REL(sun.wheel.sigmaH, 547.100 * std::sqrt(1.2));
  const MeshRating& ring = r.satelliteRing;
  EXPECT_REL(ring.epsilonAlpha, 1.823092);
  EXPECT_REL(ring.zEpsilon, 0.740620);
  EXPECT_REL(ring.kV, 1.199467);
  EXPECT_REL(ring.pinion.sigmaH, 236.834 * std::sqrt(1.2));
  EXPECT_REL(ring.wheel.sigmaH, 236.834 * std::sqrt(1.2));
  EXPECT_REL(Root(r, Gear::kSun).yBeta, 0.970905);
  EXPECT_REL(Root(r, Gear::kSun).fEpsilon, 0.776368);
  EXPECT_REL(Root(r, Gear::kSun).yF, 1.174738);
  EXPECT_REL(Root(r, Gear::kSun).yS, 1.854578);
  EXPECT_REL(Root(r, Gear::kSun).sigmaF, 62.2078);
  EXPECT_REL(Root(r, Gear::kSatellite).yF, 1.037685);
  EXPECT_REL(Root(r, Gear::kSatellite).yS, 2.011155);
  EXPECT_REL(Root(r, Gear::kSatellite).sigmaF, 59.5895);
  EXPECT_REL(Root(r, Gear::kRing).fEpsilon, 0.718382);
  EXPECT_REL(Root(r, Gear::kRing).yF, 0.594999);
  EXPECT_REL(Root(r, Gear::kRing).sigmaF, 51.0571);
}

TEST(SetRating, InternalMeshTakesTheDifferenceOfCurvatures) {
  // σH² of the internal mesh over that of an external mesh of the same pinion, wheel and
  // factors is (u − 1)/(u + 1) = 1.5/3.5 at u = 2.5; the factors here differ only by Zε and KV.
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(0)), LoadCase(20));
  const MeshRating& m = r.satelliteRing;
  const double external = m.zH * m.zE * m.zEpsilon * m.zBeta *
                          std::sqrt(m.ft / (80.0 * 20) * 3.5 / 2.5) * std::sqrt(m.kV);
  EXPECT_REL(m.u, 2.5);
  EXPECT_REL(m.wheel.sigmaH / external, std::sqrt(1.5 / 3.5));
}

TEST(SetRating, EachFlankTakesItsSinglePairFactor) {
  // ISO 6336-2 single pair tooth contact factors of the spur set at its printed tips, worked
  // separately: M1 = tan αwt / √{[√(da1²/db1² − 1) − 2π/z1]·[√(da2²/db2² − 1) − (εα − 1)·2π/z2]},
  // M2 the same with pinion and wheel exchanged; for the internal mesh the ring's term is
  // √(da2²/db2² − 1) + (εα − 1)·2π/z2 and ZD = 1. Sun–satellite: M1 = 1.062339 (ZB of the sun),
  // M2 = 0.973966 (ZD = 1 for the satellite); satellite–ring: M1 = 1.045424 (ZB of the satellite).
  const SetRating r = RateStresses(checks::DeriveGeometry(UnshiftedSet(0)), LoadCase(20));
  const MeshRating& sun = r.sunSatellite;
  EXPECT_EQ(sun.pinionGear, Gear::kSun);
  EXPECT_REL(sun.pinion.zBD, 1.062339);
  EXPECT_DOUBLE_EQ(sun.wheel.zBD, 1.0);
  EXPECT_REL(sun.pinion.sigmaH, 782.134 * 1.062339);
  EXPECT_REL(sun.wheel.sigmaH, 782.134);
  EXPECT_REL(sun.pinion.sH, 767 * 0.922799 / (782.134 * 1.062339));
  const MeshRating& ring = r.satelliteRing;
  EXPECT_EQ(ring.pinionGear, Gear::kSatellite);
  EXPECT_REL(ring.pinion.zBD, 1.045424);
  EXPECT_DOUBLE_EQ(ring.wheel.zBD, 1.0);
  EXPECT_REL(ring.pinion.sigmaH, 343.256 * 1.045424);
  EXPECT_REL(ring.wheel.sigmaH, 343.256);
  // The sun's flank is the weakest: 767/830.9 = 0.92.
  EXPECT_EQ(r.weakest, Figure::kContactSun);
  // From εβ = 1 on every flank's factor is √fZCa: √1.2 without profile modifications, the ring's
  // too; 1 with fZCa = 1.0.
  const SetRating h = RateStresses(checks::DeriveGeometry(UnshiftedSet(15)), LoadCase(30));
  EXPECT_REL(h.sunSatellite.pinion.zBD, std::sqrt(1.2));
  EXPECT_REL(h.sunSatellite.wheel.zBD, std::sqrt(1.2));
  EXPECT_REL(h.satelliteRing.pinion.zBD, std::sqrt(1.2));
  EXPECT_REL(h.satelliteRing.wheel.zBD, std::sqrt(1.2));
  RatingInputs modified = LoadCase(30);
  modified.flankCorrection = 1.0;
  const SetRating m = RateStresses(checks::DeriveGeometry(UnshiftedSet(15)), modified);
  EXPECT_DOUBLE_EQ(m.sunSatellite.pinion.zBD, 1.0);
  EXPECT_DOUBLE_EQ(m.satelliteRing.wheel.zBD, 1.0);
  // Between, linearly in εβ: at b = 20 (εβ = 0.823847) the sun's ZB from max(M1, 1) towards √1.2.
  const SetRating partly = RateStresses(checks::DeriveGeometry(UnshiftedSet(15)), LoadCase(20));
  EXPECT_GT(partly.sunSatellite.pinion.zBD, 1.0);
  EXPECT_LT(partly.sunSatellite.pinion.zBD, std::sqrt(1.2));
}

TEST(SetRating, PinionOfTheSunMeshIsTheGearWithFewerTeeth) {
  // 40/20/80, mn = 2, no shift, the load case of the other sets (100 Nm, 1000 rev/min, K = 3,
  // b = 20): the 20-tooth satellite is the pinion of both meshes, u = 2 and 4. Worked
  // separately: Ft = 2000·100/(3·80) = 833.333 N, v = π·80·1000/60000 = 4.188790 m/s; sun mesh
  // εα = 1.635186, σH0 = ZH·ZE·Zε·√(Ft/(40·20)·3/2) = 525.4932, KV (z1 = 20, u = 2, the line
  // load taken at 100 N/mm) = 1.215278, ZB of the satellite 1.062339: σH = 615.4147 on the
  // satellite's flank, 579.3018 on the sun's (ZD = 1). Ring mesh: εα = 1.889681, σH0 = 351.0166,
  // KV = 1.233502, ZB = 1.139551: 444.2539 on the satellite, 389.8500 on the ring.
  checks::GearSet s = UnshiftedSet(0);
  s.z1 = 40, s.zS = 20, s.z2 = 80;
  s.aw = 60;
  const SetRating r = RateStresses(checks::DeriveGeometry(s), LoadCase(20));
  const MeshRating& sun = r.sunSatellite;
  EXPECT_EQ(sun.pinionGear, Gear::kSatellite);
  EXPECT_EQ(sun.wheelGear, Gear::kSun);
  EXPECT_REL(sun.u, 2.0);
  EXPECT_REL(sun.sigmaH0, 525.4932);
  EXPECT_REL(sun.kV, 1.215278);
  EXPECT_REL(sun.pinion.sigmaH, 615.4147);
  EXPECT_REL(sun.wheel.sigmaH, 579.3018);
  const MeshRating& ring = r.satelliteRing;
  EXPECT_REL(ring.u, 4.0);
  EXPECT_REL(ring.sigmaH0, 351.0166);
  EXPECT_REL(ring.kV, 1.233502);
  EXPECT_REL(ring.pinion.sigmaH, 444.2539);
  EXPECT_REL(ring.wheel.sigmaH, 389.8500);
}

// Longer teeth raise the contact ratio of both meshes across εαn = 2, where the load on a root
// moves from the outer point of single to the outer point of double tooth contact and its share
// drops from 1 to that of two pairs (fε). The first brings the load nearer the tip, the second
// takes a part of it: together a root stress must not fall by more than a smooth step between
// neighbouring addenda, and never by the 30 % of fε alone.
class ContactRatioSweep : public testing::TestWithParam<std::pair<double, double>> {};

TEST_P(ContactRatioSweep, RootStressNeverDropsAcrossTwoPairs) {
  const auto [betaDeg, faceWidth] = GetParam();
  bool externalCrossed = false, internalCrossed = false;
  std::optional<SetRating> last;
  double lastExternal = 0, lastInternal = 0;
  for (double haS = 0.9; haS <= 1.5; haS += 0.005) {
    checks::GearSet s = UnshiftedSet(betaDeg);
    s.haS = haS;
    const checks::SetGeometry g = checks::DeriveGeometry(s);
    const SetRating r = RateStresses(g, LoadCase(faceWidth));
    const double betaB = std::atan(std::tan(g.set.beta) * std::cos(g.alphaT));
    const double external = VirtualContactRatio(r.sunSatellite.epsilonAlpha, betaB);
    const double internal = VirtualContactRatio(r.satelliteRing.epsilonAlpha, betaB);
    if (last) {
      externalCrossed |= lastExternal < 2 && external >= 2;
      internalCrossed |= lastInternal < 2 && internal >= 2;
      for (const Gear gear : {Gear::kSun, Gear::kSatellite, Gear::kRing}) {
        EXPECT_GT(Root(r, gear).sigmaF, 0.98 * Root(*last, gear).sigmaF)
            << "gear " << IndexOf(gear) << " at h*aS " << haS << ", εαn " << external << " / "
            << internal;
      }
    }
    last = r;
    lastExternal = external;
    lastInternal = internal;
  }
  EXPECT_TRUE(externalCrossed);
  EXPECT_TRUE(internalCrossed);
}

// Spur, and helical at 15° with εβ = 0.82 (the blended fε) and εβ = 1.24 (fε = εαn^−½).
INSTANTIATE_TEST_SUITE_P(SpurAndHelical, ContactRatioSweep,
                         testing::Values(std::pair{0.0, 20.0}, std::pair{15.0, 20.0},
                                         std::pair{15.0, 30.0}));

TEST(SetRating, ToolsShapeTheRoots) {
  // A sharper cutter leaves the ring a sharper fillet: its YF·YS rises by about a fifth from
  // ρa0 = 0.38 to 0.20 mn; a rack's root radius does the same to the satellite.
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(0));
  RatingInputs in = LoadCase(20);
  const SetRating plain = RateStresses(g, in);
  in.ringCutter.rhoA0 = 0.2;
  in.racks[1].rhoFP = 0.2;
  const SetRating sharp = RateStresses(g, in);
  const auto formFactors = [](const RootRating& r) { return r.yF * r.yS; };
  const double ring = formFactors(Root(sharp, Gear::kRing)) / formFactors(Root(plain, Gear::kRing));
  EXPECT_GT(ring, 1.15);
  EXPECT_LT(ring, 1.35);
  EXPECT_GT(Root(sharp, Gear::kSatellite).sigmaF, 1.05 * Root(plain, Gear::kSatellite).sigmaF);
  EXPECT_DOUBLE_EQ(Root(sharp, Gear::kSun).sigmaF, Root(plain, Gear::kSun).sigmaF);
}

TEST(SetRating, LoadCyclesOfEachGear) {
  // 1000 h at 1000 rev/min against the carrier, K = 3, 20/40/100: the sun meets three
  // satellites a turn, 3·1000·60·1000 = 1.8·10^8; a satellite turns at 1000·20/40 = 500 rev/min,
  // 3·10^7; the ring at 1000·20/100 = 200 rev/min past three satellites, 3.6·10^7.
  const auto cycles = LoadCycles(UnshiftedSet(0), 1000, 3, 1000);
  EXPECT_DOUBLE_EQ(cycles[IndexOf(Gear::kSun)], 1.8e8);
  EXPECT_DOUBLE_EQ(cycles[IndexOf(Gear::kSatellite)], 3e7);
  EXPECT_DOUBLE_EQ(cycles[IndexOf(Gear::kRing)], 3.6e7);
  EXPECT_TRUE(std::isinf(LoadCycles(UnshiftedSet(0), 1000, 3, 0)[0]));
}

TEST(SetRating, RequiredLifeSetsTheLifeFactors) {
  // The spur set in through-hardened steel for 1000 h: the sun's flank at 1.8·10^8 cycles
  // beyond its knee, the satellite's and the ring's below it; each safety takes its factor.
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(0));
  RatingInputs in = LoadCase(20);
  const SetRating endless = RateStresses(g, in);
  in.lifeHours = 1000;
  const SetRating r = RateStresses(g, in);
  const auto kind = SteelKind::kThroughHardened;
  const MeshRating& sun = r.sunSatellite;
  EXPECT_DOUBLE_EQ(sun.pinion.zNT, ContactLifeFactor(kind, 1.8e8));
  EXPECT_LT(sun.pinion.zNT, 1);
  EXPECT_DOUBLE_EQ(sun.wheel.zNT, ContactLifeFactor(kind, 3e7));
  EXPECT_GT(sun.wheel.zNT, 1);
  EXPECT_DOUBLE_EQ(r.satelliteRing.wheel.zNT, ContactLifeFactor(kind, 3.6e7));
  EXPECT_REL(sun.pinion.sH, endless.sunSatellite.pinion.sH * sun.pinion.zNT);
  EXPECT_DOUBLE_EQ(sun.pinion.sigmaH, endless.sunSatellite.pinion.sigmaH);
  EXPECT_DOUBLE_EQ(Root(r, Gear::kRing).yNT, RootLifeFactor(kind, 3.6e7));
  EXPECT_REL(Root(r, Gear::kRing).sF, Root(endless, Gear::kRing).sF * Root(r, Gear::kRing).yNT);
  // A short life: the static values.
  in.lifeHours = 1;
  EXPECT_DOUBLE_EQ(RateStresses(g, in).satelliteRing.wheel.zNT, 1.6);
}

TEST(SetRating, StaticCheckAtThePeakTorque) {
  // Twice T1 with KA = 1 (here KA = 1.25 in the rating): the nominal stresses by √2 and 2, KV at
  // the peak's line load, the static life factors ZNT = 1.6 and YNT = 2.5 of through-hardened
  // steel.
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(0));
  RatingInputs in = LoadCase(20);
  in.kA = 1.25;
  const SetRating r = RateStresses(g, in);
  const MeshRating& peak = r.peak.sunSatellite;
  EXPECT_REL(peak.sigmaH0, std::sqrt(2.0) * r.sunSatellite.sigmaH0);
  RatingInputs twice = LoadCase(20);
  twice.t1 = 200;
  const SetRating at = RateStresses(g, twice);
  EXPECT_REL(peak.pinion.sigmaH, at.sunSatellite.pinion.sigmaH);
  EXPECT_REL(peak.pinion.sH, 767 * 1.6 / peak.pinion.sigmaH);
  EXPECT_REL(r.peak.roots[IndexOf(Gear::kRing)].sigmaF, Root(at, Gear::kRing).sigmaF);
  EXPECT_REL(r.peak.roots[IndexOf(Gear::kRing)].sF, 2 * 314 * 2.5 / Root(at, Gear::kRing).sigmaF);
  // The satellite's reversed bending takes YM at the peak too.
  EXPECT_REL(r.peak.roots[IndexOf(Gear::kSatellite)].sF,
             2 * 314 * 0.7 * 2.5 / Root(at, Gear::kSatellite).sigmaF);
  EXPECT_REL(r.margins[static_cast<std::size_t>(Figure::kPeakContactSun)], peak.pinion.sH / 1.0);
  // A soft ring under a high peak: its static root is the weakest figure.
  in.peakFactor = 20;
  in.steels[2].sigmaFlim = 60;
  EXPECT_EQ(RateStresses(g, in).weakest, Figure::kPeakRootRing);
}

TEST(SetRating, TransverseLoadRimAndEnteredKV) {
  // The spur set's sun mesh by method B of ISO 6336-1, worked separately: fpt of grade 7 at the
  // satellite's d = 80 mm, (0.08 + 0.8 + 5)·2 = 11.76 → 12 µm, ffα (1.1 + 5)·2 = 12.2 → 12 µm;
  // yα = 160/767·12 = 2.503259 µm; q' = 0.04723 + 0.15551/20 + 0.25791/40 = 0.0614533, c' =
  // 0.8·0.975/q'·(83.333/100)^0.25 = 12.127030, cγα = c'·(0.75·1.635186 + 0.25) = 17.904219;
  // FtH/b = 1666.667·1.107639/20 = 92.303 N/mm; q = 17.904219·9.496741/92.303 = 1.842099; KHα =
  // 1.635186/2·(0.9 + 0.4·q) = 1.338269, held at εγ/(εα·Zε²) = 1/0.788271 = 1.268601; KFα =
  // 1.338269 within 1.635186/1.158797 = 1.411107.
  const checks::SetGeometry g = checks::DeriveGeometry(UnshiftedSet(0));
  RatingInputs in = LoadCase(20);
  in.kHAlpha = 0;
  const SetRating r = RateStresses(g, in);
  EXPECT_REL(r.sunSatellite.kHAlpha, 1.268601);
  EXPECT_REL(r.sunSatellite.cGammaAlpha, 17.904219);
  EXPECT_REL(r.sunSatellite.kFAlpha, 1.338269);
  EXPECT_REL(r.sunSatellite.wheel.sigmaH, 782.134 * std::sqrt(1.268601));
  EXPECT_REL(Root(r, Gear::kSun).sigmaF, 133.539 * 1.338269);
  EXPECT_LT(r.sunSatellite.resonance, 0.85);
  // A rim of 2.5 mn under the ring's roots: YB = 1.15·ln(8.324/2.5) = 1.383280.
  in.ringRim = 5;
  in.kV = 1.5;
  const SetRating thin = RateStresses(g, in);
  EXPECT_REL(Root(thin, Gear::kRing).yB, 1.383280);
  EXPECT_DOUBLE_EQ(thin.sunSatellite.kV, 1.5);
  EXPECT_DOUBLE_EQ(thin.satelliteRing.kV, 1.5);
  EXPECT_DOUBLE_EQ(thin.peak.satelliteRing.kV, 1.5);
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
  EXPECT_TRUE(std::isinf(r.sunSatellite.pinion.sH));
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

// One figure's margin alone, by which a ranking rates listed rows first: the rating's own figure
// of the required life at any face width, life and load (a flank with its mate, the satellite's
// root in whichever mesh stresses it more), and so never below the weakest margin.
TEST(FigureMargin, IsTheRatingsOwnFigureAtAnyWidth) {
  checks::GearSet smallSatellite = UnshiftedSet(0);
  smallSatellite.z1 = 40, smallSatellite.zS = 17, smallSatellite.z2 = 74;
  smallSatellite.aw = (40 + 17) * smallSatellite.mn / 2.0;
  bool bySun = false, byRing = false;
  for (const checks::GearSet& set : {UnshiftedSet(0), UnshiftedSet(15), smallSatellite}) {
    const checks::SetGeometry g = checks::DeriveGeometry(set);
    for (const double lifeHours : {0.0, 2000.0}) {
      for (const double t1 : {2.0, 100.0, 3000.0}) {
        RatingInputs in = LoadCase(20);
        in.kHAlpha = 0;  // method B, which takes the face width and the load
        in.lifeHours = lifeHours;
        in.t1 = t1;
        const RootSections sections = SectionsOf(g, in);
        for (int f = 0; f < kFigureCount / 2; ++f) {
          const auto figure = static_cast<Figure>(f);
          const RootSection& section = figure == Figure::kRootSun    ? sections.sun
                                       : figure == Figure::kRootRing ? sections.ring
                                                                     : sections.satellite;
          const FigureMargin alone(g, in, figure, section);
          for (const double b : {2.0, 9.0, 20.0, 70.0, 400.0}) {
            RatingInputs at = in;
            at.faceWidth = b;
            const SetRating r = RateStresses(g, at);
            const double margin = alone.At(b);
            // A flank comes with its mate: kContactSun with kContactSatelliteBySun, and so on.
            const std::size_t mate = f < 4 ? static_cast<std::size_t>(f ^ 1) : f;
            EXPECT_DOUBLE_EQ(margin,
                             std::min(r.margins[static_cast<std::size_t>(f)], r.margins[mate]))
                << f << " " << set.z1 << " " << lifeHours << " " << t1 << " " << b;
            EXPECT_GE(margin, r.margins[static_cast<std::size_t>(r.weakest)]);
            const double inSunMesh = RateRoot(g, at, r.sunSatellite, Gear::kSatellite).sigmaF;
            (Root(r, Gear::kSatellite).sigmaF == inSunMesh ? bySun : byRing) = true;
          }
        }
      }
    }
  }
  // Both meshes took their turn at the satellite's root.
  EXPECT_TRUE(bySun);
  EXPECT_TRUE(byRing);
}

}  // namespace
}  // namespace planetary::strength::test
