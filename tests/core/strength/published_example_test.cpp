// The rating against the worked examples the standard publishes: ISO/TR 6336-30:2022 (second
// edition, computed to ISO 6336-1, -2, -3:2019), Example 1 with its hand calculation in Annex A
// (single helical, case-carburized), Examples 3, 4 and 5 (spur pairs) and Example 6 (a spur
// pinion in an internal ring, the ring cut by a pinion cutter). Each pair is rated here as one mesh
// of a set with one satellite and the carrier at rest: an external pair as the sun and the
// satellite (the ring only completes the set), the internal pair as the satellite and the ring,
// with a sun of 69 teeth that carries the pinion's tangential force.
//
// As the report computes them, the tips are the printed ones, the roots are generated with the
// generating profile shift xE the report derives from the measured span (the nominal shift less
// the thickness allowance), and the roots' racks are those of the examples. The report prints
// most figures to two or three digits and says its programs agree within 0.01 or 0.5 %; each
// figure is checked to half a unit of its last printed digit or 0.5 %, the larger, and to
// 1 % at most.
//
// Where this rating is simpler than the report's, like is compared with like:
// - The nominal stresses σH0 and σF0 are independent of the K factors.
// - KV comes here from the grade table's simplified form, in the report from method B in full:
//   where the two differ, the report's KV is entered.
// - This rating takes KFβ = KHβ, so the report's KFβ is entered as KHβ for the root stresses,
//   with the KFα of the contact stresses' line load (method B takes it with KHβ).
// - One accuracy grade for both gears: the coarser of the pair, whose tolerances method B takes.
// - The satellite's reversed bending (YM) is taken out of the wheels' permissible root stresses:
//   the report's pairs bend one way.
// - The pairs' roots carry the generating shift xE; the flanks and the mesh stiffness are rated
//   with the nominal x, as the report takes it for cγα (4.2.3).
// - Contact ratios follow from the printed tips; the report's own εα agree to 0.1 %.
// - The report's ZN of a flank below the knee of its life line is its interpolated σHP over
//   σHP,ref; this rating's ZNT is that of the life line itself, the report's ZNT,ref, and the
//   interpolation is in ZL, ZV and ZR, as the report prints them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/checks/gear_set.h"
#include "core/strength/contact_factors.h"
#include "core/strength/root_form.h"
#include "core/strength/set_rating.h"
#include "rating_sets.h"

namespace planetary::strength::test {
namespace {

struct Figure {
  std::string name;
  double rated, printed, lastDigit;
};

// Half a unit of the last printed digit or 0.5 %, whichever is larger, never above 1 %.
void ExpectAsPrinted(const std::vector<Figure>& figures, const std::string& example) {
  for (const Figure& f : figures) {
    const double tolerance = std::min(std::max(f.lastDigit / 2, 0.005 * std::abs(f.printed)),
                                      0.01 * std::abs(f.printed));
    EXPECT_NEAR(f.rated, f.printed, tolerance) << example << ": " << f.name;
  }
}

// An external pair of the report: pinion z, wheel z', tips and nominal shifts as printed.
struct ExternalPair {
  int z1, z2;
  double mn, betaDeg, a;
  double x1, x2;    // nominal shifts
  double xE1, xE2;  // generating shifts
  double da1, da2;
  BasicRack rack1, rack2;
};

checks::SetGeometry PairGeometry(const ExternalPair& p) {
  checks::GearSet s;
  s.z1 = p.z1, s.zS = p.z2, s.z2 = p.z1 + 2 * p.z2;
  s.x1 = p.x1, s.xS = p.x2, s.x2 = 0;
  s.mn = p.mn;
  s.alphaN = 20 * kDegree;
  s.beta = p.betaDeg * kDegree;
  s.haS = 1;
  s.aw = p.a;
  checks::SetGeometry g = checks::DeriveGeometry(s);
  g.sun.da = p.da1;
  g.satellite.da = p.da2;
  // The roots are cut thinner than nominal by the thickness allowance.
  g.set.x1 = p.xE1;
  g.set.xS = p.xE2;
  return g;
}

// The flanks and the mesh stiffness take the nominal shifts (the report's 4.2.3): the pair with
// its roots' shifts set back.
checks::SetGeometry NominalShifts(checks::SetGeometry g, double x1, double xS, double x2) {
  g.set.x1 = x1, g.set.xS = xS, g.set.x2 = x2;
  return g;
}

RatingInputs PairLoad(const ExternalPair& p, double t1, double n1, double b, int grade,
                      double kFactor) {
  RatingInputs in;
  in.t1 = t1;
  in.sunSpeed = n1;
  in.satellites = 1;
  in.faceWidth = b;
  const GearSteel steel{"steel", 206000, 0.3, 1500, 500};
  in.steels = {steel, steel, steel};
  in.racks = {p.rack1, p.rack2};
  in.kA = 1;
  in.kGamma = 1;
  in.grade = grade;
  in.kHBeta = kFactor;
  return in;
}

double NominalRootStress(const RootRating& r, const MeshRating& m, const RatingInputs& in) {
  return r.sigmaF / (in.kA * in.kGamma * m.kV * in.kHBeta * m.kFAlpha);
}

// The satellite's root as the wheel of the sun–satellite mesh (the set may rate it in the other).
RootRating Wheel(const checks::SetGeometry& g, const RatingInputs& in, const SetRating& r) {
  return RateRoot(g, in, r.sunSatellite, Gear::kSatellite);
}

BasicRack Rack(double hfP, double rhoFP) {
  return {20 * kDegree, hfP, rhoFP};
}

// Example 1: z 17/103, mn 8, β 15.8°, a 500, x 0.14522/0, b 100, T1 9000 Nm at 360 rev/min,
// accuracy 5, racks of dedendum 1.4 and root radius 0.39; KHβ 1.15610, KFβ 1.12529, KV 1.00292.
const ExternalPair kExampleOne{.z1 = 17,
                               .z2 = 103,
                               .mn = 8,
                               .betaDeg = 15.8,
                               .a = 500,
                               .x1 = 0.14522,
                               .x2 = 0,
                               .xE1 = 0.11779,
                               .xE2 = -0.0275,
                               .da1 = 159.66,
                               .da2 = 872.35,
                               .rack1 = Rack(1.4, 0.39),
                               .rack2 = Rack(1.4, 0.39)};

TEST(PublishedExample, HelicalPairOfExampleOneContact) {
  const checks::SetGeometry g = PairGeometry(kExampleOne);
  // fZCa = 1.0: the profile modifications come from a 3D load distribution (Table 3).
  RatingInputs in = PairLoad(kExampleOne, 9000, 360, 100, 5, 1.15610);
  in.flankCorrection = 1.0;
  const MeshRating m = RateStresses(g, in).sunSatellite;
  // Example 2 is the same pair without modifications (Table 5, fZCa = 1.20, Table 6): ZB = ZD =
  // 1.10.
  RatingInputs unmodified = in;
  unmodified.flankCorrection = kUnmodifiedFlankCorrection;
  const MeshRating two = RateStresses(g, unmodified).sunSatellite;
  ExpectAsPrinted({{"ZB", two.pinion.zBD, 1.10, 0.01}, {"ZD", two.wheel.zBD, 1.10, 0.01}},
                  "Example 2");
  ExpectAsPrinted({{"Ft", m.ft, 127352.381, 0.001},
                   {"v", m.v, 2.66420, 1e-5},
                   {"epsilon alpha", m.epsilonAlpha, 1.54909, 1e-5},
                   {"epsilon beta", m.epsilonBeta, 1.08337, 1e-5},
                   {"ZH", m.zH, 2.39533, 1e-5},
                   {"ZE", m.zE, 189.812, 1e-3},
                   {"Z epsilon", m.zEpsilon, 0.80346, 1e-5},
                   {"Z beta", m.zBeta, 1.01944, 1e-5},
                   {"KV", m.kV, 1.00292, 1e-5},
                   {"sigma H0", m.sigmaH0, 1206.582, 0.001},
                   {"sigma H", m.pinion.sigmaH, 1299.233, 0.001},
                   // Method B of this rating gives the report's KHα = 1 and, at εβ > 1,
                   // ZB = ZD = 1.
                   {"KH alpha", m.kHAlpha, 1.0, 0.01},
                   {"ZB", m.pinion.zBD, 1.0, 0.01},
                   {"ZD", m.wheel.zBD, 1.0, 0.01}},
                  "Example 1");
}

TEST(PublishedExample, HelicalPairOfExampleOneRoot) {
  const checks::SetGeometry g = PairGeometry(kExampleOne);
  const RatingInputs in = PairLoad(kExampleOne, 9000, 360, 100, 5, 1.12529);
  const SetRating r = RateStresses(g, in);
  const RootRating& pinion = Root(r, Gear::kSun);
  const RootRating wheel = Wheel(g, in, r);
  ExpectAsPrinted(
      {{"f epsilon", pinion.fEpsilon, 0.77671, 1e-5},
       {"Y beta", pinion.yBeta, 0.97469, 1e-5},
       {"YF pinion", pinion.yF, 1.26, 0.01},
       {"YS pinion", pinion.yS, 1.78839, 1e-5},
       {"YF wheel", wheel.yF, 1.06734, 1e-5},
       {"YS wheel", wheel.yS, 2.04598, 1e-5},
       {"sigma F0 pinion", NominalRootStress(pinion, r.sunSatellite, in), 349.8766, 1e-4},
       {"sigma F0 wheel", NominalRootStress(wheel, r.sunSatellite, in), 338.8344, 1e-4},
       {"sigma F pinion", pinion.sigmaF, 394.860, 0.001},
       {"sigma F wheel", wheel.sigmaF, 382.399, 0.001},
       {"KF alpha", r.sunSatellite.kFAlpha, 1.0, 0.01}},
      "Example 1");
}

TEST(PublishedExample, RootFormOfExampleOneStepByStep) {
  // The intermediate figures of Annex A for the pinion and the wheel, in mm and degrees, from
  // the virtual gears' tip diameters dan and base diameters dbn and εαn = 1.65760.
  const struct {
    std::string gear;
    double zn, xE, dan, dbn, den, alphaFenDeg, sFn, rhoF, hFe;
  } gears[] = {
      {"pinion", 18.905, 0.11779, 169.561, 142.120, 154.824, 18.887, 16.046, 4.72850, 8.64849},
      {"wheel", 114.543, -0.0275, 932.338, 861.080, 920.875, 20.090, 18.783, 3.98647, 10.106},
  };
  const double mn = 8;
  for (const auto& e : gears) {
    const double den = SingleContactDiameter(e.dbn / mn, e.dan / mn, 1.65760, 20 * kDegree, false);
    const RootForm f = ExternalRootForm(Rack(1.4, 0.39), e.zn, e.xE, den);
    ExpectAsPrinted({{"den", den * mn, e.den, 0.001},
                     {"alpha Fen", f.alphaFen / kDegree, e.alphaFenDeg, 0.001},
                     {"sFn", f.sFn * mn, e.sFn, 0.001},
                     {"rho F", f.rhoF * mn, e.rhoF, 1e-5},
                     {"hFe", f.hFe * mn, e.hFe, 0.001}},
                    "Example 1, " + e.gear);
  }
}

// Examples 3 and 4: z 17/108, mn 8, a 500, x ±0.1 (xE 0.0727/−0.1273), b 100, 360 rev/min;
// Example 3 through-hardened at 1 kNm, racks 1.25/0.45 and 1.25/0.40; Example 4 case-carburized
// at 9 kNm with a pinion tip of 154.60, racks 1.4/0.39.
const ExternalPair kExampleThree{.z1 = 17,
                                 .z2 = 108,
                                 .mn = 8,
                                 .betaDeg = 0,
                                 .a = 500,
                                 .x1 = 0.1,
                                 .x2 = -0.1,
                                 .xE1 = 0.0727,
                                 .xE2 = -0.1273,
                                 .da1 = 153.60,
                                 .da2 = 878.40,
                                 .rack1 = Rack(1.25, 0.45),
                                 .rack2 = Rack(1.25, 0.40)};

ExternalPair ExampleFour() {
  ExternalPair p = kExampleThree;
  p.da1 = 154.60;
  p.rack1 = p.rack2 = Rack(1.4, 0.39);
  return p;
}

// Example 5: z 27/192, mn 32, a 3504, x 0 (xE −0.0229 both), b 500, 120 kNm at 200 rev/min,
// racks 1.25/0.39, the cast wheel of E = 202 000 N/mm².
const ExternalPair kExampleFive{.z1 = 27,
                                .z2 = 192,
                                .mn = 32,
                                .betaDeg = 0,
                                .a = 3504,
                                .x1 = 0,
                                .x2 = 0,
                                .xE1 = -0.0229,
                                .xE2 = -0.0229,
                                .da1 = 928.00,
                                .da2 = 6208.00,
                                .rack1 = Rack(1.25, 0.39),
                                .rack2 = Rack(1.25, 0.39)};

struct SpurFigures {
  std::string example;
  ExternalPair pair;
  double t1, n1, b;
  double e2;  // the wheel's modulus of elasticity
  double zH, zE, zEpsilon, epsilonAlpha, sigmaH0;
  double yF1, yF2, yS1, yS2, sigmaF01, sigmaF02;
};

void PrintTo(const SpurFigures& figures, std::ostream* os) {
  *os << figures.example;
}

class SpurPair : public testing::TestWithParam<SpurFigures> {};

TEST_P(SpurPair, NominalStressesAndTheirFactors) {
  const SpurFigures& e = GetParam();
  const checks::SetGeometry g = PairGeometry(e.pair);
  RatingInputs in = PairLoad(e.pair, e.t1, e.n1, e.b, 5, 1);
  in.steels[IndexOf(Gear::kSatellite)].e = e.e2;
  const SetRating r = RateStresses(g, in);
  const MeshRating& m = r.sunSatellite;
  const RootRating wheel = Wheel(g, in, r);
  ExpectAsPrinted(
      {{"ZH", m.zH, e.zH, 0.01},
       {"ZE", m.zE, e.zE, 0.01},
       {"Z epsilon", m.zEpsilon, e.zEpsilon, 0.01},
       {"epsilon alpha", m.epsilonAlpha, e.epsilonAlpha, 0.01},
       {"sigma H0", m.sigmaH0, e.sigmaH0, 1},
       {"YF pinion", Root(r, Gear::kSun).yF, e.yF1, 0.01},
       {"YF wheel", wheel.yF, e.yF2, 0.01},
       {"YS pinion", Root(r, Gear::kSun).yS, e.yS1, 0.01},
       {"YS wheel", wheel.yS, e.yS2, 0.01},
       {"sigma F0 pinion", NominalRootStress(Root(r, Gear::kSun), m, in), e.sigmaF01, 1},
       {"sigma F0 wheel", NominalRootStress(wheel, m, in), e.sigmaF02, 1}},
      e.example);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedExamples, SpurPair,
    testing::Values(SpurFigures{"Example 3", kExampleThree, 1000, 360, 100, 206000, 2.49, 189.81,
                                0.88, 1.66, 468, 1.50, 1.33, 1.82, 2.06, 50, 50},
                    SpurFigures{"Example 4", ExampleFour(), 9000, 360, 100, 206000, 2.49, 189.81,
                                0.88, 1.70, 1392, 1.77, 1.36, 1.72, 2.01, 502, 452},
                    SpurFigures{"Example 5", kExampleFive, 120000, 200, 500, 202000, 2.49, 188.88,
                                0.86, 1.77, 348, 1.33, 1.15, 1.94, 2.30, 45, 46}),
    [](const testing::TestParamInfo<SpurFigures>& info) {
      std::string name = info.param.example;
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

TEST(PublishedExample, SpurPairOfExampleFourStresses) {
  // KV = 1.00, KHα = KFα = 1.00; the wheel's contact stress with ZD = 1.00 is the pitch-point
  // stress of this rating: σH2 = 1512 with KHβ = 1.18; σF = 574/518 with KFβ = 1.14.
  const checks::SetGeometry g = PairGeometry(ExampleFour());
  const RatingInputs contact = PairLoad(ExampleFour(), 9000, 360, 100, 5, 1.18);
  const RatingInputs root = PairLoad(ExampleFour(), 9000, 360, 100, 5, 1.14);
  const SetRating c = RateStresses(g, contact);
  const SetRating r = RateStresses(g, root);
  // The simplified KV of grade 5 is 1.0107 here, 1.1 % above the printed 1.00 of method B in
  // full; it carries into σH by its root and into σF whole, so these agree to 1 %.
  const double sigmaH = c.sunSatellite.wheel.sigmaH;
  const double sigmaF1 = Root(r, Gear::kSun).sigmaF;
  const double sigmaF2 = Wheel(g, root, r).sigmaF;
  EXPECT_NEAR(sigmaH / 1512, 1, 0.01) << sigmaH;
  // The report's KHα = KFα = 1.00 and ZD = 1.00 follow from method B here too.
  EXPECT_NEAR(c.sunSatellite.kHAlpha, 1.0, 0.005);
  EXPECT_NEAR(r.sunSatellite.kFAlpha, 1.0, 0.005);
  EXPECT_NEAR(c.sunSatellite.wheel.zBD, 1.0, 0.005);
  EXPECT_NEAR(sigmaF1 / 574, 1, 0.01) << sigmaF1;
  EXPECT_NEAR(sigmaF2 / 518, 1, 0.01) << sigmaF2;
}

// Example 6 (Tables 13 and 14): pinion z 15 in a ring of 99, mn 12, a 500 (x 0.323/0 closes
// the backlash), tips 211.75 and 1166.00, b 125, T1 1 kNm at 360 rev/min, pinion rack 1.25/0.39
// cut to xE 0.3048, the ring cut to xE −0.0182 (its root circle 1218.44) by a pinion cutter of
// 20 teeth, x0 = 0 and tip radius 0.001 mn, KA 1.3, flank tolerance class 8 of the ring (the
// coarser), 310 HV and 260 HV (σHlim 780 and 714, σFlim 319 and 298, σ0.2 500 N/mm²).
// Rated as the satellite–ring mesh: a sun of 69 teeth at x1 = −0.6563 keeps the same centre
// distance without tip shortening and carries Ft = 2000·1000/180 = 11 111 N with
// T1 = 1000·828/180 = 4600 Nm, at the pinion's pitch-line speed.
struct InternalPair {
  checks::SetGeometry g;
  RatingInputs in;
};

InternalPair ExampleSix() {
  checks::GearSet s;
  s.z1 = 69, s.zS = 15, s.z2 = 99;
  s.x1 = -0.6563, s.xS = 0.323, s.x2 = 0;
  s.mn = 12;
  s.alphaN = 20 * kDegree;
  s.beta = 0;
  s.haS = 1;
  s.aw = 500;
  checks::SetGeometry g = checks::DeriveGeometry(s);
  g.satellite.da = 211.75;
  g.ring.da = 1166.00;
  g.set.xS = 0.3048;
  g.set.x2 = -0.0182;
  RatingInputs in;
  in.t1 = 4600;
  in.sunSpeed = 360.0 * 15 / 69;
  in.satellites = 1;
  in.faceWidth = 125;
  const GearSteel pinion{"V 310 HV", 206000, 0.3, 780, 319, SteelKind::kThroughHardened, 294, 500};
  const GearSteel ring{"V 260 HV", 206000, 0.3, 714, 298, SteelKind::kThroughHardened, 247, 500};
  in.steels = {pinion, pinion, ring};
  in.racks = {Iso53ProfileA(), Rack(1.25, 0.39)};
  in.ringCutter = {20, 0, 1.25, 0.001};
  in.kA = 1.3;
  in.grade = 8;
  return {g, in};
}

TEST(PublishedExample, InternalPairOfExampleSix) {
  const auto [g, in] = ExampleSix();
  const SetRating r = RateStresses(g, in);
  const MeshRating& m = r.satelliteRing;
  const RootRating pinion = RateRoot(g, in, m, Gear::kSatellite);
  const RootRating& ring = Root(r, Gear::kRing);
  ExpectAsPrinted({{"Ft", m.ft, 11111, 1},
                   {"ZH", m.zH, 2.59, 0.01},
                   {"ZE", m.zE, 189.81, 0.01},
                   {"Z epsilon", m.zEpsilon, 0.90, 0.01},
                   {"epsilon alpha", m.epsilonAlpha, 1.57, 0.01},
                   {"sigma H0", m.sigmaH0, 286, 1},
                   {"YF pinion", pinion.yF, 1.35, 0.01},
                   {"YS pinion", pinion.yS, 2.04, 0.01},
                   {"YF ring", ring.yF, 1.14, 0.01},
                   {"YS ring", ring.yS, 3.42, 0.01},
                   {"sigma F0 ring", NominalRootStress(ring, m, in), 29, 1}},
                  "Example 6");
}

// The permissible stresses' factors of the report's examples, for the required life each
// example gives, and the stresses and safeties they make. Each factor is checked to the digits
// the report prints for it (Tables 4, 8, 10 and 14; Example 1 also to the digits of its Annex A,
// A.8.1, A.8.3, A.9.2 and A.10.2), σH and σF to 1 %. Where the report's KV of method B in full
// differs from the simplified KV, its KV is entered.
struct Service {
  double lifeHours, nu40, flankRz, rootRz;
};

// The stresses and safeties follow from the unrounded factors: checked to 1 % (a "last digit"
// of 2 % meets the cap of ExpectAsPrinted).
constexpr double kOnePercent = 0.02;

void Serve(RatingInputs& in, const Service& s) {
  in.lifeHours = s.lifeHours;
  in.nu40 = s.nu40;
  in.flankRoughness = s.flankRz;
  in.rootRoughness = s.rootRz;
}

const GearSteel kCarburized{"Eh", 206000, 0.3, 1500, 500, SteelKind::kCaseHardened};

void ExpectFlank(const FlankRating& f, const std::string& example, const std::string& gear,
                 const FlankRating& printed, double sigmaHP, double sHPrinted) {
  ExpectAsPrinted({{"ZNT", f.zNT, printed.zNT, 0.01},
                   {"ZL", f.zL, printed.zL, 0.01},
                   {"ZV", f.zV, printed.zV, 0.01},
                   {"ZR", f.zR, printed.zR, 0.01},
                   {"ZW", f.zW, printed.zW, 0.01},
                   {"ZX", f.zX, printed.zX, 0.01},
                   {"sigma H", f.sigmaH, printed.sigmaH, kOnePercent * printed.sigmaH},
                   {"sigma HP", f.sH * f.sigmaH, sigmaHP, kOnePercent * sigmaHP},
                   {"SH", f.sH, sHPrinted, kOnePercent * sHPrinted}},
                  example + ", " + gear);
}

void ExpectRoot(const RootRating& r, const std::string& example, const std::string& gear,
                const RootRating& printed, double sigmaFP) {
  ExpectAsPrinted({{"YNT", r.yNT, printed.yNT, 0.01},
                   {"Y delta rel T", r.yDelta, printed.yDelta, 0.01},
                   {"YR rel T", r.yR, printed.yR, 0.01},
                   {"YX", r.yX, printed.yX, 0.01},
                   {"sigma F", r.sigmaF, printed.sigmaF, kOnePercent * printed.sigmaF},
                   // The report's pairs bend one way: the satellite's YM taken out.
                   {"sigma FP", r.sF * r.sigmaF / r.yM, sigmaFP, kOnePercent * sigmaFP},
                   {"SF", r.sF / r.yM, printed.sF, kOnePercent * printed.sF}},
                  example + ", " + gear);
}

FlankRating Flank(double zNT, double zL, double zV, double zR, double sigmaH) {
  FlankRating f;
  f.zNT = zNT, f.zL = zL, f.zV = zV, f.zR = zR, f.sigmaH = sigmaH;
  return f;
}

RootRating RootOf(double yNT, double yDelta, double yR, double yX, double sigmaF, double sF) {
  RootRating r;
  r.yNT = yNT, r.yDelta = yDelta, r.yR = yR, r.yX = yX, r.sigmaF = sigmaF, r.sF = sF;
  return r;
}

TEST(PublishedExample, LifeAndSurfaceFactorsOfExampleOne) {
  // Annex A: 50 000 h at 360 rev/min, N = 1.080·10^9 and 1.783·10^8, VG 320, flanks Rz 6 µm,
  // fillets Rz 18 µm; ZL 1.04739, ZV 0.96911, ZR 0.96599, ZNT 0.91005 and 0.96176, σHP 1338.481
  // and 1414.526, SH 1.03021 and 1.08874; YδrelT 0.99183 and 0.99862, YRrelT 0.96388, YX 0.97,
  // YNT 0.89 and 0.92142, σFP 824.173 and 860.313, SF 2.08725 and 2.25 (Table 4).
  const checks::SetGeometry g = PairGeometry(kExampleOne);
  const Service service{50000, 320, 6, 18};
  RatingInputs contact = PairLoad(kExampleOne, 9000, 360, 100, 5, 1.15610);
  RatingInputs root = PairLoad(kExampleOne, 9000, 360, 100, 5, 1.12529);
  Serve(contact, service);
  Serve(root, service);
  contact.steels = root.steels = {kCarburized, kCarburized, kCarburized};
  contact.flankCorrection = 1.0;
  const SetRating c = RateStresses(g, contact);
  const SetRating r = RateStresses(g, root);
  ExpectAsPrinted({{"cycles pinion", c.cycles[0] / 1e9, 1.080, 0.001},
                   {"cycles wheel", c.cycles[1] / 1e8, 1.783, 0.001}},
                  "Example 1");
  ExpectFlank(c.sunSatellite.pinion, "Example 1", "pinion",
              Flank(0.91005, 1.04739, 0.96911, 0.96599, 1299.233), 1338.481, 1.03021);
  ExpectFlank(c.sunSatellite.wheel, "Example 1", "wheel",
              Flank(0.96176, 1.04739, 0.96911, 0.96599, 1299.233), 1414.526, 1.08874);
  ExpectRoot(Root(r, Gear::kSun), "Example 1", "pinion",
             RootOf(0.89, 0.99183, 0.96388, 0.97, 394.860, 2.08725), 824.173);
  ExpectRoot(Wheel(g, root, r), "Example 1", "wheel",
             RootOf(0.92142, 0.99862, 0.96388, 0.97, 382.399, 2.25), 860.313);
}

TEST(PublishedExample, SpurPairOfExampleThreeThroughHardened) {
  // Tables 7 and 8: 310 HV and 260 HV (σHlim 780 and 714, σFlim 319 and 298, σ0.2 500 N/mm²,
  // a slip layer of 0.0281 mm), 10 000 h, VG 320,
  // Rz 18 µm on flanks and fillets, flank tolerance class 8 (the pinion, the coarser one);
  // KV = 1.05 of method B in full (entered), KHβ 1.92, KFβ 1.71. Printed: KHα = KFα = 1.23,
  // ZB 1.09, ZD 1.00, ZNT 0.96/1.03 (the wheel's 1.03 of the life line itself; the report's
  // ZN of 1.04 is the interpolated σHP over σHP,ref, which here follows from ZL, ZV and ZR
  // taken on their way to 1 below the knee), ZL 1.09/1.08, ZR 0.79/0.80, ZV 0.93/0.94, σH 802/735,
  // σHP 600/599, SH 0.75/0.82; YNT 0.92/0.95, YδrelT 0.98/0.99, YRrelT 0.96, YX 0.98, σF 110/111,
  // σFP 540/533, SF 4.91/4.80.
  const checks::SetGeometry g = PairGeometry(kExampleThree);
  const GearSteel pinionSteel{"V 310 HV", 206000, 0.3, 780, 319, SteelKind::kThroughHardened,
                              294,        500};
  const GearSteel wheelSteel{"V 260 HV", 206000, 0.3, 714, 298, SteelKind::kThroughHardened,
                             247,        500};
  const Service service{10000, 320, 18, 18};
  RatingInputs contact = PairLoad(kExampleThree, 1000, 360, 100, 8, 1.92);
  RatingInputs root = PairLoad(kExampleThree, 1000, 360, 100, 8, 1.71);
  for (RatingInputs* in : {&contact, &root}) {
    Serve(*in, service);
    in->steels = {pinionSteel, wheelSteel, wheelSteel};
    in->kV = 1.05;
  }
  const SetRating c = RateStresses(NominalShifts(g, 0.1, -0.1, 0), contact);
  // KFα follows from the line load with KHβ; the root stresses take it as entered.
  root.kHAlpha = c.sunSatellite.kFAlpha;
  const SetRating r = RateStresses(g, root);
  ExpectAsPrinted({{"c gamma alpha", c.sunSatellite.cGammaAlpha, 20.1, 0.1},
                   {"KH alpha", c.sunSatellite.kHAlpha, 1.23, 0.01},
                   {"KF alpha", c.sunSatellite.kFAlpha, 1.23, 0.01},
                   {"ZB", c.sunSatellite.pinion.zBD, 1.09, 0.01},
                   {"ZD", c.sunSatellite.wheel.zBD, 1.00, 0.01}},
                  "Example 3");
  ExpectFlank(c.sunSatellite.pinion, "Example 3", "pinion", Flank(0.96, 1.09, 0.93, 0.79, 802), 600,
              0.75);
  ExpectFlank(c.sunSatellite.wheel, "Example 3", "wheel", Flank(1.03, 1.08, 0.94, 0.80, 735), 599,
              0.82);
  ExpectRoot(Root(r, Gear::kSun), "Example 3", "pinion", RootOf(0.92, 0.98, 0.96, 0.98, 110, 4.91),
             540);
  ExpectRoot(Wheel(g, root, r), "Example 3", "wheel", RootOf(0.95, 0.99, 0.96, 0.98, 111, 4.80),
             533);
}

TEST(PublishedExample, SpurPairOfExampleFourCarburized) {
  // Tables 9 and 10: case carburized, 50 000 h, VG 320, flanks Rz 6 µm, fillets 18 µm, class 5;
  // KV = 1.00 of method B in full (entered; the simplified one is 1.0107), KHβ 1.18, KFβ 1.14.
  // Printed: KHα = KFα = 1.00, ZB 1.07, ZD 1.00, ZNT 0.91/0.96, ZL 1.05, ZR 0.96, ZV 0.97,
  // σH 1617/1512, σHP 1335/1412, SH 0.83/0.93; YNT 0.89/0.92, YδrelT 0.99/1.00, YRrelT 0.96,
  // YX 0.97, σF 574/518, σFP 823/860, SF 1.43/1.66.
  const checks::SetGeometry g = PairGeometry(ExampleFour());
  const Service service{50000, 320, 6, 18};
  RatingInputs contact = PairLoad(ExampleFour(), 9000, 360, 100, 5, 1.18);
  RatingInputs root = PairLoad(ExampleFour(), 9000, 360, 100, 5, 1.14);
  for (RatingInputs* in : {&contact, &root}) {
    Serve(*in, service);
    in->steels = {kCarburized, kCarburized, kCarburized};
    in->kV = 1.00;
  }
  const SetRating c = RateStresses(NominalShifts(g, 0.1, -0.1, 0), contact);
  root.kHAlpha = c.sunSatellite.kFAlpha;
  const SetRating r = RateStresses(g, root);
  ExpectAsPrinted({{"c gamma alpha", c.sunSatellite.cGammaAlpha, 18.9, 0.1},
                   {"KH alpha", c.sunSatellite.kHAlpha, 1.00, 0.01},
                   {"KF alpha", c.sunSatellite.kFAlpha, 1.00, 0.01},
                   {"ZB", c.sunSatellite.pinion.zBD, 1.07, 0.01},
                   {"ZD", c.sunSatellite.wheel.zBD, 1.00, 0.01}},
                  "Example 4");
  ExpectFlank(c.sunSatellite.pinion, "Example 4", "pinion", Flank(0.91, 1.05, 0.97, 0.96, 1617),
              1335, 0.83);
  ExpectFlank(c.sunSatellite.wheel, "Example 4", "wheel", Flank(0.96, 1.05, 0.97, 0.96, 1512), 1412,
              0.93);
  ExpectRoot(Root(r, Gear::kSun), "Example 4", "pinion", RootOf(0.89, 0.99, 0.96, 0.97, 574, 1.43),
             823);
  ExpectRoot(Wheel(g, root, r), "Example 4", "wheel", RootOf(0.92, 1.00, 0.96, 0.97, 518, 1.66),
             860);
}

TEST(PublishedExample, InternalPairOfExampleSixFactors) {
  // Table 14: 10 000 h, VG 320, flanks Rz 6 and 18 µm (12 µm the pair's mean), fillets 18 µm;
  // KV = 1.10 of method B in full (entered), KHβ 2.24, KFβ 1.89. Printed: KHα 1.24 (held at
  // εγ/(εα·Zε²)), KFα 1.31, ZB 1.01, ZD 1.00, ZNT 0.96/1.03 (the ring's of the life line
  // itself, as in Example 3), ZL 1.09/1.08, ZR 0.86/0.87, ZV 0.94/0.95, σH 572/568, σHP 662/660,
  // SH 1.16/1.16; YNT 0.92/0.95, YδrelT 0.99/1.10, YRrelT 0.96, YX 0.96, σF 72/102, σFP 534/578,
  // SF 7.40/5.66.
  auto [g, contact] = ExampleSix();
  const Service service{10000, 320, 12, 18};
  Serve(contact, service);
  contact.kV = 1.10;
  RatingInputs root = contact;
  contact.kHBeta = 2.24;
  root.kHBeta = 1.89;
  const SetRating c = RateStresses(NominalShifts(g, g.set.x1, 0.323, 0), contact);
  const MeshRating& m = c.satelliteRing;
  // KFα is checked to 1 %: it runs with the line load, whose KV and KHβ the report prints to
  // two digits (1.095 and 2.235 with its cγα of 20.8 give 1.307, ours 1.301).
  ExpectAsPrinted({{"c gamma alpha", m.cGammaAlpha, 20.8, 0.1},
                   {"KH alpha", m.kHAlpha, 1.24, 0.01},
                   {"KF alpha", m.kFAlpha, 1.31, kOnePercent * 1.31},
                   {"ZB", m.pinion.zBD, 1.01, 0.01},
                   {"ZD", m.wheel.zBD, 1.00, 0.01}},
                  "Example 6");
  ExpectFlank(m.pinion, "Example 6", "pinion", Flank(0.96, 1.09, 0.94, 0.86, 572), 662, 1.16);
  ExpectFlank(m.wheel, "Example 6", "ring", Flank(1.03, 1.08, 0.95, 0.87, 568), 660, 1.16);
  // KFα with the line load of KHβ, entered for the roots (the entry sets KHα too, which the
  // roots do not use).
  root.kHAlpha = m.kFAlpha;
  const SetRating r = RateStresses(g, root);
  ExpectRoot(RateRoot(g, root, r.satelliteRing, Gear::kSatellite), "Example 6", "pinion",
             RootOf(0.92, 0.99, 0.96, 0.96, 72, 7.40), 534);
  ExpectRoot(Root(r, Gear::kRing), "Example 6", "ring", RootOf(0.95, 1.10, 0.96, 0.96, 102, 5.66),
             578);
}

}  // namespace
}  // namespace planetary::strength::test
