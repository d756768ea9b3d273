#include "core/search/mesh_solver.h"

#include <gtest/gtest.h>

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
    d.AlphaN = kPi * GetParam().alphaNDeg / 180;
    d.Beta = kPi * GetParam().betaDeg / 180;
    d.X2Min = -3;
    d.X2Max = 0.5;
    d.HaS = 1;
    d.Mn = 2.5;
    d.PrepareMeshConstants();
    m = PrepareMeshConstants(d.AlphaN, d.Beta, d.Mn, d.HaS, d.X2Min, d.X2Max, d.K);
  }
  DesignFixture f;
  ToothDesign& d = f.design;
  MeshSetup m;
};

TEST_P(MeshOverValues, ConstantsHaveTheBitsOfTheDesignWindow) {
  EXPECT_EQ(m.TanAlphaN, d.TanAlphaN);
  EXPECT_EQ(m.AlphaT, d.AlphaT);
  EXPECT_EQ(m.TanAlphaT, d.TanAlphaT);
  EXPECT_EQ(m.InvAlphaT, d.InvAlphaT);
  EXPECT_EQ(m.CosAlphaT, std::cos(d.AlphaT));
  EXPECT_EQ(m.CosBeta, std::cos(d.Beta));
  EXPECT_EQ(m.SinPiOverK, std::sin(kPi / d.K));
  EXPECT_EQ(m.K, d.K);
}

// Every set of a broad grid, through both geometries: the same accepted sets with the same
// bits, the same rejected ones, and the sets without a working pressure angle rejected too.
TEST_P(MeshOverValues, AcceptsAndComputesAsTheDesignWindowExceptWithoutWorkingAngle) {
  int accepted = 0, rejected = 0, withoutAngle = 0;
  for (int z1 : {5, 6, 9, 17, 30}) {
    for (int zS : {5, 7, 12, 30}) {
      for (int z2 = zS + 2; z2 <= z1 + 2 * zS + 12; z2 += 1) {
        for (double x1 = -1.5; x1 <= 1.5; x1 += 0.25) {
          for (double xS = -1.5; xS <= 1.5; xS += 0.375) {
            f.state.Z1 = z1, f.state.ZS = zS, f.state.Z2 = z2;
            d.X1 = x1, d.XS = xS;
            d.Rejected = 0;
            d.SolveMesh();
            const Teeth t{z1, zS, z2};
            const Shifts x{x1, xS};
            const std::optional<Mesh> mesh = SolveMesh(m, t, x);
            EXPECT_EQ(WorkingInvolute(m, t, x), d.InvAlphaTW1);
            if (!(d.InvAlphaTW1 > 0)) {
              EXPECT_FALSE(mesh.has_value());
              ++withoutAngle;
              continue;
            }
            ASSERT_EQ(mesh.has_value(), d.Rejected == 0)
                << z1 << " " << zS << " " << z2 << " " << x1 << " " << xS;
            if (!mesh) {
              ++rejected;
              continue;
            }
            ++accepted;
            EXPECT_EQ(mesh->InvAlphaTW1, d.InvAlphaTW1);
            EXPECT_EQ(mesh->AlphaTW1, d.AlphaTW1);
            EXPECT_EQ(mesh->cosAlphaTW1, std::cos(d.AlphaTW1));
            EXPECT_EQ(mesh->AlphaTW2, d.AlphaTW2);
            EXPECT_EQ(mesh->XSPlusX2, d.XSPlusX2);
            EXPECT_EQ(mesh->X2, d.X2);
            EXPECT_EQ(mesh->X1PlusXS, d.X1PlusXS);
            EXPECT_EQ(mesh->Aw, d.Aw);
            d.SatelliteGap();
            EXPECT_EQ(SatelliteGap(m, t, x, *mesh), d.Gap);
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
      d.X1 = 0.1, d.XS = xS;
      d.X2Min = -10, d.X2Max = 5;
      d.Rejected = 0;
      d.SolveMesh();
      ASSERT_EQ(d.Rejected, 0);
      const double x2 = d.X2;
      for (int side = 0; side < 2; ++side) {
        double bound = side == 0 ? x2 - 1e-7 : x2 + 1e-7;
        for (int ulp = 0; ulp < 4; ++ulp) bound = std::nextafter(bound, -1e9);
        for (int step = 0; step < 8; ++step, bound = std::nextafter(bound, 1e9)) {
          (side == 0 ? d.X2Max : d.X2Min) = bound;
          d.Rejected = 0;
          d.SolveMesh();
          const MeshSetup m =
              PrepareMeshConstants(d.AlphaN, d.Beta, d.Mn, d.HaS, d.X2Min, d.X2Max, d.K);
          const std::optional<Mesh> mesh = SolveMesh(m, {30, 28, z2}, {0.1, xS});
          ASSERT_EQ(mesh.has_value(), d.Rejected == 0) << z2 << " " << xS << " " << step;
          ++(mesh ? accepted : rejected);
        }
        d.X2Min = -10, d.X2Max = 5;
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(rejected, 0);
}

TEST(MeshOverValues, GivesTheWorkedExample) {
  const MeshSetup m = PrepareMeshConstants(kPi * 20 / 180, 0, 1, 1, -5, 0, 3);
  const std::optional<Mesh> mesh = SolveMesh(m, {30, 30, 90}, {0.5, 0.5});
  ASSERT_TRUE(mesh.has_value());
  EXPECT_NEAR(mesh->AlphaTW1, 0.422313, 1e-6);
  EXPECT_NEAR(mesh->X2, -1.5, 1e-9);
  EXPECT_NEAR(mesh->Aw, 30.9061, 1e-4);
  EXPECT_NEAR(SatelliteGap(m, {30, 30, 90}, {0.5, 0.5}, *mesh), 20.3431, 1e-4);
  EXPECT_FALSE(SolveMesh(m, {30, 30, 91}, {0, 0}).has_value()) << "x2 = 0.467 beyond 0";
}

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
