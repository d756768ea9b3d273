#include "core/search/unit_search.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Sun 20, satellite 20, ring 62, x1 = -1: z2 - zS = 42 exceeds z1 + zS = 40, so as xS falls
// the ring's working angle closes; sets whose ring mesh is within a hair of a zero working
// angle are decided by the exact test alone, wherever the search's quick estimate puts them.
struct NearZeroWorkingAngle {
  NearZeroWorkingAngle() {
    d.Inputs.K = 2;
    d.Inputs.X2Min = -5, d.Inputs.X2Max = 5;
    d.PrepareMeshConstants();
    f.state.Z1 = 20, f.state.ZS = 20, f.state.Z2 = 62;
    d.Geometry.X1 = -1;
  }
  // The design window's SolveMesh, the exact test.
  bool Accepts(double xS) {
    d.Geometry.XS = xS;
    d.Geometry.Rejected = 0;
    d.SolveMesh();
    return d.Geometry.Rejected == 0;
  }
  // How far the ring mesh of the last SolveMesh is above the limit, in its second form:
  // (z2 - zS) · inv αtw2 / (2 · tan αn) - 1e-7, positive when accepted.
  double Hair() const {
    const double inv = std::tan(d.Geometry.AlphaTW2) - d.Geometry.AlphaTW2;
    return (62 - 20) * inv / (2 * std::tan(kPi * 20 / 180)) - 1e-7;
  }
  DesignFixture f;
  ToothDesign& d = f.design;
};

TEST(NearZeroWorkingAngle, TheSearchListsExactlyWhatSolveMeshAccepts) {
  NearZeroWorkingAngle near;
  // A scan in steps of 0.01 finds the first accepted xS, halving the step the limit.
  double rejected = 0.5, accepted = 0.5;
  while (!near.Accepts(accepted)) rejected = accepted, accepted += 0.01;
  ASSERT_LT(accepted, 1);
  for (int i = 0; i < 60; ++i) {
    const double mid = (rejected + accepted) / 2;
    (near.Accepts(mid) ? accepted : rejected) = mid;
  }
  ASSERT_TRUE(near.Accepts(accepted));
  ASSERT_LT(std::abs(near.Hair()), 1e-9) << "the limit found is that of the working angle";

  // The search over xS from 2e-7 below to 2e-7 above it, in steps of 1e-8 (version 3,
  // u = 82/20 = 4.1: only z2 = 62 is in the ring window, and with K = 2 it assembles).
  const DesignRun run([&](GearTrain& s, ToothDesign& d) {
    s.Version = 3;
    s.RatioEntered = 4.1;
    d.Inputs.K = 2;
    d.Inputs.Tolerance = 0.1;
    d.Inputs.Z1Min = d.Inputs.Z1Max = 20;
    d.Inputs.ZSMin = d.Inputs.ZSMax = 20;
    d.Inputs.XStep = 1e-8;
    d.Inputs.X1Min = d.Inputs.X1Max = -1;
    d.Inputs.XSMin = accepted - 2e-7, d.Inputs.XSMax = accepted + 2e-7;
    d.Inputs.X2Min = -5, d.Inputs.X2Max = 5;
  });
  std::vector<double> want;
  int acceptedInAHair = 0, rejectedInAHair = 0;
  for (double xS : run.setup.XS) {
    const bool accepts = near.Accepts(xS);
    const double hair = near.Hair();
    if (accepts) want.push_back(xS);
    if (std::abs(hair) > 1e-13) {
      EXPECT_EQ(accepts, hair > 0) << xS << " " << hair;
    }
    if (std::abs(hair) < 1e-9) ++(accepts ? acceptedInAHair : rejectedInAHair);
  }
  EXPECT_GE(acceptedInAHair, 5);
  EXPECT_GE(rejectedInAHair, 5);
  std::vector<double> listed;
  for (const SolutionRecord& r : run.rows) {
    EXPECT_EQ(r.Z2, 62);
    EXPECT_EQ(r.X1, -1);
    listed.push_back(r.XS);
  }
  EXPECT_EQ(listed, want);
}

}  // namespace
}  // namespace planetary
