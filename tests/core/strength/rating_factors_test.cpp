// The single factors of the rating against figures the standards and the textbooks print, and
// against the tables they come from.
//
// Published figures checked here (from memory of the charts, which print them to 3 digits):
// - ZE = 189.8 √(N/mm²) for a steel/steel pair, E = 206 000 N/mm², ν = 0.3 (ISO 6336-2, the
//   elasticity factor's table);
// - ZH = 2.495 for a spur pair of zero shift sum at 20° (ISO 6336-2, the zone factor's chart;
//   DIN 3990-2 the same);
// - YFa = 2.80 and YSa = 1.55 for z = 20, x = 0 on the 20° rack of dedendum 1.25 and root radius
//   0.38 (DIN 3990-3, the charts of the form factor and the stress correction factor for the load
//   at the tip, which the root form gives when loaded at the tip circle).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/strength/contact_factors.h"
#include "core/strength/dynamic_factor.h"
#include "core/strength/gear_steels.h"
#include "core/strength/life_factors.h"
#include "core/strength/load_sharing.h"
#include "core/strength/root_form.h"
#include "rating_sets.h"

namespace planetary::strength::test {
namespace {

TEST(PublishedFactors, SteelPairElasticityFactor) {
  EXPECT_NEAR(ElasticityFactor(206000, 0.3, 206000, 0.3), 189.8, 0.05);
}

TEST(PublishedFactors, SpurZoneFactorAtZeroShift) {
  const double a = 20 * kDegree;
  EXPECT_NEAR(ZoneFactor(0, a, a), 2.495, 0.0015);
}

TEST(PublishedFactors, FormAndStressCorrectionOfTwentyTeeth) {
  // Spur gear of 20 teeth, tip at 1.0 mn above the reference circle: dan = 22.
  const RootForm f = ExternalRootForm(Iso53ProfileA(), 20, 0, 22);
  EXPECT_NEAR(f.yF, 2.80, 0.005);
  EXPECT_NEAR(f.yS, 1.55, 0.005);
}

TEST(RootForm, InternalToothCutByAPinionCutter) {
  // Worked separately by tracing the centre of the cutter's tip rounding point by point as the
  // cutter rolls inside the ring (a cutter of x0 = 0 and addendum 1.25), offsetting it by the tip
  // radius, finding the 60° tangent and the curvature there by finite differences; the first row
  // is the ring of ISO/TR 6336-30:2022 Example 6.
  const struct {
    double z, z0, rhoA0, x, den;
    double yF, yS, sFn, hFe, rhoF;
  } cases[] = {
      {99, 20, 0.001, -0.0182, 98.195233, 1.14286, 3.42105, 2.72861, 1.41288, 0.17403},
      {100, 40, 0.38, 0, 99.252279, 1.04959, 2.46707, 2.74993, 1.31894, 0.41578},
      {60, 20, 0.38, 0.2, 58.748608, 1.07230, 2.31199, 2.78715, 1.36835, 0.47916},
      {40, 17, 0.38, 0.3, 37.856597, 1.43859, 2.02680, 2.78604, 1.76860, 0.52346},
      // A deep space whose fillets meet: the path's second 60° turn is the one the tooth keeps.
      {116, 52, 0.38, -1.2, 117.689372, 0.84129, 2.81207, 2.80808, 1.12714, 0.38000},
  };
  for (const auto& c : cases) {
    const RootForm f = InternalRootForm({c.z0, 0, 1.25, c.rhoA0}, 20 * kDegree, c.z, c.x, c.den);
    EXPECT_NEAR(f.sFn, c.sFn, 1e-4) << c.z;
    EXPECT_NEAR(f.hFe, c.hFe, 1e-4) << c.z;
    EXPECT_NEAR(f.rhoF, c.rhoF, 1e-4) << c.z;
    EXPECT_NEAR(f.yF, c.yF, 1e-4) << c.z;
    EXPECT_NEAR(f.yS, c.yS, 1e-4) << c.z;
  }
}

TEST(RootForm, InternalToothChangesSmoothlyWithTheShift) {
  // Taking the wrong turn of the cutter's path would make YF and YS jump by a third as the
  // shift moves the fillets of a space together; the true fillet moves little per step.
  for (const double z0 : {17.0, 30.0, 52.0}) {
    double lastYF = 0, lastYS = 0;
    for (double x = -1.2; x <= 0.6001; x += 0.05) {
      const double den = 116 - 2 * (1 + x) + 2.2;  // a load point a little outside the tip
      const RootForm f = InternalRootForm({z0, 0, 1.25, 0.38}, 20 * kDegree, 116, x, den);
      ASSERT_TRUE(std::isfinite(f.yF) && std::isfinite(f.yS)) << z0 << " " << x;
      if (lastYF > 0) {
        EXPECT_NEAR(f.yF, lastYF, 0.05) << z0 << " " << x;
        EXPECT_NEAR(f.yS, lastYS, 0.1) << z0 << " " << x;
      }
      lastYF = f.yF;
      lastYS = f.yS;
    }
  }
}

TEST(RootForm, PositiveShiftThickensTheRootOfAnExternalGear) {
  const RootForm plain = ExternalRootForm(Iso53ProfileA(), 20, 0, 22);
  const RootForm shifted = ExternalRootForm(Iso53ProfileA(), 20, 0.5, 23);
  EXPECT_GT(shifted.sFn, plain.sFn);
  EXPECT_LT(shifted.yF, plain.yF);
}

TEST(ContactRatioFactors, SpurHelicalAndFullOverlap) {
  // √((4 − 1.6)/3) = 0.894427; εβ = 0.5: √(0.8·0.5 + 0.5/1.6) = 0.844097; εβ ≥ 1: √(1/1.6).
  EXPECT_NEAR(ContactRatioFactor(1.6, 0), 0.894427, 1e-6);
  EXPECT_NEAR(ContactRatioFactor(1.6, 0.5), 0.844097, 1e-6);
  EXPECT_NEAR(ContactRatioFactor(1.6, 1.0), 0.790569, 1e-6);
  EXPECT_NEAR(ContactRatioFactor(1.6, 2.5), 0.790569, 1e-6);
}

TEST(RootFactors, HelixFactorTakesOverlapAndAngleAtTheirCaps) {
  // Yβ = (1 − εβ·β/120°)/cos³ β: at 12° and εβ 0.5, 0.95/0.935865 = 1.015104; εβ above 1 counts
  // as 1; β above 30° as 30°: 0.75/cos³ 30° = 1.154701.
  EXPECT_NEAR(RootHelixFactor(0.5, 12 * kDegree), 1.015104, 1e-6);
  EXPECT_NEAR(RootHelixFactor(1.7, 12 * kDegree), RootHelixFactor(1.0, 12 * kDegree), 1e-15);
  EXPECT_NEAR(RootHelixFactor(1.0, 12 * kDegree), 0.9 / std::pow(std::cos(12 * kDegree), 3), 1e-12);
  EXPECT_NEAR(RootHelixFactor(1.7, 40 * kDegree), 1.154701, 1e-6);
  EXPECT_DOUBLE_EQ(RootHelixFactor(0, 0), 1.0);
}

TEST(RootFactors, LoadDistributionFactorOverTheOverlap) {
  // Spur: 1 below εαn = 2, 0.7 from there; εβ ≥ 1: 1/√εαn; between, √(1 − εβ + εβ/εαn) and,
  // from εαn = 2, √((1 − εβ)/2 + εβ/εαn).
  const struct {
    double epsilonAlphaN, epsilonBeta, expected;
  } cases[] = {
      {1.6, 0, 1.0},        {1.999, 0, 1.0},      {2.0, 0, 0.7},        {2.3, 0, 0.7},
      {1.6, 1.0, 0.790569}, {2.4, 1.7, 0.645497}, {1.6, 0.5, 0.901388}, {2.5, 0.4, 0.678233},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LoadDistributionFactor(c.epsilonAlphaN, c.epsilonBeta), c.expected, 1e-6)
        << c.epsilonAlphaN << " " << c.epsilonBeta;
  }
  // εαn = εα/cos² βb.
  EXPECT_NEAR(VirtualContactRatio(1.6, 15 * kDegree), 1.6 / std::pow(std::cos(15 * kDegree), 2),
              1e-12);
}

TEST(DynamicFactor, TableOfAccuracyGrades) {
  EXPECT_DOUBLE_EQ(DynamicK1(5, false), 7.5);
  EXPECT_DOUBLE_EQ(DynamicK1(7, false), 26.8);
  EXPECT_DOUBLE_EQ(DynamicK1(7, true), 23.9);
  EXPECT_DOUBLE_EQ(DynamicK1(12, false), 146.3);
  EXPECT_DOUBLE_EQ(DynamicK1(12, true), 130.3);
  EXPECT_DOUBLE_EQ(DynamicK2(false), 0.0193);
  EXPECT_DOUBLE_EQ(DynamicK2(true), 0.0087);
}

TEST(DynamicFactor, LineLoadFloorAndOverlapBlend) {
  // Grade 7, z1 = 20, u = 2, v = 5 m/s: z1·v/100·√(u²/(1+u²)) = 0.894427.
  // Spur at 250 N/mm: 1 + (26.8/250 + 0.0193)·0.894427 = 1.113145.
  EXPECT_NEAR(DynamicFactor(7, 0, 20, 2, 5, 250), 1.113145, 1e-6);
  // Below 100 N/mm the factor stays at its value there: 1 + (0.268 + 0.0193)·0.894427.
  EXPECT_NEAR(DynamicFactor(7, 0, 20, 2, 5, 40), 1.256969, 1e-6);
  // Helical from εβ = 1: 1 + (23.9/250 + 0.0087)·0.894427 = 1.093289; εβ = 0.5 halfway.
  EXPECT_NEAR(DynamicFactor(7, 1.0, 20, 2, 5, 250), 1.093289, 1e-6);
  EXPECT_NEAR(DynamicFactor(7, 3.0, 20, 2, 5, 250), 1.093289, 1e-6);
  EXPECT_NEAR(DynamicFactor(7, 0.5, 20, 2, 5, 250), (1.113145 + 1.093289) / 2, 1e-6);
  EXPECT_DOUBLE_EQ(DynamicFactor(7, 0, 20, 2, 0, 250), 1.0);
}

TEST(LoadSharing, TableByNumberOfSatellites) {
  const double expected[] = {1.00, 1.00, 1.00, 1.10, 1.25, 1.35, 1.44, 1.47, 1.50, 1.50};
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(DefaultLoadSharing(k), expected[k]) << k;
}

TEST(LifeFactors, LinesOfTheStandardsTables) {
  // The tables' power laws (ISO 6336-2 for ZNT, -3 for YNT, the lines of other than optimum
  // conditions beyond the knee): case-hardened and through-hardened ZNT = (5·10^7/NL)^0.0756 from
  // 10^5 to 5·10^7 and (5·10^7/NL)^0.0306 to 10^10; nitrided (2·10^6/NL)^0.0875 and ^0.0191;
  // through-hardened YNT = (3·10^6/NL)^0.16 from 10^4, case-hardened ^0.115 from 10^3, then
  // (3·10^6/NL)^0.02 to 10^10. The lines run through the tables' end points; the tables round
  // their exponents to two or three digits, which moves a factor by up to 0.3 %: agreement to
  // 0.5 %.
  const struct {
    SteelKind kind;
    double cycles, zNT, yNT;
  } cases[] = {
      {SteelKind::kCaseHardened, 1e3, 1.6, 2.5},
      {SteelKind::kCaseHardened, 1e5, 1.6, std::pow(30.0, 0.115)},
      {SteelKind::kCaseHardened, 1e6, std::pow(50.0, 0.0756), std::pow(3.0, 0.115)},
      {SteelKind::kCaseHardened, 5e7, 1.0, std::pow(3e6 / 5e7, 0.02)},
      {SteelKind::kCaseHardened, 1e9, std::pow(0.05, 0.0306), std::pow(3e-3, 0.02)},
      {SteelKind::kCaseHardened, 1e10, 0.85, 0.85},
      {SteelKind::kCaseHardened, 1e12, 0.85, 0.85},
      {SteelKind::kThroughHardened, 1e4, 1.6, 2.5},
      {SteelKind::kThroughHardened, 1e5, 1.6, std::pow(30.0, 0.16)},
      {SteelKind::kThroughHardened, 3e6, std::pow(5e7 / 3e6, 0.0756), 1.0},
      {SteelKind::kNitrided, 1e3, 1.3, 1.6},
      {SteelKind::kNitrided, 1e6, std::pow(2.0, 0.0875),
       std::pow(1.6, std::log(3.0) / std::log(3000.0))},
      {SteelKind::kNitrided, 2e6, 1.0, std::pow(1.6, std::log(1.5) / std::log(3000.0))},
      {SteelKind::kNitrided, 1e8, std::pow(0.02, 0.0191), std::pow(0.03, 0.02)},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContactLifeFactor(c.kind, c.cycles), c.zNT, 5e-3 * c.zNT) << c.cycles;
    EXPECT_NEAR(RootLifeFactor(c.kind, c.cycles), c.yNT, 5e-3 * c.yNT) << c.cycles;
  }
  EXPECT_DOUBLE_EQ(StaticContactLifeFactor(SteelKind::kCaseHardened), 1.6);
  EXPECT_DOUBLE_EQ(StaticContactLifeFactor(SteelKind::kNitrided), 1.3);
  EXPECT_DOUBLE_EQ(StaticRootLifeFactor(SteelKind::kThroughHardened), 2.5);
  EXPECT_DOUBLE_EQ(StaticRootLifeFactor(SteelKind::kNitrided), 1.6);
}

TEST(GearSteels, EnduranceLimitsOfQualityMq) {
  EXPECT_EQ(kGearSteels[0].sigmaHlim, 1500);
  EXPECT_EQ(kGearSteels[0].sigmaFlim, 500);
  // 1.313·300 + 373 = 766.9; 0.425·300 + 187 = 314.5.
  EXPECT_EQ(kGearSteels[1].sigmaHlim, 767);
  EXPECT_EQ(kGearSteels[1].sigmaFlim, 314);
  EXPECT_EQ(kGearSteels[2].sigmaHlim, 1250);
  EXPECT_EQ(kGearSteels[2].sigmaFlim, 420);
  EXPECT_EQ(kGearSteels[0].kind, SteelKind::kCaseHardened);
  EXPECT_EQ(kGearSteels[1].kind, SteelKind::kThroughHardened);
  EXPECT_EQ(kGearSteels[2].kind, SteelKind::kNitrided);
  for (const GearSteel& steel : kGearSteels) {
    EXPECT_EQ(steel.e, 206000);
    EXPECT_EQ(steel.nu, 0.3);
  }
}

}  // namespace
}  // namespace planetary::strength::test
