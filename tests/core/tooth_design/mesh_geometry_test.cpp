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
    design.Geometry.X1 = x1;
    design.Geometry.XS = xS;
    design.Geometry.Rejected = 0;
    design.SolveMesh();
  }
  // The geometry a selection of the solved set works, as the sketch and the data sheet read it.
  checks::SetGeometry Selected() const {
    const SetGeometry& g = design.Geometry;
    const SolutionRecord row{state.Z1, state.ZS, state.Z2, true, g.X1, g.XS, g.X2, g.Gap, 0, g.Aw};
    return SelectionOf(row, design.Inputs, state.Version, state.RatioEntered).geometry;
  }
};

// The values as they are quoted, to the digits quoted.
void ExpectQuoted(double value, double quoted, int decimals) {
  EXPECT_NEAR(value, quoted, 0.5 * std::pow(10.0, -decimals));
}

TEST(MeshConstants, TwentyDegreesSpurGear) {
  MeshFixture f;
  ExpectQuoted(f.design.Constants.TanAlphaN, 0.36397, 5);
  EXPECT_EQ(f.design.Constants.AlphaT, f.design.Inputs.AlphaN);
  ExpectQuoted(f.design.Constants.InvAlphaT, 0.014904, 6);
}

TEST(MeshConstants, HelixWidensTheTransverseAngle) {
  MeshFixture f;
  f.design.Inputs.Beta = kPi * 30 / 180;
  f.design.PrepareMeshConstants();
  EXPECT_DOUBLE_EQ(std::tan(f.design.Constants.AlphaT),
                   std::tan(f.design.Inputs.AlphaN) / std::cos(f.design.Inputs.Beta));
}

// A set's values to the digits worked out by hand (20°, spur, module 1): inv αtw1 =
// 2 · (x1 + xS)/(z1 + zS) · tan 20° + inv 20°, C = cos αtw1 · (z2 - zS)/(z1 + zS) = cos αtw2,
// xS + x2 = (inv αtw2 - inv 20°) · (zS - z2)/2/tan 20°, Aw = (z1 + zS)/2 · cos 20°/cos αtw1.
struct WorkedCase {
  const char* name;
  int z1, zS, z2;
  double x1, xS, x2Max;
  double alphaTW1, alphaTW2;  // to 6 decimals
  double xSPlusX2, x2;
  int shiftDecimals;  // of xS + x2 and x2: exact where (z2 - zS)/(z1 + zS) = 1 makes αtw2 = αtw1
  double aw;          // to 4 decimals
  int rejected;
};

void PrintTo(const WorkedCase& c, std::ostream* os) {
  *os << c.name;
}

class WorkedSet : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedSet, HasItsWorkedGeometry) {
  const WorkedCase& c = GetParam();
  MeshFixture f;
  f.design.Inputs.X2Max = c.x2Max;
  f.Solve(c.z1, c.zS, c.z2, c.x1, c.xS);
  const ToothDesign& d = f.design;
  EXPECT_EQ(d.Geometry.Rejected, c.rejected);
  ExpectQuoted(d.Geometry.AlphaTW1, c.alphaTW1, 6);
  ExpectQuoted(d.Geometry.AlphaTW2, c.alphaTW2, 6);
  ExpectQuoted(d.Geometry.XSPlusX2, c.xSPlusX2, c.shiftDecimals);
  ExpectQuoted(d.Geometry.X2, c.x2, c.shiftDecimals);
  if (c.z2 - c.zS == c.z1 + c.zS) {
    EXPECT_DOUBLE_EQ(d.Geometry.AlphaTW2, d.Geometry.AlphaTW1);
  }
  ExpectQuoted(d.Geometry.X1PlusXS, c.x1 + c.xS, 12);
  ExpectQuoted(d.Geometry.Aw, c.aw, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, WorkedSet,
    testing::Values(
        // without shifts both working angles are 20° = 0.349066 rad and the ring needs none
        WorkedCase{"ZeroShifts", 30, 30, 90, 0, 0, 0, 0.349066, 0.349066, 0, 0, 12, 30, 0},
        // (z2 - zS)/(z1 + zS) = 1 keeps αtw2 = αtw1, so xS + x2 = -(x1 + xS)
        WorkedCase{"HalfModuleShifts", 30, 30, 90, 0.5, 0.5, 0, 0.422313, 0.422313, -1, -1.5, 9,
                   30.9061, 0},
        WorkedCase{"RingCountsNegative", 30, 30, 90, 0.3, 0.1, 0, 0.382147, 0.382147, -0.4, -0.5,
                   12, 30.3824, 0},
        WorkedCase{"UnevenSet", 27, 30, 87, 0.3, 0.2, 0, 0.391385, 0.391385, -0.5, -0.7, 9, 28.9721,
                   0},
        // C = cos 20° · 61/60 = 0.955354: x2 = 0.46708 lies beyond 0 but within 0.5
        WorkedCase{"OneRingToothMore", 30, 30, 91, 0, 0, 0, 0.349066, 0.299940, 0.46708, 0.46708, 5,
                   30, 1},
        WorkedCase{"OneRingToothMoreWithinHalf", 30, 30, 91, 0, 0, 0.5, 0.349066, 0.299940, 0.46708,
                   0.46708, 5, 30, 0},
        // C = cos 20° · 59/60 = 0.924031
        WorkedCase{"OneRingToothLess", 30, 30, 89, 0, 0, 0, 0.349066, 0.392303, -0.53025, -0.53025,
                   5, 30, 0}),
    [](const testing::TestParamInfo<WorkedCase>& info) { return info.param.name; });

// The tip clearance of neighbouring satellites and, from the selection of the set, the
// diameters the sketch draws, of two worked sets.
TEST(MeshGeometry, StandardSetGapAndDiameters) {
  MeshFixture f;
  f.Solve(30, 30, 90, 0, 0);
  const ToothDesign& d = f.design;
  f.design.Inputs.K = 3;
  f.design.SatelliteGap();
  ExpectQuoted(2 * d.Geometry.Aw * std::sin(kPi / 3), 51.962, 3);
  ExpectQuoted(d.Geometry.Gap, 19.962, 3);
  const checks::SetGeometry g = f.Selected();
  ExpectQuoted(g.dw1, 30, 9);
  ExpectQuoted(g.dwS2, 30, 9);
  ExpectQuoted(g.dwS1, 30, 9);
  ExpectQuoted(g.dw2, 90, 9);
  ExpectQuoted(g.sketchDa1, 32, 9);
  ExpectQuoted(g.sketchDaS, 32, 9);
  ExpectQuoted(g.sketchDa2, 88, 9);
}

TEST(MeshGeometry, HalfModuleShiftsGapAndDiameters) {
  MeshFixture f;
  f.Solve(30, 30, 90, 0.5, 0.5);
  const ToothDesign& d = f.design;
  f.design.Inputs.K = 3;
  f.design.SatelliteGap();
  ExpectQuoted(d.Geometry.Gap, 20.3431, 4);
  ExpectQuoted(2 * d.Geometry.Aw * std::sin(kPi / 3) - d.Geometry.Gap, 33.1878,
               4);  // satellite tip of the gap
  const checks::SetGeometry g = f.Selected();
  ExpectQuoted(g.dw1, 30.9061, 4);
  ExpectQuoted(g.dwS2, 30.9061, 4);
  ExpectQuoted(g.dwS1, 30.9061, 4);
  ExpectQuoted(g.dw2, 92.7183, 4);
  ExpectQuoted(g.sketchDa1, 32.8122, 4);
  ExpectQuoted(g.sketchDaS, 32.8122, 4);
  ExpectQuoted(g.sketchDa2, 90.8122, 4);
  ExpectQuoted((33 - g.sketchDa1) / 2, 0.0939, 4);  // tip shortening of the sun–satellite mesh
}

// Sun 12, satellite 10, ring 36: the working involute 2·(x1 + xS)/22·tan αn + inv αt is zero
// at x1 + xS = -0.45043. Below it no working pressure angle exists, whatever the Newton
// iteration returns; the set of -0.49 and -0.30 would otherwise pass every later test.
TEST(MeshGeometry, NoWorkingAngleWithoutAPositiveInvolute) {
  struct Case {
    double x1, xS;
    bool exists;
  };
  for (const Case& c : {Case{-0.49, -0.30, false}, Case{-0.5, -0.5, false},
                        Case{-0.25, -0.2005, false}, Case{-0.25, -0.2, true}, Case{0, 0, true}}) {
    MeshFixture f;
    f.Solve(12, 10, 36, c.x1, c.xS);
    EXPECT_EQ(f.design.Geometry.InvAlphaTW1 > 0, c.exists) << c.x1 << " " << c.xS;
    if (c.exists) {
      EXPECT_GT(f.design.Geometry.AlphaTW1, 0);
    } else {
      EXPECT_EQ(f.design.Geometry.Rejected, 1) << c.x1 << " " << c.xS;
    }
  }
}

struct WindowCase {
  const char* name;
  int z1, zS, z2;
  double x1, xS;
  bool inWindow;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class CosineWindow : public testing::TestWithParam<WindowCase> {};

// C = cos αtw1 · (z2 - zS) / (z1 + zS) must lie in 0.7 < C < 1. A set outside ends the
// evaluation: the ring mesh's values and Aw keep those of the set before.
TEST_P(CosineWindow, EndsTheEvaluationEarly) {
  const WindowCase& c = GetParam();
  MeshFixture f;
  f.design.Inputs.X2Min = -100;
  f.design.Inputs.X2Max = 100;
  f.design.Geometry.AlphaTW2 = -1;
  f.design.Geometry.XSPlusX2 = -2;
  f.design.Geometry.X2 = -3;
  f.design.Geometry.X1PlusXS = -4;
  f.design.Geometry.Aw = -5;
  f.Solve(c.z1, c.zS, c.z2, c.x1, c.xS);
  if (c.inWindow) {
    EXPECT_EQ(f.design.Geometry.Rejected, 0);
    EXPECT_GT(f.design.Geometry.AlphaTW2, 0);
    EXPECT_GT(f.design.Geometry.Aw, 0);
  } else {
    EXPECT_EQ(f.design.Geometry.Rejected, 1);
    EXPECT_EQ(f.design.Geometry.AlphaTW2, -1);
    EXPECT_EQ(f.design.Geometry.XSPlusX2, -2);
    EXPECT_EQ(f.design.Geometry.X2, -3);
    EXPECT_EQ(f.design.Geometry.X1PlusXS, -4);
    EXPECT_EQ(f.design.Geometry.Aw, -5);
  }
}

// Sun and satellite of 30 teeth without shifts: cos αtw1 = cos 20° = 0.93969, so the window
// holds for 44.7 < z2 - 30 < 63.85.
INSTANTIATE_TEST_SUITE_P(
    Sets, CosineWindow,
    testing::Values(WindowCase{"z2_74", 30, 30, 74, 0, 0, false},  // C = 0.6891
                    WindowCase{"z2_75", 30, 30, 75, 0, 0, true},   // C = 0.7048
                    WindowCase{"z2_93", 30, 30, 93, 0, 0, true},   // C = 0.9867
                    WindowCase{"z2_94", 30, 30, 94, 0, 0, false},  // C = 1.0023
                    // 0.93969 · 63 / 57 = 1.0386
                    WindowCase{"satellite_27", 30, 27, 90, 0, 0, false},
                    // xS chosen so that cos αtw1 · 46 / 42 rounds to 1 exactly (αtw1 = 24.07°)
                    WindowCase{"cosine_one", 20, 22, 68, 0.1, 0.57450135843033878, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST(Involute, FindsTheTransverseAngleFromItsInvolute) {
  MeshFixture f;
  EXPECT_NEAR(SolveInvolute(f.design.Constants.InvAlphaT), f.design.Constants.AlphaT, 1e-6);
  const double a = SolveInvolute(0.5);  // beyond inv(0.9): first step overshoots
  EXPECT_NEAR(std::tan(a) - a, 0.5, 1e-9);
}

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
  for (double target = -3; target <= 3; target += 0.001) {
    ASSERT_TRUE(std::isfinite(SolveInvolute(target))) << target;
  }
}

TEST(Involute, MeshUsesTheSolutionNewtonGives) {
  MeshFixture f;
  for (int pass = 0; pass < 2; ++pass) {
    for (int zS = 5; zS <= 60; zS += 5) {
      for (double x = -0.5; x <= 1; x += 0.05) {
        f.Solve(30, zS, 90, x, 0.25 - x / 3);
        ASSERT_EQ(f.design.Geometry.AlphaTW1, SolveInvolute(f.design.Geometry.InvAlphaTW1));
      }
    }
  }
}

}  // namespace
}  // namespace planetary
