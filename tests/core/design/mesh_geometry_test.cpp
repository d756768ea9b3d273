/*
 * Checks the geometry of one planetary tooth set against quoted and derived values: working
 * pressure angles, the ring's shift coefficient, centre distance, gap and diameters. The constants
 * for pressure and helix angle are prepared first; Solve then puts teeth and shifts into state and
 * design and runs SolveMesh. SatelliteGap and SketchDiameters come after that and work on the
 * results it left in the design. The Involute tests call SolveInvolute on its own, with ordinary,
 * extreme and unreachable targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "design_fixture.h"

namespace planetary {
namespace {

// One candidate set evaluated with the window's defaults (20°, β = 0, module 1, h*aS = 1).
struct MeshFixture : DesignFixture {
  MeshFixture() { design.PrepareMeshConstants(); }
  void Solve(int z1, int zS, int z2, double x1, double xS) {
    state.Z1 = z1;
    state.ZS = zS;
    state.Z2 = z2;
    design.X1 = x1;
    design.XS = xS;
    // Cleared here, so a test that solves several sets reads the verdict on the last one.
    design.Rejected = 0;
    design.SolveMesh();
  }
};

// The values as they are quoted, to the digits quoted.
void ExpectQuoted(double value, double quoted, int decimals) {
  // Half a unit of the last quoted digit: with 5 decimals, 0.36397 accepts values within 0.000005
  // of it.
  EXPECT_NEAR(value, quoted, 0.5 * std::pow(10.0, -decimals));
}

TEST(MeshConstants, TwentyDegreesSpurGear) {
  MeshFixture f;
  ExpectQuoted(f.design.TanAlphaN, 0.36397, 5);
  EXPECT_EQ(f.design.AlphaT, f.design.AlphaN);
  ExpectQuoted(f.design.InvAlphaT, 0.014904, 6);
}

TEST(MeshConstants, HelixWidensTheTransverseAngle) {
  MeshFixture f;
  f.design.Beta = kPi * 30 / 180;
  // The constants follow Beta when they are prepared again: tan αt = 0.36397 / cos 30° = 0.42027,
  // about 22.8° instead of 20°.
  f.design.PrepareMeshConstants();
  EXPECT_DOUBLE_EQ(std::tan(f.design.AlphaT), std::tan(f.design.AlphaN) / std::cos(f.design.Beta));
}

TEST(MeshGeometry, ZeroShiftsStandardSet) {
  MeshFixture f;
  // 30 + 30 and 90 - 30 both make 60, so both meshes run at the unshifted 20° (0.349066 rad).
  f.Solve(30, 30, 90, 0, 0);
  const ToothDesign& d = f.design;
  EXPECT_EQ(d.Rejected, 0);
  ExpectQuoted(d.AlphaTW1, 0.349066, 6);
  ExpectQuoted(d.AlphaTW2, 0.349066, 6);
  EXPECT_NEAR(d.XSPlusX2, 0, 1e-12);
  EXPECT_NEAR(d.X2, 0, 1e-12);
  ExpectQuoted(d.Aw, 30, 9);
  f.design.K = 3;
  f.design.SatelliteGap();
  ExpectQuoted(2 * d.Aw * std::sin(kPi / 3), 51.962, 3);
  // The distance between neighbouring satellite axes, 51.962, less the satellite's tip diameter of
  // 32.
  ExpectQuoted(d.Gap, 19.962, 3);
  f.design.SketchDiameters();
  ExpectQuoted(d.DW1, 30, 9);
  ExpectQuoted(d.DWS, 30, 9);
  ExpectQuoted(d.DW2, 90, 9);
  ExpectQuoted(d.DA1, 32, 9);
  ExpectQuoted(d.DAS, 32, 9);
  // The ring's teeth point inwards, so its tip circle is the smaller one: 90 - 2 = 88.
  ExpectQuoted(d.DA2, 88, 9);
}

TEST(MeshGeometry, HalfModuleShiftsOnSunAndSatellite) {
  MeshFixture f;
  f.Solve(30, 30, 90, 0.5, 0.5);
  const ToothDesign& d = f.design;
  EXPECT_EQ(d.Rejected, 0);
  // The involute 2·(0.5 + 0.5)/60·0.36397 + 0.014904 = 0.027036 belongs to 0.422313 rad, and Aw
  // grows to 30·cos 20° / cos 0.422313 = 30.9061.
  ExpectQuoted(d.AlphaTW1, 0.422313, 6);
  ExpectQuoted(d.AlphaTW2, 0.422313, 6);
  ExpectQuoted(d.XSPlusX2, -1.0, 9);
  ExpectQuoted(d.X2, -1.5, 9);
  ExpectQuoted(d.Aw, 30.9061, 4);
  f.design.K = 3;
  f.design.SatelliteGap();
  ExpectQuoted(d.Gap, 20.3431, 4);
  ExpectQuoted(2 * d.Aw * std::sin(kPi / 3) - d.Gap, 33.1878, 4);  // satellite tip of the gap
  f.design.SketchDiameters();
  ExpectQuoted(d.DW1, 30.9061, 4);
  ExpectQuoted(d.DWS, 30.9061, 4);
  ExpectQuoted(d.DW2, 92.7183, 4);
  ExpectQuoted(d.DA1, 32.8122, 4);
  ExpectQuoted(d.DAS, 32.8122, 4);
  ExpectQuoted(d.DA2, 90.8122, 4);
  ExpectQuoted((33 - d.DA1) / 2, 0.0939, 4);  // tip shortening of the sun–satellite mesh
}

TEST(MeshGeometry, RingCoefficientOfAnUnevenSet) {
  MeshFixture f;
  f.Solve(27, 30, 87, 0.3, 0.2);
  EXPECT_EQ(f.design.Rejected, 0);
  ExpectQuoted(f.design.X2, -0.7, 9);
  ExpectQuoted(f.design.Aw, 28.9721, 4);
}

TEST(MeshGeometry, RingCountsNegativeInTheShiftSum) {
  MeshFixture f;
  f.Solve(30, 30, 90, 0.3, 0.1);
  // Both meshes have 60 as their tooth sum or difference and share one centre distance, so their
  // angles agree. The ring then has to cancel x1 + xS and, once more, xS.
  EXPECT_DOUBLE_EQ(f.design.AlphaTW2, f.design.AlphaTW1);
  EXPECT_NEAR(f.design.X2, -0.3 - 2 * 0.1, 1e-12);
}

TEST(MeshGeometry, RingRangeDecidesOneToothMoreOrLess) {
  MeshFixture f;
  // A ring with one tooth too many needs x2 = 0.46708, which the default range refuses and X2Max =
  // 0.5 admits.
  f.Solve(30, 30, 91, 0, 0);
  EXPECT_EQ(f.design.Rejected, 1);
  f.design.X2Max = 0.5;
  f.Solve(30, 30, 91, 0, 0);
  EXPECT_EQ(f.design.Rejected, 0);
  // (91 - 30) / 60·cos 20° = 0.955354.
  ExpectQuoted(std::cos(f.design.AlphaTW2), 0.955354, 6);
  ExpectQuoted(f.design.XSPlusX2, 0.46708, 5);
  ExpectQuoted(f.design.X2, 0.46708, 5);
  f.design.X2Max = 0;
  f.Solve(30, 30, 89, 0, 0);
  ExpectQuoted(f.design.X2, -0.53025, 5);
  EXPECT_EQ(f.design.Rejected, 0);
}

// Sun 12, satellite 10, ring 36: the working involute 2·(x1 + xS)/22·tan αn + inv αt is zero
// at x1 + xS = -0.45043. Below it no working pressure angle exists, whatever the Newton
// iteration returns; the set of -0.49 and -0.30 would otherwise pass every later test.
TEST(MeshGeometry, NoWorkingAngleWithoutAPositiveInvolute) {
  struct Case {
    double x1, xS;
    bool exists;
  };
  // The third and fourth sets lie on either side of the limit, with sums of -0.4505 and -0.45.
  for (const Case& c : {Case{-0.49, -0.30, false}, Case{-0.5, -0.5, false},
                        Case{-0.25, -0.2005, false}, Case{-0.25, -0.2, true}, Case{0, 0, true}}) {
    MeshFixture f;
    f.Solve(12, 10, 36, c.x1, c.xS);
    EXPECT_EQ(f.design.InvAlphaTW1 > 0, c.exists) << c.x1 << " " << c.xS;
    if (c.exists) {
      EXPECT_GT(f.design.AlphaTW1, 0);
    } else {
      // Rejected is checked just for the sets without an angle; one with an angle can still fail a
      // later limit, such as the range of x2.
      EXPECT_EQ(f.design.Rejected, 1) << c.x1 << " " << c.xS;
    }
  }
}

struct WindowCase {
  int z2;
  bool inWindow;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "z2 " << c.z2;
}

class CosineWindow : public testing::TestWithParam<WindowCase> {};

// Sun and satellite of 30 teeth without shifts: the window 0.7 < C < 1 holds for
// 44.7 < z2 - 30 < 63.85.
TEST_P(CosineWindow, EndsTheEvaluationEarly) {
  MeshFixture f;
  f.design.X2Min = -100;
  f.design.X2Max = 100;
  // -1 is no possible angle or distance, so finding it afterwards shows that SolveMesh stopped
  // before it assigned these fields.
  f.design.AlphaTW2 = -1;
  f.design.Aw = -1;
  f.Solve(30, 30, GetParam().z2, 0, 0);
  if (GetParam().inWindow) {
    EXPECT_GT(f.design.AlphaTW2, 0);
    EXPECT_GT(f.design.Aw, 0);
  } else {
    EXPECT_EQ(f.design.Rejected, 1);
    EXPECT_EQ(f.design.AlphaTW2, -1);
    EXPECT_EQ(f.design.Aw, -1);
  }
}

// C = (z2 - 30)/60·cos 20° gives 0.689 for 74, 0.705 for 75, 0.987 for 93 and 1.002 for 94: the
// last tooth number outside and the first inside at both ends.
INSTANTIATE_TEST_SUITE_P(Z2, CosineWindow,
                         testing::Values(WindowCase{74, false}, WindowCase{75, true},
                                         WindowCase{93, true}, WindowCase{94, false}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           return "z2_" + std::to_string(info.param.z2);
                         });

TEST(Involute, FindsTheTransverseAngleFromItsInvolute) {
  MeshFixture f;
  EXPECT_NEAR(SolveInvolute(f.design.InvAlphaT), f.design.AlphaT, 1e-6);
  const double a = SolveInvolute(0.5);  // beyond inv(0.9): first step overshoots
  EXPECT_NEAR(std::tan(a) - a, 0.5, 1e-9);
}

// Near zero tan a - a behaves as a³/3 and its slope as a², so a Newton step takes off about a
// third of the angle. The iteration creeps towards zero and stops short of it.
TEST(Involute, ZeroTargetEndsAtASmallPositiveAngle) {
  const double a = SolveInvolute(0);
  EXPECT_GT(a, 1e-6);
  EXPECT_LT(a, 3e-6);
}

TEST(Involute, NegativeTargetEndsAtTheFirstAngleNotPositive) {
  const double a = SolveInvolute(-0.01);
  EXPECT_LE(a, 0);
  EXPECT_TRUE(std::isfinite(a));
}

TEST(Involute, VanishingSlopeEndsAtTheCurrentAngle) {
  // A target whose first step lands at 5e-9 rad, where tan²a is 0 in doubles.
  const double target = InvoluteResidual(0.9, 0) - (0.9 - 5e-9) * InvoluteSlope(0.9);
  // Repeats the first Newton step from 0.9. The two assertions after it confirm that this step
  // really lands on a positive angle with zero slope, without which the last line would prove
  // nothing.
  const double first = 0.9 - InvoluteResidual(0.9, target) / InvoluteSlope(0.9);
  ASSERT_GT(first, 0);
  ASSERT_EQ(InvoluteSlope(first), 0);
  EXPECT_EQ(SolveInvolute(target), first);
}

TEST(Involute, AnyTargetGivesANumber) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double target : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 1e300, -1e300, 1.4,
                        3.0, 1e-300, -1e-300, -5e-324}) {
    EXPECT_TRUE(std::isfinite(SolveInvolute(target))) << target;
  }
  // The fine sweep looks for single targets between the picked ones at which the iteration might
  // diverge.
  for (double target = -3; target <= 3; target += 0.001) {
    ASSERT_TRUE(std::isfinite(SolveInvolute(target))) << target;
  }
}

TEST(Involute, MeshUsesTheSolutionNewtonGives) {
  MeshFixture f;
  // The second pass solves the same grid again from the state the first one left, so an angle
  // carried over from an earlier set would show as a difference.
  for (int pass = 0; pass < 2; ++pass) {
    for (int zS = 5; zS <= 60; zS += 5) {
      for (double x = -0.5; x <= 1; x += 0.05) {
        f.Solve(30, zS, 90, x, 0.25 - x / 3);
        ASSERT_EQ(f.design.AlphaTW1, SolveInvolute(f.design.InvAlphaTW1));
      }
    }
  }
}

}  // namespace
}  // namespace planetary
