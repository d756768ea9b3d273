#include "core/search/search_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "design_reference.h"
#include "workloads.h"

namespace planetary {
namespace {

// The values of the workloads' coefficient loops, summed up by hand from the lower end in
// steps of 0.1: -0.5 … 1 reaches 0.9999999999999999, 16 values; -1.5 … 0 ends at
// 1.9e-16 > 0, 15 values; 0 … 0.3 ends at 0.30000000000000004 > 0.3, 3 values; a zero step or
// a range narrower than the step gives one value.
struct LoopValues {
  std::uint64_t x1, xS;
};
LoopValues LoopValuesOf(const std::string& workload) {
  if (workload == "Defaults" || workload == "OnePassGrids") return {1, 1};
  if (workload == "NoWorkingAngle") return {15, 15};
  if (workload == "RoundedGridEnd") return {3, 1};
  return {16, 16};
}

// The tooth loops of the search, written out plainly, times the coefficient values.
std::uint64_t CountedEvaluations(ToothDesign& d, GearTrain& s, const SearchSetup& setup,
                                 const std::string& workload) {
  std::uint64_t sets = 0;
  for (int z1 = d.Inputs.Z1Min; z1 <= d.Inputs.Z1Max; ++z1) {
    const RingTeeth w = RingWindow(s.Version, setup.RatioLow, setup.RatioHigh, d.Inputs.Z2Max, z1);
    for (int zS = d.Inputs.ZSMin; zS <= d.Inputs.ZSMax; ++zS) {
      for (std::int64_t z2 = w.low + 1; z2 <= w.high; ++z2) {
        const double q = static_cast<double>(z1 + z2) / d.Inputs.K;
        const double frac = q - std::trunc(q);
        sets += frac >= -1e-7 && frac <= 1e-7;
      }
    }
  }
  const LoopValues values = LoopValuesOf(workload);
  return sets * values.x1 * values.xS;
}

class PlanOf : public ::testing::TestWithParam<Workload> {};

TEST_P(PlanOf, CountsTheEvaluationsOfTheSearchLoops) {
  DesignFixture f;
  GetParam().set(f.state, f.design);
  const SearchSetup setup = MakeSearchSetup(InputsOf(f.design, f.state));
  const SearchPlan plan(setup);
  EXPECT_EQ(plan.Evaluations(), CountedEvaluations(f.design, f.state, setup, GetParam().name));
  EXPECT_GT(plan.Evaluations(), 0u);
  EXPECT_EQ(SearchEvaluations(setup), plan.Evaluations());
}

// The units' evaluations follow each other without gap or overlap, each unit within its size,
// and walking them one by one visits the tooth sets of the search in its order, each with
// every pair of positions, xS fastest. Units of 7 evaluations start inside rows and tooth sets.
TEST_P(PlanOf, CutsTheEvaluationsIntoConsecutiveUnitsInSearchOrder) {
  DesignFixture f;
  GetParam().set(f.state, f.design);
  const SearchSetup setup = MakeSearchSetup(InputsOf(f.design, f.state));
  PlanLimits limits;
  limits.unitEvaluations = 7;
  const SearchPlan plan(setup, limits);
  ASSERT_EQ(plan.MostUnitEvaluations(), 7u);
  std::uint64_t next = 0;
  std::vector<std::vector<int>> sets;
  SearchPlan::Position walked = plan.PositionAt(0);
  for (std::uint64_t u = 0; u < plan.Units(); ++u) {
    const SearchPlan::Span span = plan.UnitSpan(u);
    ASSERT_EQ(span.first, next);
    ASSERT_GT(span.count, 0u);
    ASSERT_LE(span.count, 7u);
    for (std::uint64_t e = span.first; e < span.first + span.count; ++e) {
      const SearchPlan::Position at = plan.PositionAt(e);
      ASSERT_EQ(at.sun, walked.sun) << e;
      ASSERT_EQ(at.zS, walked.zS) << e;
      ASSERT_EQ(at.ring, walked.ring) << e;
      ASSERT_EQ(at.i1, walked.i1) << e;
      ASSERT_EQ(at.iS, walked.iS) << e;
      if (at.i1 == 0 && at.iS == 0) sets.push_back({plan.Z1(at), at.zS, plan.Z2(at)});
      if (++walked.iS < plan.XSValues()) continue;
      walked.iS = 0;
      if (++walked.i1 < plan.X1Values()) continue;
      plan.NextToothSet(walked);
    }
    next += span.count;
  }
  EXPECT_EQ(next, plan.Evaluations());
  EXPECT_EQ(plan.Units(), (plan.Evaluations() + 6) / 7);
  EXPECT_EQ(sets.size() * plan.X1Values() * plan.XSValues(), plan.Evaluations());
  for (std::size_t i = 1; i < sets.size(); ++i) EXPECT_LT(sets[i - 1], sets[i]) << i;
  for (const std::vector<int>& t : sets) {
    EXPECT_TRUE(Assembles(t[0], t[2], setup.K));
  }
}

INSTANTIATE_TEST_SUITE_P(Workloads, PlanOf, ::testing::ValuesIn(kWorkloads), WorkloadName);

TEST(PlanOf, ClassesOfShiftPairsHoldEqualSums) {
  SearchSetup setup;
  setup.Version = 3, setup.RatioLow = 3.8, setup.RatioHigh = 4.2, setup.K = 3;
  setup.Z1Min = setup.Z1Max = 20, setup.ZSMin = setup.ZSMax = 20, setup.Z2Max = 300;
  setup.X1 = {-0.5, 1, 0.01};
  setup.XS = {-0.5, 1, 0.01};
  const SearchPlan plan(setup);
  ASSERT_EQ(plan.ShiftClass().size(), plan.X1Values() * plan.XSValues());
  std::vector<double> x1, xS;
  for (double x : setup.X1) x1.push_back(x);
  for (double x : setup.XS) xS.push_back(x);
  std::vector<double> sumOfClass(plan.ShiftClasses(), std::nan(""));
  ASSERT_EQ(plan.ClassSums().size(), plan.ShiftClasses());
  std::set<double> sums;
  for (std::uint64_t i1 = 0; i1 < plan.X1Values(); ++i1) {
    for (std::uint64_t iS = 0; iS < plan.XSValues(); ++iS) {
      const double sum = x1[i1] + xS[iS];
      sums.insert(sum);
      double& seen = sumOfClass[plan.ShiftClass()[i1 * plan.XSValues() + iS]];
      if (std::isnan(seen)) seen = sum;
      ASSERT_EQ(seen, sum);
      ASSERT_EQ(plan.ClassSums()[plan.ShiftClass()[i1 * plan.XSValues() + iS]], sum);
    }
  }
  EXPECT_LT(plan.ShiftClasses(), 4 * sums.size()) << "equal sums mostly share their class";
}

TEST(PlanOf, AnUnsearchableSetupHasNoWork) {
  SearchSetup setup;
  setup.Version = 3, setup.RatioLow = 3.8, setup.RatioHigh = 4.2, setup.K = 0;
  setup.Z1Min = setup.Z1Max = 20, setup.ZSMin = setup.ZSMax = 20, setup.Z2Max = 300;
  const SearchPlan plan(setup);
  EXPECT_EQ(plan.Units(), 0u);
  EXPECT_EQ(plan.Evaluations(), 0u);
}

}  // namespace
}  // namespace planetary
