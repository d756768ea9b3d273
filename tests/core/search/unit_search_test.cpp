#include "core/search/unit_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/search/sequential_search.h"
#include "design_reference.h"
#include "listed_sets.h"
#include "workloads.h"

namespace planetary {
namespace {

class Endless final : public SearchControl {
 public:
  bool GoOn(std::uint64_t evaluated) override {
    evaluations += evaluated;
    return true;
  }
  std::uint64_t evaluations = 0;
};

std::vector<ListedSet> AllUnits(const SearchSetup& setup, const SearchPlan& plan,
                                SunMeshTable* table, std::uint64_t* evaluations = nullptr) {
  UnitSearch search(setup, plan, table);
  Endless control;
  std::vector<ListedSet> sets;
  for (std::uint64_t u = 0; u < plan.Units(); ++u) EXPECT_TRUE(search.Run(u, sets, control));
  if (evaluations) *evaluations = control.evaluations;
  return sets;
}

class UnitSearchOf : public ::testing::TestWithParam<Workload> {};

TEST_P(UnitSearchOf, ListsTheSameWithAndWithoutTheTableOfSunMeshes) {
  const DesignRun run(GetParam().set);
  const SearchPlan plan(run.setup);
  SunMeshTable table(run.setup, plan);
  ASSERT_TRUE(table.Usable());
  std::uint64_t evaluations = 0;
  const std::vector<ListedSet> withTable = AllUnits(run.setup, plan, &table, &evaluations);
  ExpectSameSets(AllUnits(run.setup, plan, nullptr), withTable);
  EXPECT_EQ(evaluations, plan.Evaluations()) << "every evaluation is reported to the control";
}

INSTANTIATE_TEST_SUITE_P(Workloads, UnitSearchOf, ::testing::ValuesIn(kWorkloads), WorkloadName);

// Units of a few evaluations start and end inside rows and tooth sets: the sets they list are
// those of the plain loops over the teeth and the grids, in their order, each holding the
// position of its pair on the grids.
TEST(UnitSearchOf, SmallUnitsListWhatThePlainLoopsList) {
  SearchSetup setup;
  setup.Version = 3, setup.RatioEntered = 4, setup.RatioLow = 3.9, setup.RatioHigh = 4.1;
  setup.K = 3, setup.Z1Min = 27, setup.Z1Max = 27, setup.ZSMin = 27, setup.ZSMax = 29;
  setup.Z2Max = 120;
  setup.X1 = {-0.2, 0.8, 0.07};
  setup.XS = {-0.3, 0.5, 0.09};
  setup.Mesh = PrepareMeshConstants(kPi / 9, 0, 1, 1, -5, 0, 3);
  PlanLimits limits;
  limits.unitEvaluations = 5;
  const SearchPlan plan(setup, limits);
  ASSERT_GT(plan.Units(), 50u);
  const std::vector<ListedSet> sets = AllUnits(setup, plan, nullptr);

  std::vector<ListedSet> want;
  for (int zS = 27; zS <= 29; ++zS) {
    const Teeth t{27, zS, 81};
    std::uint64_t pair = 0;
    for (double x1 : setup.X1) {
      for (double xS : setup.XS) {
        const Shifts x{x1, xS};
        const std::optional<Mesh> mesh = SolveMesh(setup.Mesh, t, x);
        if (mesh && SatelliteGap(setup.Mesh, t, x, *mesh) > 0) {
          want.push_back(ListedSet::Of(27, zS, 81, pair));
        }
        ++pair;
      }
    }
  }
  EXPECT_GT(want.size(), 100u);
  ExpectSameSets(sets, want);
}

}  // namespace
}  // namespace planetary
