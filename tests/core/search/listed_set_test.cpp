// The columns a listed set recomputes: the ratio deviation with its sign and size, and the
// ring's coefficient, both as the list shows them and as the checks of a row take them.

#include "core/search/listed_set.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/tooth_design/solution_checks.h"
#include "design_reference.h"

namespace planetary {
namespace {

// Version 3, u = 4, tolerance 3 %: the ring window of a 20-tooth sun is (3.88 - 1) · 20 = 57.6
// to (4.12 - 1) · 20 = 62.4, and with K = 3 only z2 = 58 and 61 assemble.
void SunOfTwenty(GearTrain& s, ToothDesign& d) {
  s.Version = 3;
  s.RatioEntered = 4;
  d.Inputs.Tolerance = 3;
  d.Inputs.Z1Min = d.Inputs.Z1Max = 20;
  d.Inputs.ZSMin = 18, d.Inputs.ZSMax = 21;
  d.Inputs.X2Min = -5, d.Inputs.X2Max = 5;
}

struct DeviationCase {
  int z2;
  double deviation;  // [%]
  const char* text;
};

// u of the teeth z2/z1 + 1, D = (u_teeth - u)/u · 100: 58/20 + 1 = 3.9 gives -0.1/4 = -2.5 %,
// 61/20 + 1 = 4.05 gives 0.05/4 = +1.25 % (not the -1.23 of u/u_teeth).
constexpr DeviationCase kDeviations[] = {{58, -2.5, "-2.5"}, {61, 1.25, "1.25"}};

TEST(DeviationColumn, SignAndSizeOfTheTeethsRatioAgainstTheTarget) {
  const DesignRun run(SunOfTwenty);
  int found[2] = {0, 0};
  for (std::size_t i = 0; i < run.rows.size(); ++i) {
    const SolutionRecord& r = run.rows[i];
    const int at = r.Z2 == 58 ? 0 : r.Z2 == 61 ? 1 : -1;
    ASSERT_GE(at, 0) << r.Z2;
    const DeviationCase& c = kDeviations[at];
    ++found[at];
    EXPECT_NEAR(r.Deviation, c.deviation, 1e-12) << r.ZS << " " << r.Z2;
    EXPECT_EQ(run.f.design.CellText(i, 7, '.'), c.text) << r.ZS << " " << r.Z2;
  }
  EXPECT_GT(found[0], 0);
  EXPECT_GT(found[1], 0);
}

struct RingShiftCase {
  const char* name;
  double xS;
  double x2;         // as listed and checked
  const char* text;  // as shown
};
std::ostream& operator<<(std::ostream& os, const RingShiftCase& c) {
  return os << c.name;
}

class RingShiftColumn : public testing::TestWithParam<RingShiftCase> {};

// z 30/30/90 with x1 = 0: z2 = z1 + 2·zS gives the ring mesh the sun mesh's working angle, so
// x2 = -x1 - 2·xS = -2·xS. Below 0.00002 in magnitude it is listed as 0, from there on as it is.
TEST_P(RingShiftColumn, IsZeroOnlyBelowTheThreshold) {
  const RingShiftCase& c = GetParam();
  const DesignRun run([&](GearTrain&, ToothDesign& d) {
    d.Inputs.Z1Min = d.Inputs.Z1Max = 30;
    d.Inputs.ZSMin = d.Inputs.ZSMax = 30;
    d.Inputs.X1Min = d.Inputs.X1Max = 0;
    d.Inputs.XSMin = d.Inputs.XSMax = c.xS;
    d.Inputs.X2Min = -5, d.Inputs.X2Max = 5;
  });
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_NEAR(run.rows[0].X2, c.x2, 1e-12);
  EXPECT_EQ(run.f.design.CellText(0, 5, '.'), c.text);
  EXPECT_EQ(RowGearSet(run.f.design, 0).x2, run.rows[0].X2);
}

INSTANTIATE_TEST_SUITE_P(
    Shifts, RingShiftColumn,
    testing::Values(RingShiftCase{"Small", -7.5e-5, 1.5e-4, "0.00015"},
                    RingShiftCase{"AboveThreshold", -1.05e-5, 2.1e-5, "2.1E-5"},
                    RingShiftCase{"BelowThreshold", -0.95e-5, 0, "0"},
                    RingShiftCase{"NegativeAboveThreshold", 1.05e-5, -2.1e-5, "-2.1E-5"},
                    RingShiftCase{"NegativeBelowThreshold", 0.95e-5, 0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetary
