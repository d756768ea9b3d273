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
// - KV comes here from the grade table's simplified form, in the report from method B in full.
// - σH and σF are compared only where the report's other factors are those of this rating:
//   KHα = KFα = 1 and a pitch-point contact stress (ZB = ZD = 1), that is Example 1 and the
//   wheel of Example 4; there this rating's method B gives the same KHα, KFα, ZB and ZD. This
//   rating takes KFβ = KHβ, so the report's KFβ is entered as KHβ for the root stresses.
// - Contact ratios follow from the printed tips; the report's own εα agree to 0.1 %.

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
  const RatingInputs in = PairLoad(kExampleOne, 9000, 360, 100, 5, 1.15610);
  const MeshRating m = RateStresses(g, in).sunSatellite;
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

TEST(PublishedExample, InternalPairOfExampleSix) {
  // Pinion z 15 in a ring of 99, mn 12, a 500 (x 0.323/0 closes the backlash), tips 211.75 and
  // 1166.00, b 125, T1 1 kNm at 360 rev/min, pinion rack 1.25/0.39 cut to xE 0.3048, the ring
  // cut to xE −0.0182 (its root circle 1218.44) by a pinion cutter of 20 teeth, x0 = 0 and tip
  // radius 0.001 mn, KA 1.3.
  // Rated as the satellite–ring mesh: a sun of 69 teeth at x1 = −0.6563 keeps the same centre
  // distance without tip shortening and carries Ft = 2000·1000/180 = 11 111 N with
  // T1 = 1000·828/180 = 4600 Nm, at the pinion's pitch-line speed.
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
  const GearSteel steel{"steel", 206000, 0.3, 780, 319};
  in.steels = {steel, steel, steel};
  in.racks = {Iso53ProfileA(), Rack(1.25, 0.39)};
  in.ringCutter = {20, 0, 1.25, 0.001};
  in.kA = 1.3;
  in.grade = 6;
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

}  // namespace
}  // namespace planetary::strength::test
