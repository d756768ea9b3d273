// Value tests of the engineering checks on worked and hand-derived gear sets.
//
// Every expected figure was derived by hand in 30-digit arithmetic from the textbook relations in
// forms other than the code's: the contact ratio from the tip pressure angles,
// εα = [z·(tan αa − tan αwt) ± z'·(tan αa' − tan αwt)] / 2π (Niemann/Winter, Maschinenelemente
// II, the path of contact of external and internal pairs); the tip thickness from the half tooth
// angle at the tip, ψa = (π/2 + 2x·tan αn)/z ± (inv αt − inv αat), s_an = da·ψa·cos βa
// (ISO 21771 / DIN 3960, internal teeth with the involute term's sign turned); the contact
// start of the internal mesh as rb2·tan αa2 − (rb2 − rbS)·tan αwt (KHK Gear Technical
// Reference, involute interference of internal gears); the tip diameters as in the sketch, with
// tip shortening from the working angle of each mesh, a negative one taken as 0.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "core/checks/gear_checks.h"
#include "expect_check.h"
#include "textbook_sets.h"

namespace planetary::checks::test {
namespace {

constexpr Verdict kOk = Verdict::kOk;
constexpr Verdict kWarn = Verdict::kWarning;
constexpr Verdict kFault = Verdict::kFault;

// Cases print as the name of their set.
template <typename Case>
requires requires(const Case& c) {
  c.set.name;
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.set.name;
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.set.name;
}

// --- Geometry the checks read -------------------------------------------------------------

TEST(SetGeometry, KhkExampleTipDiametersAndCentreDistance) {
  // The example's printed figures: tip diameters 44.840 and 79.400 mm, working pressure angle
  // 26.0886°.
  const SetGeometry g = DeriveGeometry(kKhk.set);
  EXPECT_NEAR(g.sun.da, 44.840, 5e-4);
  EXPECT_NEAR(g.satellite.da, 79.400, 5e-4);
  EXPECT_NEAR(g.alphaTW1 / kDegree, 26.0886, 5e-5);
  EXPECT_NEAR(g.sun.db, 33.8289, 5e-5);
  EXPECT_NEAR(g.satellite.db, 67.6579, 5e-5);
}

TEST(SetGeometry, ShiftedSetHasTheSketchTipsExceptTheLengthenedRing) {
  const SetGeometry g = DeriveGeometry(kShifted.set);
  EXPECT_NEAR(g.alphaTW1, 0.42231315081867442, 1e-12);
  EXPECT_NEAR(g.alphaTW2, 0.42231315081867442, 1e-12);
  EXPECT_NEAR(g.sun.da, 32.8121714605, 1e-9);
  EXPECT_NEAR(g.satellite.da, 32.8121714605, 1e-9);
  EXPECT_NEAR(g.ring.da, 91, 1e-9);  // the negative tip alteration −0.0939 is not applied
  EXPECT_NEAR(g.ring.d, 90, 1e-12);
  EXPECT_NEAR(g.ring.db, 84.5723358707, 1e-9);  // 90·cos 20°
}

TEST(SetGeometry, NegativeTipAlterationLengthensNoTip) {
  // 19/28/77, x1 = 0.4, xS = 0, mn = 2: the internal mesh's tip alteration is k = −0.065897
  // (x2 = 0.555888). Taken as it is, it would lengthen the ring's teeth to da2 = 147.513 and raise
  // εα of that mesh; a tip is only ever shortened, so da2 = 154 − 2·1.555888·2 = 147.776448,
  // and the internal mesh's εα from that tip, [28·(tan αaS − tan αwt2) − 77·(tan αa2 −
  // tan αwt2)]/2π, is 2.036502 (2.149096 with the lengthened tip).
  const GearSet set = Set(19, 28, 77, 0.4, 0, 0.55588802299736, 2, 0, 47.756430377245906);
  const SetGeometry g = DeriveGeometry(set);
  EXPECT_NEAR(g.tipShortS2, -0.065897, 1e-6);
  EXPECT_NEAR(g.ring.da, 147.776448, 1e-6);
  // The external mesh's k = 0.021785 is positive and shortens the sun's and satellite's tips.
  EXPECT_NEAR(g.sun.da, 38 + 2 * (1.4 - 0.021785) * 2, 1e-5);
  EXPECT_NEAR(g.satellite.da, 56 + 2 * (1 - 0.021785) * 2, 1e-5);
  EXPECT_NEAR(CheckGearSet(set)[Check::kContactRatioSatelliteRing].value, 2.036502, 1e-6);
}

TEST(SetGeometry, HelicalSetWorksInTheTransverseSection) {
  const SetGeometry g = DeriveGeometry(kHelical.set);
  EXPECT_NEAR(g.alphaT, 0.36035632401741166, 1e-12);  // arctan(tan 20° / cos 15°)
  EXPECT_NEAR(g.mt, 2.07055236082, 1e-9);             // 2 / cos 15°
  EXPECT_NEAR(g.sun.da, 45.4110472164, 1e-9);
  EXPECT_NEAR(g.satellite.da, 55.7638090205, 1e-9);
  EXPECT_NEAR(g.ring.da, 140.938665257, 1e-8);
}

TEST(SetGeometry, CentreDistanceNoWorkingAngleFitsLeavesNaN) {
  GearSet set = kStandard.set;
  set.aw = 20;  // shorter than a·cos αt = 28.19 of the sun-satellite mesh
  const SetGeometry g = DeriveGeometry(set);
  EXPECT_TRUE(std::isnan(g.alphaTW1));
  EXPECT_EQ(ContactRatioSunSatellite(g).verdict, kFault);
}

// --- Transverse contact ratio ---------------------------------------------------------------

struct ContactRatioCase {
  NamedSet set;
  double sunSatellite;
  Verdict sunSatelliteVerdict;
  double satelliteRing;
  Verdict satelliteRingVerdict;
};

class ContactRatio : public testing::TestWithParam<ContactRatioCase> {};

TEST_P(ContactRatio, BothMeshes) {
  const auto& c = GetParam();
  const SetGeometry g = DeriveGeometry(c.set.set);
  ExpectCheck(ContactRatioSunSatellite(g), c.sunSatellite, c.sunSatelliteVerdict);
  ExpectCheck(ContactRatioSatelliteRing(g), c.satelliteRing, c.satelliteRingVerdict);
}

// Norton's Example 12-1 gives εα = 1.62 for the 19/37 pair; KHK's shifted pair lies just above
// the warning threshold; the shifted ten-tooth suns cross both thresholds.
INSTANTIATE_TEST_SUITE_P(
    Sets, ContactRatio,
    testing::Values(ContactRatioCase{kNorton, 1.62088831905, kOk, 1.93904604068, kOk},
                    ContactRatioCase{kKhk, 1.20210157005, kOk, 1.37058155403, kOk},
                    ContactRatioCase{kStandard, 1.6535138809, kOk, 1.92098813433, kOk},
                    ContactRatioCase{kShifted, 1.3965871488, kOk, 1.44506195137, kOk},
                    ContactRatioCase{kHelical, 1.51534204662, kOk, 1.82043083304, kOk},
                    ContactRatioCase{kSun06, 1.22063897936, kOk, 1.63488955187, kOk},
                    ContactRatioCase{kSun08, 1.14465432284, kWarn, 1.51326111982, kOk},
                    ContactRatioCase{kSun12, 0.993762123185, kFault, 1.27063129746, kOk},
                    // Rings whose strongly negative shift moves their tips away from the
                    // satellite: without the lengthening a negative tip alteration would give,
                    // the tip circles no longer overlap (a negative path of contact).
                    ContactRatioCase{kRing81, 1.6535138809, kOk, -0.0736848598656, kFault},
                    ContactRatioCase{kRing78, 1.6535138809, kOk, -0.905301189082, kFault},
                    ContactRatioCase{kRing76, 1.6535138809, kOk, -1.48594050622, kFault},
                    // The ring's tip circle inside its base circle: no path of contact.
                    ContactRatioCase{kTenTooth, 1.36948270935, kOk, kNaN, kFault}),
    CaseName<ContactRatioCase>);

// --- Undercut -------------------------------------------------------------------------------

struct UndercutCase {
  NamedSet set;
  double sunLimit;
  Verdict sunVerdict;
  double satelliteLimit;
  Verdict satelliteVerdict;
};

class Undercut : public testing::TestWithParam<UndercutCase> {};

TEST_P(Undercut, RackGenerationLimit) {
  const auto& c = GetParam();
  const SetGeometry g = DeriveGeometry(c.set.set);
  ExpectCheck(UndercutSun(g), c.sunLimit, c.sunVerdict);
  ExpectCheck(UndercutSatellite(g), c.satelliteLimit, c.satelliteVerdict);
}

// Sun and satellite of z teeth without shift in a 3z ring: the limit 1 − z·sin²20°/2 of
// Niemann/Winter's rack-generation condition (about (17 − z)/17), positive up to z = 17.
NamedSet Teeth(int z) {
  static const char* const names[] = {"z10", "z11", "z12", "z13", "z14",
                                      "z15", "z16", "z17", "z18"};
  return {names[z - 10], Set(z, z, 3 * z, 0, 0, 0, 1, 0, z)};
}

UndercutCase AtZeroShift(int z, double limit, Verdict v) {
  return {Teeth(z), limit, v, limit, v};
}

INSTANTIATE_TEST_SUITE_P(TeethAt20Degrees, Undercut,
                         testing::Values(AtZeroShift(10, 0.415111107797445, kFault),
                                         AtZeroShift(11, 0.35662221857719, kFault),
                                         AtZeroShift(12, 0.298133329356934, kFault),
                                         AtZeroShift(13, 0.239644440136679, kFault),
                                         AtZeroShift(14, 0.181155550916423, kFault),
                                         AtZeroShift(15, 0.122666661696168, kFault),
                                         AtZeroShift(16, 0.0641777724759121, kFault),
                                         AtZeroShift(17, 0.00568888325565665, kFault),
                                         AtZeroShift(18, -0.0528000059645988, kOk)),
                         CaseName<UndercutCase>);

UndercutCase WithHelixOrStub(const char* name, GearSet set, double sunLimit, Verdict sunVerdict,
                             double satelliteLimit, Verdict satelliteVerdict) {
  return {{name, set}, sunLimit, sunVerdict, satelliteLimit, satelliteVerdict};
}

GearSet Stub(GearSet set) {
  set.haS = 0.8;
  return set;
}

GearSet Helical14() {
  // 14 teeth at 15° helix: the transverse limit 1 − 14·sin² αt / (2·cos 15°).
  return Set(14, 14, 42, 0.1, 0.09, -0.28, 1, 15, 14.676114544549682);
}

INSTANTIATE_TEST_SUITE_P(
    ShiftHelixAndStub, Undercut,
    testing::Values(
        // x1 = 0.5 clears the ten-tooth limit 0.4151; the 20-tooth satellite needs none.
        UndercutCase{kSun05, 0.415111107797445, kOk, -0.16977778440511, kOk},
        // The satellite's 0.09 falls short of the helical limit 0.0990, the sun's 0.1 clears it.
        WithHelixOrStub("Helical14", Helical14(), 0.0989729495491041, kOk, 0.0989729495491041,
                        kFault),
        // Stub teeth (haS 0.8): the limit drops by 0.2 to 0.2151 for ten teeth.
        WithHelixOrStub("Stub10", Stub(kTenTooth.set), 0.215111107797445, kFault, 0.215111107797445,
                        kFault)),
    CaseName<UndercutCase>);

// --- Normal tooth thickness at the tip circle ----------------------------------------------

struct TipThicknessCase {
  NamedSet set;
  double sun;
  Verdict sunVerdict;
  double satellite;
  Verdict satelliteVerdict;
  double ring;
  Verdict ringVerdict;
};

class TipThickness : public testing::TestWithParam<TipThicknessCase> {};

TEST_P(TipThickness, AllThreeGears) {
  const auto& c = GetParam();
  const SetGeometry g = DeriveGeometry(c.set.set);
  ExpectCheck(TipThicknessSun(g), c.sun, c.sunVerdict);
  ExpectCheck(TipThicknessSatellite(g), c.satellite, c.satelliteVerdict);
  ExpectCheck(TipThicknessRing(g), c.ring, c.ringVerdict);
}

// The ten-tooth sun turns pointed at x1 = 0.98342 (solved by hand for this set): warning below
// 0.25 mm from x1 = 0.6 on, fault at 1.0 where the flanks cross below the tip circle. The
// strongly negative shift of the 81- and 80-tooth rings shortens their teeth, which stay thick.
INSTANTIATE_TEST_SUITE_P(
    Sets, TipThickness,
    testing::Values(
        TipThicknessCase{kStandard, 0.737399958003, kOk, 0.737399958003, kOk, 0.889247013783, kOk},
        TipThicknessCase{kShifted, 0.688218592082, kOk, 0.688218592082, kOk, 0.867087911284, kOk},
        TipThicknessCase{kHelical, 1.41496828236, kOk, 1.46094800552, kOk, 1.79527221821, kOk},
        TipThicknessCase{kKhk, 1.26402006963, kOk, 2.21324638627, kOk, 2.58296909966, kOk},
        TipThicknessCase{kSun05, 0.286259915067, kOk, 0.748487515287, kOk, 0.855088052726, kOk},
        TipThicknessCase{kSun06, 0.226869383304, kWarn, 0.768312886221, kOk, 0.84775292785, kOk},
        TipThicknessCase{kSun08, 0.108424899652, kWarn, 0.81380443397, kOk, 0.840602719865, kOk},
        TipThicknessCase{kSun10, -0.00979940788355, kFault, 0.865358118925, kOk, 0.842855858262,
                         kOk},
        TipThicknessCase{kRing81, 0.737399958003, kOk, 0.737399958003, kOk, 2.62753096327, kOk},
        TipThicknessCase{kRing80, 0.737399958003, kOk, 0.737399958003, kOk, 3.23423478346, kOk},
        // No involute at the ring's tip circle: no thickness there.
        TipThicknessCase{kTenTooth, 0.587712787617, kOk, 0.587712787617, kOk, kNaN, kFault}),
    CaseName<TipThicknessCase>);

// --- The internal mesh: ring tip circle and involute interference ---------------------------

struct InternalMeshCase {
  NamedSet set;
  double tipMinusBase;  // da2 − db2 [mm]
  Verdict tipVerdict;
  double contactRoll;  // roll length of the satellite's contact start [mm]
  Verdict interferenceVerdict;
};

class InternalMesh : public testing::TestWithParam<InternalMeshCase> {};

TEST_P(InternalMesh, RingTipCircle) {
  const auto& c = GetParam();
  const SetGeometry g = DeriveGeometry(c.set.set);
  ExpectCheck(RingTipOutsideBase(g), c.tipMinusBase, c.tipVerdict);
  ExpectCheck(RingTipInterference(g), c.contactRoll, c.interferenceVerdict);
}

// KHK's condition zS/z2 >= 1 − tan αa2 / tan αwt: a standard 19-tooth satellite in a 68-tooth
// ring fails it (0.2794 < 0.2897), a 20-tooth one in a 70-tooth ring passes (0.2857 >= 0.2799);
// a ten-tooth satellite is met far inside its base circle, the helical 14-tooth one (xS 0.09)
// just inside, and a 30-tooth ring has no involute at its tip at all.
INSTANTIATE_TEST_SUITE_P(
    Sets, InternalMesh,
    testing::Values(InternalMeshCase{kStandard, 3.42766412927, kOk, 1.89998784626, kOk},
                    InternalMeshCase{kNorton, 15.2763485299, kOk, 13.1633800279, kOk},
                    InternalMeshCase{kHelical, 5.30923067356, kOk, 2.73253237252, kOk},
                    InternalMeshCase{kShifted, 6.42766412927, kOk, 4.12920303738, kOk},
                    InternalMeshCase{kKhk, 12.7753282585, kOk, 8.63856834129, kOk},
                    InternalMeshCase{kSun05, 2.0153689607, kOk, 0.62045394112, kOk},
                    InternalMeshCase{kSatellite19, 2.10090178656, kOk, -0.11957148538, kFault},
                    InternalMeshCase{kSatellite20, 2.22151654499, kOk, 0.069112335774, kOk},
                    InternalMeshCase{
                        {"Helical14", Helical14()}, 1.35276920207, kOk, -0.31718526313, kFault},
                    InternalMeshCase{kSmallSatellite, 1.61844275285, kOk, -1.74756299863, kFault},
                    InternalMeshCase{kTenTooth, -0.190778623577, kFault, kNaN, kFault}),
    CaseName<InternalMeshCase>);

// --- All checks of a set --------------------------------------------------------------------

struct AllChecksCase {
  NamedSet set;
  std::array<Verdict, kCheckCount> verdicts;  // in the order of Check
  std::optional<Check> mostSevere;
};

class AllChecks : public testing::TestWithParam<AllChecksCase> {};

TEST_P(AllChecks, VerdictsInListedOrder) {
  const auto& c = GetParam();
  const GearSetChecks checks = CheckGearSet(c.set.set);
  for (std::size_t i = 0; i < kCheckCount; ++i) {
    EXPECT_EQ(checks.results[i].verdict, c.verdicts[i]) << "check " << i;
  }
  EXPECT_EQ(MostSevere(checks), c.mostSevere);
}

TEST(AllChecks, FiguresOfOneSet) {
  const GearSetChecks checks = CheckGearSet(kSun08.set);
  EXPECT_NEAR(checks[Check::kContactRatioSunSatellite].value, 1.14465432284, 1e-9);
  EXPECT_NEAR(checks[Check::kContactRatioSatelliteRing].value, 1.51326111982, 1e-9);
  EXPECT_NEAR(checks[Check::kUndercutSun].value, 0.415111107797445, 1e-12);
  EXPECT_NEAR(checks[Check::kUndercutSatellite].value, -0.16977778440511, 1e-12);
  EXPECT_NEAR(checks[Check::kTipThicknessSun].value, 0.108424899652, 1e-9);
  EXPECT_NEAR(checks[Check::kTipThicknessSatellite].value, 0.81380443397, 1e-9);
  EXPECT_NEAR(checks[Check::kTipThicknessRing].value, 0.840602719865, 1e-9);
  EXPECT_NEAR(checks[Check::kRingTipOutsideBase].value, 2.6153689607, 1e-9);
  EXPECT_NEAR(checks[Check::kRingTipInterference].value, 1.04499580487, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, AllChecks,
    testing::Values(
        AllChecksCase{kShifted, {kOk, kOk, kOk, kOk, kOk, kOk, kOk, kOk, kOk}, std::nullopt},
        AllChecksCase{kStandard, {kOk, kOk, kOk, kOk, kOk, kOk, kOk, kOk, kOk}, std::nullopt},
        AllChecksCase{kSatellite19,
                      {kOk, kOk, kOk, kOk, kOk, kOk, kOk, kOk, kFault},
                      Check::kRingTipInterference},
        // Two warnings, the contact ratio listed first.
        AllChecksCase{kSun08,
                      {kWarn, kOk, kOk, kOk, kWarn, kOk, kOk, kOk, kOk},
                      Check::kContactRatioSunSatellite},
        // A fault wins over an earlier warning.
        AllChecksCase{
            kSun10, {kWarn, kOk, kOk, kOk, kFault, kOk, kOk, kOk, kOk}, Check::kTipThicknessSun},
        AllChecksCase{kSmallSatellite,
                      {kOk, kOk, kOk, kFault, kOk, kOk, kOk, kOk, kFault},
                      Check::kUndercutSatellite},
        AllChecksCase{kTenTooth,
                      {kOk, kFault, kFault, kFault, kOk, kOk, kFault, kFault, kFault},
                      Check::kContactRatioSatelliteRing}),
    CaseName<AllChecksCase>);

}  // namespace
}  // namespace planetary::checks::test
