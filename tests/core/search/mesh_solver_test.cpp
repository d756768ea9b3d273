#include "core/search/mesh_solver.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "core/gear/gear_train.h"
#include "design_fixture.h"

namespace planetary {
namespace {

struct Angles {
  const char* name;
  double alphaNDeg, betaDeg;
};
std::ostream& operator<<(std::ostream& os, const Angles& a) {
  return os << a.name;
}

class MeshOverValues : public ::testing::TestWithParam<Angles> {
 protected:
  MeshOverValues() {
    d.Inputs.AlphaN = kPi * GetParam().alphaNDeg / 180;
    d.Inputs.Beta = kPi * GetParam().betaDeg / 180;
    d.Inputs.X2Min = -3;
    d.Inputs.X2Max = 0.5;
    d.Inputs.HaS = 1;
    d.Inputs.Mn = 2.5;
    d.PrepareMeshConstants();
    m = PrepareMeshConstants(d.Inputs.AlphaN, d.Inputs.Beta, d.Inputs.Mn, d.Inputs.HaS,
                             d.Inputs.X2Min, d.Inputs.X2Max, d.Inputs.K);
  }
  // The involute relations an accepted set fulfils, from the angles alone: the sun's working
  // angle carries the shift sum x1 + xS, the ring's the sum xS + x2 (ring teeth counted
  // negative), both meshes have the centre distance Aw, and x2 lies in its range.
  void ExpectInvoluteGeometry(Teeth t, Shifts x, const Mesh& mesh) const {
    const double alphaN = kPi * GetParam().alphaNDeg / 180, beta = kPi * GetParam().betaDeg / 180;
    const double alphaT = std::atan(std::tan(alphaN) / std::cos(beta));
    const double invT = std::tan(alphaT) - alphaT;
    const auto inv = [](double a) { return std::tan(a) - a; };
    EXPECT_NEAR(inv(mesh.AlphaTW1), 2 * (x.x1 + x.xS) / (t.z1 + t.zS) * std::tan(alphaN) + invT,
                1e-9);
    EXPECT_NEAR(inv(mesh.AlphaTW2), 2 * (x.xS + mesh.X2) / (t.zS - t.z2) * std::tan(alphaN) + invT,
                1e-9);
    const double pitch = 2.5 / 2 / std::cos(beta) * std::cos(alphaT);  // [mm] per tooth
    EXPECT_NEAR(mesh.Aw, (t.z1 + t.zS) * pitch / std::cos(mesh.AlphaTW1), 1e-9);
    EXPECT_NEAR(mesh.Aw, (t.z2 - t.zS) * pitch / std::cos(mesh.AlphaTW2), 1e-9);
    EXPECT_GE(mesh.X2, -3 - 1e-7);
    EXPECT_LE(mesh.X2, 0.5 + 1e-7);
  }

  DesignFixture f;
  ToothDesign& d = f.design;
  MeshSetup m;
};

TEST_P(MeshOverValues, ConstantsHaveTheBitsOfTheDesignWindow) {
  EXPECT_EQ(m.TanAlphaN, d.Constants.TanAlphaN);
  EXPECT_EQ(m.AlphaT, d.Constants.AlphaT);
  EXPECT_EQ(m.TanAlphaT, d.Constants.TanAlphaT);
  EXPECT_EQ(m.InvAlphaT, d.Constants.InvAlphaT);
  EXPECT_EQ(m.CosAlphaT, std::cos(d.Constants.AlphaT));
  EXPECT_EQ(m.CosBeta, std::cos(d.Inputs.Beta));
  EXPECT_EQ(m.SinPiOverK, std::sin(kPi / d.Inputs.K));
  EXPECT_EQ(m.K, d.Inputs.K);
}

// Every set of a broad grid, through both geometries: the same accepted sets with the same
// bits, each fulfilling the involute relations, the same rejected ones, and the sets without a
// working pressure angle rejected too.
TEST_P(MeshOverValues, AcceptsAndComputesAsTheDesignWindowExceptWithoutWorkingAngle) {
  int accepted = 0, rejected = 0, withoutAngle = 0;
  for (int z1 : {5, 6, 9, 17, 30}) {
    for (int zS : {5, 7, 12, 30}) {
      for (int z2 = zS + 2; z2 <= z1 + 2 * zS + 12; z2 += 1) {
        for (double x1 = -1.5; x1 <= 1.5; x1 += 0.25) {
          for (double xS = -1.5; xS <= 1.5; xS += 0.375) {
            f.state.Z1 = z1, f.state.ZS = zS, f.state.Z2 = z2;
            d.Geometry.X1 = x1, d.Geometry.XS = xS;
            d.Geometry.Rejected = 0;
            d.SolveMesh();
            const Teeth t{z1, zS, z2};
            const Shifts x{x1, xS};
            const std::optional<Mesh> mesh = SolveMesh(m, t, x);
            EXPECT_EQ(WorkingInvolute(m, t, x), d.Geometry.InvAlphaTW1);
            if (!(d.Geometry.InvAlphaTW1 > 0)) {
              EXPECT_FALSE(mesh.has_value());
              ++withoutAngle;
              continue;
            }
            ASSERT_EQ(mesh.has_value(), d.Geometry.Rejected == 0)
                << z1 << " " << zS << " " << z2 << " " << x1 << " " << xS;
            if (!mesh) {
              ++rejected;
              continue;
            }
            ++accepted;
            ExpectInvoluteGeometry(t, x, *mesh);
            EXPECT_EQ(mesh->InvAlphaTW1, d.Geometry.InvAlphaTW1);
            EXPECT_EQ(mesh->AlphaTW1, d.Geometry.AlphaTW1);
            EXPECT_EQ(mesh->cosAlphaTW1, std::cos(d.Geometry.AlphaTW1));
            EXPECT_EQ(mesh->AlphaTW2, d.Geometry.AlphaTW2);
            EXPECT_EQ(mesh->XSPlusX2, d.Geometry.XSPlusX2);
            EXPECT_EQ(mesh->X2, d.Geometry.X2);
            EXPECT_EQ(mesh->X1PlusXS, d.Geometry.X1PlusXS);
            EXPECT_EQ(mesh->Aw, d.Geometry.Aw);
            d.SatelliteGap();
            EXPECT_EQ(SatelliteGap(m, t, x, *mesh), d.Geometry.Gap);
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 100);
  EXPECT_GT(rejected, 100);
  EXPECT_GT(withoutAngle, 0) << "the grid reaches sets without a working angle";
}

INSTANTIATE_TEST_SUITE_P(Angles, MeshOverValues,
                         ::testing::Values(Angles{"Spur20", 20, 0}, Angles{"Spur25", 25, 0},
                                           Angles{"Helix15", 20, 15},
                                           Angles{"Helix32At25", 25, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bounds of the ring's AMC range placed on a set's X2, a few units in the last place either
// side: the sets right at a bound are decided by the exact evaluation, as in the design window.
TEST(MeshOverValues, DecidesSetsAtTheBoundsOfTheRingRangeAsTheDesignWindow) {
  DesignFixture f;
  ToothDesign& d = f.design;
  d.PrepareMeshConstants();
  int accepted = 0, rejected = 0;
  for (int z2 : {84, 86, 89}) {
    for (double xS : {-0.4, 0.0, 0.35}) {
      f.state.Z1 = 30, f.state.ZS = 28, f.state.Z2 = z2;
      d.Geometry.X1 = 0.1, d.Geometry.XS = xS;
      d.Inputs.X2Min = -10, d.Inputs.X2Max = 5;
      d.Geometry.Rejected = 0;
      d.SolveMesh();
      ASSERT_EQ(d.Geometry.Rejected, 0);
      const double x2 = d.Geometry.X2;
      for (int side = 0; side < 2; ++side) {
        double bound = side == 0 ? x2 - 1e-7 : x2 + 1e-7;
        for (int ulp = 0; ulp < 4; ++ulp) bound = std::nextafter(bound, -1e9);
        for (int step = 0; step < 8; ++step, bound = std::nextafter(bound, 1e9)) {
          (side == 0 ? d.Inputs.X2Max : d.Inputs.X2Min) = bound;
          d.Geometry.Rejected = 0;
          d.SolveMesh();
          const MeshSetup m =
              PrepareMeshConstants(d.Inputs.AlphaN, d.Inputs.Beta, d.Inputs.Mn, d.Inputs.HaS,
                                   d.Inputs.X2Min, d.Inputs.X2Max, d.Inputs.K);
          const std::optional<Mesh> mesh = SolveMesh(m, {30, 28, z2}, {0.1, xS});
          ASSERT_EQ(mesh.has_value(), d.Geometry.Rejected == 0) << z2 << " " << xS << " " << step;
          ++(mesh ? accepted : rejected);
        }
        d.Inputs.X2Min = -10, d.Inputs.X2Max = 5;
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(rejected, 0);
}

// 20°, spur, module 1, h*aS = 1, K = 3; the worked values of these sets, to the digits given.
struct WorkedCase {
  const char* name;
  Teeth t;
  Shifts x;
  double x2Max;
  double alphaTW1, alphaTW2, x2, aw;
};
std::ostream& operator<<(std::ostream& os, const WorkedCase& c) {
  return os << c.name;
}

class WorkedSet : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedSet, HasItsWorkedGeometry) {
  const WorkedCase& c = GetParam();
  const MeshSetup m = PrepareMeshConstants(kPi * 20 / 180, 0, 1, 1, -5, c.x2Max, 3);
  const std::optional<Mesh> mesh = SolveMesh(m, c.t, c.x);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_NEAR(mesh->AlphaTW1, c.alphaTW1, 5e-7);
  EXPECT_NEAR(mesh->AlphaTW2, c.alphaTW2, 5e-7);
  EXPECT_NEAR(mesh->X2, c.x2, 5e-6);
  EXPECT_NEAR(mesh->X1PlusXS, c.x.x1 + c.x.xS, 1e-15);
  EXPECT_NEAR(mesh->Aw, c.aw, 5e-5);
}

// αt = 20° = 0.349066 rad, inv αt = 0.014904, tan αt = 0.36397.
INSTANTIATE_TEST_SUITE_P(
    Sets, WorkedSet,
    ::testing::Values(
        // no shifts: both working angles are αt, Aw = (30 + 30)/2, and the ring needs none
        WorkedCase{"Standard", {30, 30, 90}, {0, 0}, 0, 0.349066, 0.349066, 0, 30},
        // inv αtw1 = 2 · 1/60 · 0.36397 + 0.014904 = 0.027036 → αtw1 = 0.422313; 60/60 = 1 keeps
        // αtw2 = αtw1, so xS + x2 = -(x1 + xS) = -1: x2 = -1.5; Aw = 30 · cos 20° / cos αtw1
        WorkedCase{
            "HalfModuleShifts", {30, 30, 90}, {0.5, 0.5}, 0, 0.422313, 0.422313, -1.5, 30.9061},
        // 57/57 = 1 again: x2 = -(0.3 + 0.2) - 0.2 = -0.7; inv αtw1 = 2 · 0.5/57 · 0.36397 +
        // 0.014904 = 0.021290 → αtw1 = 0.391385, Aw = 28.5 · cos 20° / cos αtw1 = 28.9721
        WorkedCase{"UnevenSet", {27, 30, 87}, {0.3, 0.2}, 0, 0.391385, 0.391385, -0.7, 28.9721},
        // C = cos 20° · 61/60 = 0.955354 → αtw2 = 0.299940, inv αtw2 = 0.0093305; xS + x2 =
        // (0.0093305 - 0.014904) · (30 - 91) / 2 / 0.36397 = 0.46708, beyond 0 but within 0.5
        WorkedCase{"OneRingToothMore", {30, 30, 91}, {0, 0}, 0.5, 0.349066, 0.299940, 0.46708, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorkedSet, GapBetweenNeighbouringSatellites) {
  const MeshSetup m = PrepareMeshConstants(kPi * 20 / 180, 0, 1, 1, -5, 0, 3);
  // Aw = 30: 2 · 30 · sin 60° = 51.962 less the satellite's tip circle of 32 mm.
  const std::optional<Mesh> standard = SolveMesh(m, {30, 30, 90}, {0, 0});
  ASSERT_TRUE(standard.has_value());
  EXPECT_NEAR(SatelliteGap(m, {30, 30, 90}, {0, 0}, *standard), 19.962, 5e-4);
  // 2 · 30.9061 · sin 60° = 53.5309 less the tip circle 33.1878 of the shifted satellite.
  const std::optional<Mesh> shifted = SolveMesh(m, {30, 30, 90}, {0.5, 0.5});
  ASSERT_TRUE(shifted.has_value());
  EXPECT_NEAR(SatelliteGap(m, {30, 30, 90}, {0.5, 0.5}, *shifted), 20.3431, 5e-5);
}

TEST(WorkedSet, RingRangeDecidesOneToothMore) {
  const MeshSetup m = PrepareMeshConstants(kPi * 20 / 180, 0, 1, 1, -5, 0, 3);
  EXPECT_FALSE(SolveMesh(m, {30, 30, 91}, {0, 0}).has_value()) << "x2 = 0.467 beyond 0";
}

struct EdgeCase {
  const char* name;
  Teeth t;
  Shifts x;
};
std::ostream& operator<<(std::ostream& os, const EdgeCase& c) {
  return os << c.name;
}

class RingCosineOfOne : public ::testing::TestWithParam<EdgeCase> {};

// C = cos αtw1 · (z2 - zS) / (z1 + zS) of 1 or more has no working angle of the ring mesh
// (√(1 - C²) is 0 or imaginary): the set is refused before that square root is taken, so no
// division by zero nor invalid operation occurs.
TEST_P(RingCosineOfOne, IsRefusedBeforeItsSquareRoot) {
  const EdgeCase& c = GetParam();
  const MeshSetup m = PrepareMeshConstants(kPi * 20 / 180, 0, 1, 1, -100, 100, 3);
  const std::optional<SunMesh> sun = SolveSunMesh(WorkingInvolute(m, c.t, c.x));
  ASSERT_TRUE(sun.has_value());
  ASSERT_GE(sun->cosAngle * (c.t.z2 - c.t.zS) / (c.t.z1 + c.t.zS), 1);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_FALSE(SolveMesh(m, c.t, c.x).has_value());
  EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, RingCosineOfOne,
    ::testing::Values(
        // cos 20° · 64/60 = 1.0023 and · 63/57 = 1.0386
        EdgeCase{"OneToothBeyond", {30, 30, 94}, {0, 0}},
        EdgeCase{"SmallSatellite", {30, 27, 90}, {0, 0}},
        // xS chosen so that cos αtw1 · 46/42 rounds to 1 exactly (αtw1 = 24.07°)
        EdgeCase{"ExactlyOne", {20, 22, 68}, {0.1, 0.57450135843033878}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveSunMesh, RefusesAWorkingInvoluteThatIsNotPositive) {
  EXPECT_FALSE(SolveSunMesh(0.0).has_value());
  EXPECT_FALSE(SolveSunMesh(-1e-9).has_value());
  EXPECT_FALSE(SolveSunMesh(std::numeric_limits<double>::quiet_NaN()).has_value());
  const std::optional<SunMesh> sun = SolveSunMesh(0.014904);
  ASSERT_TRUE(sun.has_value());
  EXPECT_NEAR(sun->angle, kPi * 20 / 180, 1e-5);
  EXPECT_EQ(sun->cosAngle, std::cos(sun->angle));
}

}  // namespace
}  // namespace planetary
