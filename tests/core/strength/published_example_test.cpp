// The contact rating of a helical pair against the worked example the standard publishes for it:
// ISO/TR 6336-30, example 1 (Annex A, the single helical, case-carburized pair worked in full).
//
// The pair: z = 17/103, mn = 8 mm, αn = 20°, β = 15.8°, x1 = 0.1452 (the shift that closes the
// backlash at a = 500 mm), x2 = 0, tips 159.66/872.35 mm, b = 100 mm, steel on steel
// (E = 206 000 N/mm², ν = 0.3), T1 = 9000 Nm at n1 = 360 rev/min, KA = 1, accuracy grade 5 and
// KHβ = 1.16 as the example states it.
//
// It is rated here as the sun–satellite mesh of a set with one satellite and the carrier at rest,
// so that it is that pair alone; the ring (223 teeth) only completes the set and is not checked.
// Checked against the printed figures: Ft, v, ZH, ZE and Zβ to the digits printed (this rating
// works them as the example does), σH0 to 0.1 %, Zε, KV and σH to 1 %, and the tip diameters to
// 0.05 mm. Where the rating here is simpler than the example's, like is compared with like:
// - KV: the example works method B in full (resonance ratio, mesh stiffness, deviations) and gets
//   1.003; the simplified form of the grade table gives 1.0062 here, 0.3 % above.
// - KHα: the example gets 1.0 for this pair, which is what the rating takes throughout.
// - σH0 = σH / √(KA·Kγ·KV·KHβ) is independent of KV and agrees to 0.05 %; σH, with the KV of
//   this rating, lies 0.2 % above the printed value.
// - The sketch's geometry takes the tip shortening of the mesh (0.0012 mn here), the example
//   keeps the full tips: εα = 1.5478 against 1.549, Zε 0.1 % above.
// The example's root figures are not among those checked: its pinion is cut by a tool of
// dedendum 1.4 mn and tip radius 0.39 mn with a thickness allowance, and its YF, YS are those of
// the load at the outer point of single contact.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/checks/gear_set.h"
#include "core/strength/set_rating.h"
#include "rating_sets.h"

namespace planetary::strength::test {
namespace {

checks::GearSet ExampleOnePair() {
  checks::GearSet s;
  s.z1 = 17, s.zS = 103, s.z2 = 223;
  s.x1 = 0.14522, s.xS = 0, s.x2 = 0;
  s.mn = 8;
  s.alphaN = 20 * kDegree;
  s.beta = 15.8 * kDegree;
  s.haS = 1;
  s.aw = 500;
  return s;
}

RatingInputs ExampleOneLoad() {
  RatingInputs in;
  in.t1 = 9000;
  in.sunSpeed = 360;
  in.satellites = 1;
  in.faceWidth = 100;
  const GearSteel steel{"Case-hardened steel", 206000, 0.3, 1500, 500};
  in.steels = {steel, steel, steel};
  in.kA = 1;
  in.kGamma = 1;
  in.grade = 5;
  in.kHBeta = 1.16;
  return in;
}

TEST(PublishedExample, HelicalPairOfIsoTr6336Part30ExampleOne) {
  const checks::SetGeometry g = checks::DeriveGeometry(ExampleOnePair());
  const RatingInputs in = ExampleOneLoad();
  const MeshRating m = RateStresses(g, in).sunSatellite;
  EXPECT_NEAR(g.sun.da, 159.66, 0.05);
  EXPECT_NEAR(g.satellite.da, 872.35, 0.05);
  // εβ = 100·sin 15.8° / (π·8) = 1.08337, at or above 1: Zε = √(1/εα).
  EXPECT_NEAR(m.epsilonBeta, 1.08337, 1e-5);

  const double sigmaH0 = m.sigmaH / std::sqrt(in.kA * in.kGamma * m.kV * in.kHBeta);
  // Each figure to the digits printed where this rating follows the example's own method, to
  // 1 % where it is simpler (Zε through the tips, KV, and σH through both).
  const struct {
    std::string name;
    double rated, published, tolerance;
  } figures[] = {
      {"Ft", m.ft, 127352, 1e-5},          {"v", m.v, 2.664, 2e-4},
      {"ZH", m.zH, 2.39533, 1e-5},         {"ZE", m.zE, 189.8117, 1e-6},
      {"Zbeta", m.zBeta, 1.01944, 1e-5},   {"sigmaH0", sigmaH0, 1206.58, 1e-3},
      {"Zeps", m.zEpsilon, 0.803, 0.01},   {"KV", m.kV, 1.003, 0.01},
      {"sigmaH", m.sigmaH, 1301.35, 0.01},
  };
  for (const auto& f : figures) {
    EXPECT_NEAR(f.rated / f.published, 1.0, f.tolerance) << f.name << " " << f.rated;
  }
}

}  // namespace
}  // namespace planetary::strength::test
