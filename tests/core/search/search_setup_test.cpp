#include "core/search/search_setup.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "design_reference.h"

namespace planetary {
namespace {

TEST(RingWindow, IncludesAnIntegralLowerBoundAndCapsAtZ2Max) {
  // Version 5: Lo = z1·RatioLow, Hi = z1·RatioHigh.
  EXPECT_EQ(RingWindow(5, 3, 3.8, 2000, 20).low, 59) << "Lo = 60.0 starts the ring at 60";
  EXPECT_EQ(RingWindow(5, 3.01, 3.795, 2000, 20).low, 60) << "Lo = 60.2 starts at 61";
  EXPECT_EQ(RingWindow(5, 3, 3.795, 2000, 20).high, 75) << "Hi = 75.9 ends at 75";
  EXPECT_EQ(RingWindow(5, 3, 3.795, 70, 20).high, 70);
  EXPECT_EQ(RingWindow(7, 3, 3.795, 70, 20).high, 0) << "no window outside versions 1 to 6";
}

TEST(Assembles, NeedsKToDivideTheToothSum) {
  EXPECT_TRUE(Assembles(27, 81, 3));
  EXPECT_FALSE(Assembles(28, 81, 3));
  EXPECT_TRUE(Assembles(28, 81, 1));
  EXPECT_FALSE(Assembles(28, 81, 0));
}

TEST(MakeSearchSetup, TakesTheRatioWindowAndEffectiveStepsAsTheSearchForms) {
  SearchInputs in;
  in.version = 3, in.ratioEntered = -4, in.tolerance = 5, in.k = 3;
  in.xStep = 0.05, in.x1Min = -0.5, in.x1Max = 1, in.xSMin = 0, in.xSMax = 0.04;
  in.alphaN = kPi / 9, in.mn = 1, in.haS = 1, in.gap = 7.5;
  const SearchSetup s = MakeSearchSetup(in);
  EXPECT_EQ(s.RatioLow, 4 * (100 - 5.0) / 100);
  EXPECT_EQ(s.RatioHigh, 4 * (100 + 5.0) / 100);
  EXPECT_EQ(s.RatioEntered, -4);
  EXPECT_EQ(s.X1.step, 0.05);
  EXPECT_EQ(s.XS.step, 0) << "a range narrower than the step gives one pass";
  EXPECT_EQ(s.Gap, 7.5);
  EXPECT_EQ(s.Mesh.K, 3);
}

// The values of both coefficient loops, each range taken on its own: a range at least as wide
// as the step is walked in steps, a narrower one once at its lower end.
struct LoopsCase {
  const char* name;
  double xStep;
  double x1Min, x1Max, xSMin, xSMax;
  std::vector<double> x1, xS;
};
std::ostream& operator<<(std::ostream& os, const LoopsCase& c) {
  return os << c.name;
}

std::vector<double> ValuesOf(const CoefficientGrid& g) {
  std::vector<double> v;
  for (double x : g) v.push_back(x);
  return v;
}

class CoefficientLoops : public ::testing::TestWithParam<LoopsCase> {};

TEST_P(CoefficientLoops, WalkEachRangeThatSpansTheStep) {
  const LoopsCase& c = GetParam();
  SearchInputs in;
  in.version = 3, in.ratioEntered = 4, in.k = 3, in.alphaN = kPi / 9, in.mn = 1, in.haS = 1;
  in.xStep = c.xStep;
  in.x1Min = c.x1Min, in.x1Max = c.x1Max, in.xSMin = c.xSMin, in.xSMax = c.xSMax;
  const SearchSetup s = MakeSearchSetup(in);
  EXPECT_EQ(ValuesOf(s.X1), c.x1);
  EXPECT_EQ(ValuesOf(s.XS), c.xS);
}

// -0.05 + 0.05 is 0 exactly, so a range of one step gives its two ends.
INSTANTIATE_TEST_SUITE_P(
    Ranges, CoefficientLoops,
    ::testing::Values(
        LoopsCase{"SunOneStepWide", 0.05, 0, 0.05, 0, 0.04, {0, 0.05}, {0}},
        LoopsCase{"SatelliteOneStepWide", 0.05, 0, 0.04, 0, 0.05, {0}, {0, 0.05}},
        LoopsCase{
            "SunWide", 0.1, 0, 0.5, 0.2, 0.2, {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5}, {0.2}},
        // 0.2 + 0.1 = 0.30000000000000004 lies beyond 0.3
        LoopsCase{"SatelliteWide", 0.1, -0.1, -0.1, 0, 0.3, {-0.1}, {0, 0.1, 0.2}},
        LoopsCase{"ZeroStep", 0, -0.5, 1, 0.25, 1, {-0.5}, {0.25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Searchable, NeedsSatellitesTeethAndTeethThatFitAListedSet) {
  SearchSetup s;
  s.K = 3, s.Z1Min = 5, s.Z1Max = 200, s.ZSMin = 5, s.ZSMax = 200, s.Z2Max = 2000;
  EXPECT_TRUE(Searchable(s));
  SearchSetup noK = s;
  noK.K = 0;
  EXPECT_FALSE(Searchable(noK));
  SearchSetup noTeeth = s;
  noTeeth.ZSMin = 0;
  EXPECT_FALSE(Searchable(noTeeth));
  SearchSetup bigRing = s;
  bigRing.Z2Max = 70000;
  EXPECT_FALSE(Searchable(bigRing));
}

}  // namespace
}  // namespace planetary
