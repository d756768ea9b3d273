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
#include <limits>
#include <numbers>

#include "core/strength/contact_factors.h"
#include "core/strength/dynamic_factor.h"
#include "core/strength/gear_steels.h"
#include "core/strength/life_factors.h"
#include "core/strength/load_sharing.h"
#include "core/strength/root_form.h"
#include "core/strength/surface_factors.h"
#include "core/strength/transverse_load.h"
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

TEST(LifeFactors, WeightOfTheStaticValueBelowTheKnee) {
  // ISO/TR 6336-30:2022, 4.2.5 (ISO 6336-2:2019, 5.4.4.3): log(knee/NL)/log(knee/Nstatic),
  // 1 up to the static range's end, 0 from the knee on. Example 3's wheel at 3.4·10^7 cycles:
  // log(5·10^7/3.4·10^7)/log(500) = 0.062057.
  EXPECT_DOUBLE_EQ(ContactStaticWeight(SteelKind::kThroughHardened, 1e4), 1.0);
  EXPECT_DOUBLE_EQ(ContactStaticWeight(SteelKind::kThroughHardened, 1e5), 1.0);
  EXPECT_NEAR(ContactStaticWeight(SteelKind::kThroughHardened, 3.4e7), 0.062057, 1e-6);
  EXPECT_DOUBLE_EQ(ContactStaticWeight(SteelKind::kCaseHardened, 5e7), 0.0);
  EXPECT_DOUBLE_EQ(ContactStaticWeight(SteelKind::kCaseHardened, 1e9), 0.0);
  EXPECT_NEAR(ContactStaticWeight(SteelKind::kNitrided, 1e6), std::log(2.0) / std::log(20.0),
              1e-12);
  EXPECT_DOUBLE_EQ(ContactStaticWeight(SteelKind::kNitrided, 2e6), 0.0);
  EXPECT_DOUBLE_EQ(
      ContactStaticWeight(SteelKind::kCaseHardened, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(SurfaceFactors, LubricationSpeedRoughnessAndHardness) {
  // ISO 6336-2: ZL = CZL + 4(1 − CZL)/(1.2 + 134/ν40)², for σHlim 767 (CZL = 0.83) and VG 220
  // 1.037773, for σHlim 1500 (0.91) 1.019997; ZV = CZV + 2(1 − CZV)/√(0.8 + 32/v) at v = 2.094395
  // 0.924816; ZR = (3/Rz10)^0.15 with Rz10 = 3·(10/4.560269)^⅓: 0.961501; at σHlim 1025 CZR is
  // 0.115. ZW of a 285 HB flank with RzH = 3·(10/4.560269)^0.33/(220·2.094395/1500)^0.33 =
  // 5.738729: (1.2 − 155/1700)·(3/5.738729)^0.15 = 1.006024.
  EXPECT_NEAR(LubricationFactor(767, 220), 1.037773, 1e-6);
  EXPECT_NEAR(LubricationFactor(1500, 220), 1.019997, 1e-6);
  EXPECT_NEAR(LubricantConstant(1025), 0.87, 1e-12);
  EXPECT_NEAR(SpeedFactor(767, 2.0943951), 0.924816, 1e-6);
  EXPECT_NEAR(RoughnessFactor(767, 3, 4.560269), 0.961501, 1e-6);
  EXPECT_NEAR(RoughnessFactor(1025, 3, 10), 1.0, 1e-12);
  EXPECT_NEAR(RoughnessFactor(1025, 6, 10), std::pow(0.5, 0.115), 1e-12);
  EXPECT_NEAR(WorkHardeningFactor(285, 3, 4.560269, 220, 2.0943951), 1.006024, 1e-6);
  EXPECT_DOUBLE_EQ(WorkHardeningFactor(470, 3, 4.560269, 220, 2.0943951), 1.0);
}

TEST(SurfaceFactors, RootNotchSurfaceSizeRimAndMeanStress) {
  // ISO 6336-3 method B: YδrelT = (1 + √(0.2·ρ'·(1 + 2qs)))/(1 + √(1.2·ρ')), 1 at qs = 2.5 for
  // any steel, 0.982172 for ρ' = 0.00965 at qs = 1.5, 1.020653 for nitrided (0.1005) at qs = 3;
  // YRrelT at Rz 10: 1.001651, nitrided 0.994358, Rz below 1 as 1; YX at mn 10: 0.97 and 0.95;
  // YB of an internal rim 2.5 mn thick: 1.15·ln(8.324/2.5) = 1.383280; YM of reversed bending.
  EXPECT_NEAR(RelativeNotchSensitivity(SteelKind::kCaseHardened, 2.5, 0), 1.0, 1e-12);
  EXPECT_NEAR(RelativeNotchSensitivity(SteelKind::kThroughHardened, 1.5, 750), 0.982172, 1e-6);
  EXPECT_NEAR(RelativeNotchSensitivity(SteelKind::kNitrided, 3.0, 0), 1.020653, 1e-6);
  // The slip layer of a through-hardened steel by its proof stress: 750 N/mm² between 600 and
  // 800, 0.0194 − 0.75·0.0130 = 0.00965; the ends held.
  EXPECT_NEAR(SlipLayer(SteelKind::kThroughHardened, 750), 0.00965, 1e-12);
  EXPECT_DOUBLE_EQ(SlipLayer(SteelKind::kThroughHardened, 500), 0.0281);
  EXPECT_DOUBLE_EQ(SlipLayer(SteelKind::kThroughHardened, 300), 0.0281);
  EXPECT_DOUBLE_EQ(SlipLayer(SteelKind::kThroughHardened, 1200), 0.0014);
  EXPECT_NEAR(RelativeSurfaceFactor(SteelKind::kCaseHardened, 10), 1.001651, 1e-6);
  EXPECT_NEAR(RelativeSurfaceFactor(SteelKind::kNitrided, 10), 0.994358, 1e-6);
  EXPECT_DOUBLE_EQ(RootSizeFactor(SteelKind::kThroughHardened, 4), 1.0);
  EXPECT_NEAR(RootSizeFactor(SteelKind::kThroughHardened, 10), 0.97, 1e-12);
  EXPECT_NEAR(RootSizeFactor(SteelKind::kCaseHardened, 10), 0.95, 1e-12);
  EXPECT_NEAR(RootSizeFactor(SteelKind::kNitrided, 30), 0.8, 1e-12);
  EXPECT_NEAR(RimThicknessFactor(5, 2), 1.383280, 1e-6);
  EXPECT_DOUBLE_EQ(RimThicknessFactor(7, 2), 1.0);
  EXPECT_DOUBLE_EQ(RimThicknessFactor(0, 2), 1.0);
  EXPECT_NEAR(ReversedBendingFactor(SteelKind::kThroughHardened, 2), 0.7, 1e-12);
  EXPECT_NEAR(ReversedBendingFactor(SteelKind::kNitrided, 2), 0.65, 1e-12);
  EXPECT_NEAR(ReversedBendingFactor(SteelKind::kCaseHardened, 2), 0.75, 1e-12);
}

TEST(TransverseLoad, TolerancesAsTheReportTabulatesThem) {
  // ISO 1328-1:2013 as ISO/TR 6336-30:2022 lists its tolerances: fpt (Tables 3, 7, 13) and ffα
  // (Tables 3, 7, 11, 13, 17), rounded above 10 µm to 1 µm, from 5 µm to 0.5 µm.
  const struct {
    int grade;
    double d, mn, fpt, ffAlpha;
  } cases[] = {
      {5, 141.34, 8, 8.5, 9.5}, {5, 856.35, 8, 9.0, 9.5}, {8, 136, 8, 24, 27},
      {6, 864, 8, 13, 13},      {6, 180, 12, 14, 16},     {8, 1188, 12, 31, 33},
      {6, 864, 32, 26, 32},     {9, 6144, 32, 96, 90},    {6, 68.76, 4.5, 9.5, 11},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(PitchTolerance(c.grade, c.d, c.mn), c.fpt) << c.grade << " " << c.d;
    EXPECT_DOUBLE_EQ(ProfileFormTolerance(c.grade, c.mn), c.ffAlpha) << c.grade << " " << c.mn;
  }
  EXPECT_DOUBLE_EQ(RoundedTolerance(4.26), 4.3);
}

TEST(TransverseLoad, MeshStiffnessOfTheReportsExamples) {
  // Annex A, A.8.1 (Example 1): zn 18.905/114.543, x 0.14522/0, hfP 1.4 mn, β 15.8°, εα
  // 1.54909: q' = 0.05600, c'th = 17.857, c' = 12.371, cγα = 17.466. Example 6 (Table 14): the
  // pinion of 15 teeth, x 0.323, in a ring (zn infinite), hfP 1.25, εα 1.57: c' 14.6, cγα 20.8.
  // Example 3 (Table 8) prints c' = 13.5 for z 17/108, x ±0.1, hfP 1.25, 147 N/mm: 13.464 with
  // C6 = −0.00193 of the wheel's shift (13.554 with the sign the report's text drops).
  EXPECT_NEAR(
      MeshStiffness({18.905, 0.14522, 1.4}, {114.543, 0, 1.4}, 15.8 * kDegree, 1.54909, 1273.5),
      17.466, 0.0015);
  EXPECT_NEAR(MeshStiffness({15, 0.323, 1.25}, {0, 0, 1.25}, 0, 1.57, 116) / (0.75 * 1.57 + 0.25),
              14.6, 0.05);
  EXPECT_NEAR(MeshStiffness({17, 0.1, 1.25}, {108, -0.1, 1.25}, 0, 1, 147), 13.5, 0.05);
  // A light load softens the teeth: (50/100)^0.25 of the stiffness at 100 N/mm.
  EXPECT_NEAR(MeshStiffness({17, 0.1, 1.25}, {108, -0.1, 1.25}, 0, 1.6, 50),
              std::pow(0.5, 0.25) * MeshStiffness({17, 0.1, 1.25}, {108, -0.1, 1.25}, 0, 1.6, 100),
              1e-12);
}

TEST(TransverseLoad, MethodBWithItsLimits) {
  // εα 1.6, spur (Zε² = 0.8), cγα = 20, fpb − yα = 10 µm at 100 N/mm: q = 2, KHα = 0.8·1.7 =
  // 1.36, within εγ/(εα·Zε²) = 1.25: 1.25; KFα within εγ/(0.25·1.6 + 0.75) = 1.391304: 1.36. At
  // 2000 N/mm: 0.8·0.94 < 1: 1.
  EXPECT_NEAR(RunningInAllowance(SteelKind::kThroughHardened, 800, 10), 2, 1e-12);
  EXPECT_NEAR(RunningInAllowance(SteelKind::kCaseHardened, 1500, 60), 3, 1e-12);
  const double zEpsilon = std::sqrt(0.8);
  const TransverseLoadFactors f = TransverseFactors(1.6, 0, zEpsilon, 20, 10, 100);
  EXPECT_NEAR(f.kHAlpha, 1.25, 1e-12);
  EXPECT_NEAR(f.kFAlpha, 1.36, 1e-12);
  const TransverseLoadFactors heavy = TransverseFactors(1.6, 0, zEpsilon, 20, 10, 2000);
  EXPECT_DOUBLE_EQ(heavy.kHAlpha, 1.0);
  // εγ = 2.6 > 2: 0.9 + 0.4·√(2·1.6/2.6)·q with q = 20·10/400 = 0.5: 1.121880, KHα within
  // 2.6/(1.6·0.625) = 2.6 (Zε² = 1/εα), KFα within 2.6/1.15.
  const TransverseLoadFactors helical =
      TransverseFactors(1.6, 1.0, std::sqrt(1 / 1.6), 20, 10, 400);
  EXPECT_NEAR(helical.kHAlpha, 0.9 + 0.4 * std::sqrt(3.2 / 2.6) * 0.5, 1e-12);
  EXPECT_NEAR(helical.kFAlpha, helical.kHAlpha, 1e-12);
}

TEST(TransverseLoad, ResonanceRatio) {
  // A pinion of 20 teeth at 1000 rev/min against an infinitely heavy ring, cγα = 20, m* = 0.01
  // kg/mm: nE1 = 30000/(20π)·√(20/0.01) = 21 350.9 rev/min, N = 0.046837. Annex A, A.8.1
  // (Example 1): z1 17, cγα 17.466, mred 0.06669: nE1 = 9 990.605, N = 0.03960 at 360 rev/min.
  EXPECT_NEAR(ResonanceRatio(20, 1000, 20, 0.01, 0),
              1000 / (30000 / (20 * std::numbers::pi) * std::sqrt(2000.0)), 1e-12);
  EXPECT_NEAR(ResonanceRatio(20, 1000, 20, 0.02, 0.02), ResonanceRatio(20, 1000, 20, 0.01, 0),
              1e-12);
  EXPECT_NEAR(ResonanceRatio(17, 360, 17.466, 0.068486, 2.539206), 0.03960, 5e-5);
  // m* = π/8·(dm/db)²·dm²·7.83e-6: dm = 40, db = 37.5877.
  EXPECT_NEAR(MassPerWidth(44, 36, 37.5877),
              std::numbers::pi / 8 * std::pow(40 / 37.5877, 2) * 1600 * 7.83e-6, 1e-12);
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
