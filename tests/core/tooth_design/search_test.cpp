#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/gear/number_text.h"
#include "default_search_rows.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

TEST(DefaultSearch, ListsFiveSetsWithTheirTexts) {
  DesignFixture f;
  f.design.Button1Click();
  // "Start" returns at once: the window answers before the search has listed a set.
  EXPECT_TRUE(f.design.SearchUnderWay());
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_TRUE(f.view.stepScheduled);
  f.RunSearch();
  const ToothDesign& d = f.design;
  EXPECT_DOUBLE_EQ(d.ListSetup().RatioLow, 3.9999996);
  EXPECT_DOUBLE_EQ(d.ListSetup().RatioHigh, 4.0000004);
  ASSERT_EQ(d.SolutionRows(), 5u);
  EXPECT_EQ(d.SolutionCount, 5u);
  EXPECT_EQ(f.view.rows, 5u);
  EXPECT_EQ(f.view.badAppends, 0);
  EXPECT_GE(f.view.scrolls, 1);

  struct Row {
    int z1, zS, z2;
    double x2, aw;
  };
  const Row rows[] = {{27, 27, 81, 0, 27},
                      {27, 28, 81, -1.1268, 27.5},
                      {27, 29, 81, -2.4691, 28},
                      {27, 30, 81, -3.988, 28.5},
                      {30, 30, 90, 0, 30}};
  for (std::size_t i = 0; i < 5; ++i) {
    const SolutionRecord& r = d.Solution(i);
    EXPECT_EQ(r.Z1, rows[i].z1);
    EXPECT_EQ(r.ZS, rows[i].zS);
    EXPECT_EQ(r.Z2, rows[i].z2);
    EXPECT_EQ(r.X1, 0);
    EXPECT_EQ(r.XS, 0);
    EXPECT_NEAR(r.X2, rows[i].x2, i == 3 ? 5e-4 : 5e-5);
    EXPECT_NEAR(r.Aw, rows[i].aw, 1e-9);
    EXPECT_EQ(r.Deviation, 0);
    EXPECT_GT(r.Gap, 0);
    EXPECT_TRUE(r.GapShown);
    for (int column = 0; column < kSolutionColumns; ++column) {
      EXPECT_EQ(d.CellText(i, column, '.'), kDefaultSearchTexts[i][column])
          << "row " << i << " column " << column;
    }
  }
  EXPECT_NEAR(d.Solution(0).Gap, 17.765, 5e-4);
  EXPECT_NEAR(d.Solution(4).Gap, 19.962, 5e-4);

  // The count shows at the steps that list sets, growing, and once more at the end.
  const std::vector<std::string>& status = f.view.statusTexts;
  ASSERT_GE(status.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(status.begin(), status.begin() + 3),
            (std::vector<std::string>{"Erasing is in progress", "", "Calculation is in progress"}));
  for (std::size_t i = 4; i + 1 < status.size(); ++i) {
    EXPECT_LE(std::stoi(status[i - 1]), std::stoi(status[i])) << i;
  }
  EXPECT_EQ(status[status.size() - 2], "5");
  EXPECT_EQ(status.back(), "5");
  EXPECT_EQ(f.view.styles, (std::vector<StatusStyle>{StatusStyle::Progress, StatusStyle::Done}));
  EXPECT_EQ(f.view.focused, (std::vector<DesignControl>{C::Button5, C::ListView1}));
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
  EXPECT_EQ(f.view.whitePaints, 1);
  EXPECT_FALSE(f.design.SketchReady());
  EXPECT_FALSE(f.state.RatioChanged);
  EXPECT_FALSE(f.state.ListErased);
}

TEST(DefaultSearch, RingWindowsAndTheSetsThatFail) {
  DesignFixture f;
  f.Start();
  for (int z1 = 27; z1 <= 30; ++z1) {
    const RingTeeth w = RingWindow(f.state.Version, f.design.ListSetup().RatioLow,
                                   f.design.ListSetup().RatioHigh, f.design.Inputs.Z2Max, z1);
    EXPECT_EQ(w.low + 1, 3 * z1);
    EXPECT_EQ(w.high, 3 * z1);
  }
  auto solve = [&](int zS) {
    f.state.Z1 = 30, f.state.ZS = zS, f.state.Z2 = 90;
    f.design.Geometry.X1 = f.design.Geometry.XS = 0;
    f.design.Geometry.AlphaTW2 = -1;
    f.design.Geometry.Rejected = 0;
    f.design.SolveMesh();
  };
  for (int zS : {27, 28}) {
    solve(zS);
    EXPECT_EQ(f.design.Geometry.Rejected, 1);
    EXPECT_EQ(f.design.Geometry.AlphaTW2, -1) << "cosine window, zS " << zS;
  }
  solve(29);
  EXPECT_EQ(f.design.Geometry.Rejected, 1);
  f.design.Inputs.X2Max = 1;  // the ring's coefficient 0.858 lies beyond the default range only
  solve(29);
  EXPECT_EQ(f.design.Geometry.Rejected, 0);
  EXPECT_NEAR(f.design.Geometry.X2, 0.858, 5e-4);
}

struct WindowCase {
  std::string name;
  int version;
  double low, high;
  int z1, z2Max;
  int first, last;  // ring teeth searched; first > last: none
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class RingWindowOfVersion : public testing::TestWithParam<WindowCase> {};

TEST_P(RingWindowOfVersion, VisitsTheTeethBetweenItsBounds) {
  const WindowCase& c = GetParam();
  const RingTeeth w = RingWindow(c.version, c.low, c.high, c.z2Max, c.z1);
  if (c.first > c.last) {
    EXPECT_GT(w.low + 1, w.high);
  } else {
    EXPECT_EQ(w.low + 1, c.first);
    EXPECT_EQ(w.high, c.last);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, RingWindowOfVersion,
    testing::Values(WindowCase{"integral_low_included", 5, 6.0, 7.0, 10, 200, 60, 70},
                    WindowCase{"fractional_low", 5, 6.02, 7.0, 10, 200, 61, 70},
                    WindowCase{"fractional_high", 5, 6.0, 7.59, 10, 200, 60, 75},
                    WindowCase{"capped_by_z2max", 5, 6.0, 20.0, 10, 120, 60, 120},
                    WindowCase{"low_beyond_z2max", 5, 13.0, 20.0, 10, 120, 1, 0},
                    WindowCase{"version1", 1, 1.25, 1.5, 30, 500, 60, 120},
                    WindowCase{"version2", 2, 0.75, 0.8, 30, 500, 90, 120},
                    WindowCase{"version3_high_rounds_below", 3, 4.0, 4.1, 30, 500, 90, 92},
                    WindowCase{"version4", 4, 0.2, 0.25, 30, 500, 90, 120},
                    WindowCase{"version6", 6, 0.25, 0.5, 30, 500, 60, 120},
                    WindowCase{"v1_low_ratio_1_unbounded", 1, 1.0, 1.5, 30, 500, 60, 500},
                    WindowCase{"v1_high_ratio_1_empty", 1, 0.8, 1.0, 30, 500, 1, 0},
                    WindowCase{"v2_high_ratio_1_unbounded", 2, 0.75, 1.0, 30, 500, 90, 500},
                    WindowCase{"v4_low_ratio_0_unbounded", 4, 0.0, 0.25, 30, 500, 90, 500},
                    WindowCase{"v6_low_ratio_0_unbounded", 6, 0.0, 0.5, 30, 500, 60, 500},
                    WindowCase{"v1_huge_low_bound_empty", 1, 1.0, 1.0 + 1e-12, 30, 2000, 1, 0},
                    WindowCase{"huge_high_bound_capped", 5, 1.0, 1e12, 30, INT_MAX, 30, INT_MAX},
                    WindowCase{"huge_negative_low_bound", 3, -1e12, 4.0, 30, 2000, 1, 90},
                    WindowCase{"negative_window_empty", 3, -5.0, -4.0, 30, 2000, 1, 0},
                    WindowCase{"no_blocked_version", 7, 4.0, 4.1, 30, 2000, 1, 0}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// A search over one tooth set whose coefficient loops all give listed sets (z2 = z1 + 2·zS,
// wide ring range), so the listed coefficients are the loop values.
struct ShiftFixture : DesignFixture {
  ShiftFixture() {
    design.Inputs.X2Min = -10;
    design.Inputs.X2Max = 5;
    design.Inputs.Z1Min = design.Inputs.Z1Max = 30;
    design.Inputs.ZSMin = design.Inputs.ZSMax = 30;
  }
  std::vector<double> Listed(double SolutionRecord::*column) {
    std::vector<double> values;
    for (const SolutionRecord& r : Records(design)) values.push_back(r.*column);
    return values;
  }
};

TEST(ShiftLoops, AccumulateTheStepAndDropAnUpperEndRoundedAway) {
  ShiftFixture f;
  f.design.Inputs.XStep = 0.1;
  f.design.Inputs.X1Min = 0, f.design.Inputs.X1Max = 0.5;
  f.design.Inputs.XSMin = 0, f.design.Inputs.XSMax = 0;
  f.Start();
  EXPECT_EQ(f.Listed(&SolutionRecord::X1),
            (std::vector<double>{0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5}));

  ShiftFixture g;
  g.design.Inputs.XStep = 0.1;
  g.design.Inputs.X1Min = 0, g.design.Inputs.X1Max = 0.3;
  g.design.Inputs.XSMin = 0, g.design.Inputs.XSMax = 0;
  g.Start();
  EXPECT_EQ(g.Listed(&SolutionRecord::X1), (std::vector<double>{0, 0.1, 0.2}));
}

TEST(ShiftLoops, InnerLoopRestartsForEverySunCoefficient) {
  ShiftFixture f;
  f.design.Inputs.XStep = 0.1;
  f.design.Inputs.X1Min = 0, f.design.Inputs.X1Max = 0.1;
  f.design.Inputs.XSMin = -0.1, f.design.Inputs.XSMax = 0.1;
  f.Start();
  EXPECT_EQ(f.Listed(&SolutionRecord::X1), (std::vector<double>{0, 0, 0, 0.1, 0.1, 0.1}));
  // -0.2 + 0.1, then + 0.1 twice: -0.1, 0 and 0.1 exactly, for each sun coefficient.
  EXPECT_EQ(f.Listed(&SolutionRecord::XS), (std::vector<double>{-0.1, 0, 0.1, -0.1, 0, 0.1}));
}

TEST(ShiftLoops, ZeroStepMakesOnePassAtTheLowerEnds) {
  DesignFixture f;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 30;
  f.design.Inputs.ZSMin = f.design.Inputs.ZSMax = 30;
  f.design.Inputs.X1Max = 0.5;
  f.design.Inputs.XSMin = -0.2, f.design.Inputs.XSMax = 0.4;
  f.design.Inputs.X2Max = 5;
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 1u);
  EXPECT_EQ(f.design.Solution(0).X1, 0);
  EXPECT_EQ(f.design.Solution(0).XS, -0.2);
}

TEST(ShiftLoops, RangeNarrowerThanTheStepMakesOnePass) {
  DesignFixture f;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 30;
  f.design.Inputs.ZSMin = f.design.Inputs.ZSMax = 30;
  f.design.Inputs.XStep = 0.5;
  f.design.Inputs.X1Max = 0.4;  // narrower: one pass
  f.design.Inputs.XSMax = 0.5;  // as wide as the step: two passes
  f.design.Inputs.X2Min = -10;
  f.Start();
  EXPECT_EQ(f.design.ListSetup().X1.step, 0);
  EXPECT_EQ(f.design.ListSetup().XS.step, 0.5);
  EXPECT_EQ(f.design.SolutionRows(), 2u);
}

TEST(TwoSatellites, ListEverySetTheMeshAcceptsWithoutGap) {
  DesignFixture f;
  f.design.Inputs.K = 2;
  f.Start();

  DesignFixture check;
  check.design.PrepareMeshConstants();
  std::size_t accepted = 0;
  for (int z1 = 27; z1 <= 30; ++z1) {
    for (int zS = 27; zS <= 30; ++zS) {
      check.state.Z1 = z1, check.state.ZS = zS, check.state.Z2 = 3 * z1;
      check.design.Geometry.Rejected = 0;
      check.design.SolveMesh();
      if (check.design.Geometry.Rejected == 0) ++accepted;
    }
  }
  ASSERT_EQ(f.design.SolutionRows(), accepted);
  EXPECT_GT(accepted, 5u);
  for (std::size_t i = 0; i < accepted; ++i) {
    EXPECT_EQ(f.design.CellText(i, 6, '.'), "");
    EXPECT_FALSE(f.design.Solution(i).GapShown);
    EXPECT_EQ(f.design.Solution(i).Gap, 10.0);  // the gap the state held, handed on
  }
}

// The search of a set with shifts down to -0.5 on sun and satellite: no listed row lacks a
// working pressure angle of the sun–satellite mesh.
TEST(NegativeShifts, ListOnlySetsWithAWorkingAngle) {
  DesignFixture f;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 12;
  f.design.Inputs.ZSMin = f.design.Inputs.ZSMax = 10;
  f.design.Inputs.Tolerance = 2;
  f.design.Inputs.XStep = 0.01;
  f.design.Inputs.X1Min = -0.5, f.design.Inputs.X1Max = 1;
  f.design.Inputs.XSMin = -0.5, f.design.Inputs.XSMax = 1;
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  const double tanAlphaN = std::tan(kPi * 20 / 180);
  const double invAlphaT = tanAlphaN - kPi * 20 / 180;
  for (const SolutionRecord& r : Records(f.design)) {
    const double involute = 2 * (r.X1 + r.XS) / (r.Z1 + r.ZS) * tanAlphaN + invAlphaT;
    ASSERT_GT(involute, 0) << r.Z2 << " " << r.X1 << " " << r.XS;
  }
}

TEST(StartWithMinimumAboveMaximum, SearchesOneSunToothNumber) {
  DesignFixture f;
  f.design.Inputs.Z1Min = 30;
  f.design.Inputs.Z1Max = 20;
  f.Start();
  EXPECT_EQ(f.design.Inputs.Z1Max, 30);
  EXPECT_EQ(f.view.Text(C::Edit3), "30");
  ASSERT_EQ(f.design.SolutionRows(), 1u);
  EXPECT_EQ(f.design.Solution(0).Z1, 30);
}

}  // namespace
}  // namespace planetary
