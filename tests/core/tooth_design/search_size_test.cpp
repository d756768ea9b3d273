#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/search/shift_grid.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// The coefficient loop itself, value by value.
std::uint64_t LoopValuesOneByOne(double min, double max, double step) {
  std::uint64_t values = 0;
  bool looped = false;
  for (double x = min - step;;) {
    const double previous = x;
    x = x + step;
    if ((looped && (step == 0 || x == previous)) || x > max) return values;
    looped = true;
    ++values;
  }
}

struct GridCase {
  std::string name;
  double min, max, step;
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class ShiftGrid : public testing::TestWithParam<GridCase> {};

TEST_P(ShiftGrid, CountsWhatTheLoopTakes) {
  const GridCase& c = GetParam();
  EXPECT_EQ(ShiftLoopValues(c.min, c.max, c.step), LoopValuesOneByOne(c.min, c.max, c.step));
}

INSTANTIATE_TEST_SUITE_P(
    Loops, ShiftGrid,
    testing::Values(GridCase{"tenths_to_half", 0, 0.5, 0.1}, GridCase{"tenths_to_0_3", 0, 0.3, 0.1},
                    GridCase{"across_zero", -1.5, 3, 0.001},
                    GridCase{"fine_across_zero", -0.5, 1, 1e-6},
                    GridCase{"negative_range", -1.5, -0.25, 3e-7}, GridCase{"zero_step", -1, 2, 0},
                    GridCase{"empty", 0.5, 0.25, 0.1}, GridCase{"one_step", 0, 0.05, 0.05},
                    GridCase{"step_wider_than_range", 0, 0.04, 0.05},
                    // halfway between two multiples of the unit of [1, 2): 0x1.8p-52 = 1.5 ulp
                    GridCase{"tie_step", 1, 1 + 1e-9, 0x1.8p-52},
                    GridCase{"tie_step_from_odd", 1 + 0x1p-52, 1 + 1e-9, 0x1.8p-52},
                    GridCase{"below_resolution", 1, 3, 1e-17},
                    GridCase{"subnormal_step", 0, 1e-318, 5e-324},
                    GridCase{"subnormal_to_normal", -3e-308, 3e-308, 1e-313},
                    GridCase{"binade_edges", 0.124, 0.5000001, 1e-7},
                    GridCase{"awkward_step", -0.3, 0.7, 0.0123456789}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST(ShiftGridHuge, PowerOfTwoStepFromZeroStopsAtTwoTo53Steps) {
  // k·2^-1000 exactly up to k = 2^53; the next sum is a tie that rounds back: no change.
  EXPECT_EQ(ShiftLoopValues(0, 0.5, 0x1p-1000), (std::uint64_t{1} << 53) + 1);
  EXPECT_EQ(ShiftLoopValues(0, 0x1p-990, 0x1p-1000), (std::uint64_t{1} << 10) + 1);
}

// Search with the window's defaults and the given changes.
struct SizeCase {
  std::string name;
  std::function<void(ToothDesign&)> set;
  std::uint64_t evaluations;  // counted by hand
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SearchSize : public testing::TestWithParam<SizeCase> {};

TEST_P(SearchSize, IsCountedBeforeTheSearch) {
  const SizeCase& c = GetParam();
  DesignFixture f;
  c.set(f.design);
  EXPECT_EQ(f.design.MeshEvaluations(), c.evaluations);
  f.Start();
  EXPECT_TRUE(f.view.messages.empty());
  // The workers made exactly as many evaluations, and the progress counted them all.
  ASSERT_FALSE(f.view.progress.empty());
  EXPECT_EQ(f.view.progress.back().done, c.evaluations);
  EXPECT_EQ(f.view.progress.back().total, c.evaluations);
}

INSTANTIATE_TEST_SUITE_P(
    Workloads, SearchSize,
    testing::Values(
        // z1 = 27 and 30 pass the assembly condition with rings 81 and 90, four satellites each
        SizeCase{"defaults", [](ToothDesign&) {}, 8},
        SizeCase{"six_sun_shifts",
                 [](ToothDesign& d) { d.Inputs.XStep = 0.1, d.Inputs.X1Max = 0.5; }, 48},
        // a sun range exactly one step wide takes both its ends: 8 sets · 2
        SizeCase{"one_sun_step", [](ToothDesign& d) { d.Inputs.XStep = 0.5, d.Inputs.X1Max = 0.5; },
                 16},
        SizeCase{"sun_range_below_the_step",
                 [](ToothDesign& d) { d.Inputs.XStep = 0.5, d.Inputs.X1Max = 0.4; }, 8},
        SizeCase{"one_satellite_step",
                 [](ToothDesign& d) { d.Inputs.XStep = 0.5, d.Inputs.XSMax = 0.5; }, 16},
        SizeCase{"three_by_three_shifts",
                 [](ToothDesign& d) {
                   d.Inputs.XStep = 0.1, d.Inputs.X1Max = 0.3, d.Inputs.XSMin = -0.1,
                   d.Inputs.XSMax = 0.1;
                 },
                 72},
        // every z1 from 27 to 30 has an even z1 + 3·z1
        SizeCase{"two_satellites", [](ToothDesign& d) { d.Inputs.K = 2; }, 16},
        SizeCase{"maximum_below_minimum",
                 [](ToothDesign& d) { d.Inputs.Z1Max = 20, d.Inputs.ZSMax = 3; }, 1},
        // (z1 + 3·z1)/10^9 is within 1e-7 of 0 only for z1 ≤ 25: z1 = 5 … 25, one satellite
        SizeCase{"huge_K",
                 [](ToothDesign& d) {
                   d.Inputs.K = 1000000000, d.Inputs.Z1Min = 5, d.Inputs.ZSMax = 27;
                 },
                 21},
        SizeCase{"no_ring_fits", [](ToothDesign& d) { d.Inputs.Z2Max = 80; }, 0}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// One tooth set (30, 30, 90) and two loops of n values each: x = k·2^-30 for k < n.
void OneSetOfShifts(ToothDesign& d, std::uint64_t n1, std::uint64_t nS) {
  d.Inputs.Z1Min = d.Inputs.Z1Max = 30;
  d.Inputs.ZSMin = d.Inputs.ZSMax = 30;
  d.Inputs.XStep = 0x1p-30;
  d.Inputs.X1Min = d.Inputs.XSMin = 0;
  d.Inputs.X1Max = static_cast<double>(n1 - 1) * 0x1p-30;
  d.Inputs.XSMax = static_cast<double>(nS - 1) * 0x1p-30;
}

TEST(StartRefusal, SearchAtTheLimitStarts) {
  DesignFixture f;
  OneSetOfShifts(f.design, 10000000, 10000000);
  ASSERT_EQ(f.design.MeshEvaluations(), ToothDesign::kMostMeshEvaluations);
  f.view.betweenSteps = [&] { f.design.Button4Click(); };
  f.Start();
  EXPECT_TRUE(f.view.messages.empty());
  EXPECT_EQ(f.view.turns, 1);
}

TEST(StartRefusal, OneEvaluationBeyondTheLimitIsRefused) {
  DesignFixture f;
  f.Start();
  OneSetOfShifts(f.design, 10000001, 10000000);
  f.view.focused.clear();
  const long long turns = f.view.turns;
  f.Start();
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].title, "  Error !");
  EXPECT_EQ(f.view.messages[0].text,
            "The search would evaluate 100000010000000 gear sets; at most 100000000000000 can "
            "be searched. Enlarge the step of AMC x1 and xS or narrow their ranges.");
  EXPECT_EQ(f.view.focused, std::vector<DesignControl>{C::Edit12});
  // Nothing else happened: the list of the last search stays.
  EXPECT_EQ(f.view.turns, turns);
  EXPECT_EQ(f.design.SolutionRows(), 5u);
}

TEST(StartRefusal, TinyStepIsCountedAndRefused) {
  DesignFixture f;
  f.Type(C::Edit12, "1e-300");
  f.Type(C::Edit14, "0.5");
  f.Type(C::Edit16, "0.5");
  ASSERT_TRUE(f.view.messages.empty());
  EXPECT_EQ(f.design.MeshEvaluations(), ToothDesign::kCountless);
  f.Start();
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].text,
            "The search would evaluate more gear sets than can be counted; at most "
            "100000000000000 can be searched. Enlarge the step of AMC x1 and xS or narrow their "
            "ranges.");
  EXPECT_EQ(f.view.turns, 0);
}

TEST(ListBudget, FullListStopsTheSearchWithItsRows) {
  DesignFixture f;
  f.design.LimitListMemory(BudgetForRows(StartSetup(f), 3));
  f.Start();
  EXPECT_TRUE(f.design.ListFull());
  ASSERT_EQ(f.design.SolutionRows(), 3u);
  EXPECT_EQ(f.view.rows, 3u);
  DesignFixture all;
  all.Start();
  std::vector<SolutionRecord> first = Records(all.design);
  first.resize(3);
  ExpectSameRecords(Records(f.design), first);
  EXPECT_EQ(f.design.SolutionCount, 3u);
  EXPECT_EQ(f.view.statusTexts.back(), "The list is full: 3 solutions");
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  EXPECT_EQ(f.view.focused.back(), C::ListView1);
  EXPECT_FALSE(f.design.SearchUnderWay());

  // A larger budget: the next search finds everything again.
  f.design.LimitListMemory(BudgetForRows(StartSetup(f), 100));
  f.Start();
  EXPECT_FALSE(f.design.ListFull());
  EXPECT_EQ(f.design.SolutionRows(), 5u);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
}

// Room for two rows and a row less one byte of the list and the view together: two rows.
TEST(ListBudget, CountsTheViewsOwnMemoryPerRow) {
  struct CostlyView : FakeDesignView {
    std::size_t BytesPerRow() const override { return 10; }
  };
  GearTrain state;
  state.StartMainWindow();
  CostlyView view;
  ToothDesign design(state, view);
  design.FormCreate();
  DesignFixture f;
  const SearchSetup setup = StartSetup(f);
  design.LimitListMemory(BudgetForRows(setup, 3, 10) - 1);
  design.Button1Click();
  while (design.SearchUnderWay()) design.SearchStep();
  EXPECT_EQ(design.SolutionRows(), 2u);
  EXPECT_TRUE(design.ListFull());
}

// A step of 1e-12 over x1 from -0.5 to 1 with xS = 0.5: 1.5·10^12 x1 values for each tooth
// set. For 27/27/81 (z2 - zS = z1 + zS) both meshes share one working angle, so
// xS + x2 = -(x1 + xS) and x2 = -x1 - 1, within the ring's range: the search lists the sets
// from its first x1 value on. Its units stay small, so the rows appear and fill the list up to
// its budget, as the first values of the grid.
TEST(ListBudget, FinestStepFillsTheListWithTheFirstValues) {
  DesignFixture f;
  f.design.Inputs.XStep = 1e-12;
  f.design.Inputs.X1Min = -0.5, f.design.Inputs.X1Max = 1;
  f.design.Inputs.XSMin = f.design.Inputs.XSMax = 0.5;
  const SearchSetup setup = StartSetup(f);
  EXPECT_LT(ParallelSearch(setup, 1).MostBytesHeld(), std::size_t{64} << 20);
  f.design.LimitListMemory(BudgetForRows(setup, 20000));
  f.Start();
  EXPECT_TRUE(f.view.messages.empty());
  EXPECT_TRUE(f.design.ListFull());
  ASSERT_EQ(f.design.SolutionRows(), 20000u);
  EXPECT_EQ(f.view.statusTexts.back(), "The list is full: 20000 solutions");
  double x1 = (-0.5 - 1e-12) + 1e-12;  // the loop's first value
  for (std::size_t row = 0; row < 20000; ++row, x1 = x1 + 1e-12) {
    const SolutionRecord r = f.design.Solution(row);
    ASSERT_EQ(r.Z1, 27) << row;
    ASSERT_EQ(r.ZS, 27) << row;
    ASSERT_EQ(r.Z2, 81) << row;
    ASSERT_EQ(r.X1, x1) << row;
    ASSERT_EQ(r.XS, 0.5) << row;
    ASSERT_NEAR(r.X2, -x1 - 1, 1e-9) << row;
  }
}

// A budget that does not even hold what the search takes itself lists nothing, and says so.
TEST(ListBudget, BelowWhatTheSearchHoldsListsNothing) {
  DesignFixture f;
  f.design.LimitListMemory(BudgetForRows(StartSetup(f), 0) / 2);
  f.Start();
  EXPECT_TRUE(f.design.ListFull());
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.statusTexts.back(), "The list is full: 0 solutions");
}

// A workstation's list beyond 2^31 rows: the rows before the search's own are skipped, counted
// but not kept, and the count goes through the capacity, the view and the status in 64 bits.
// The defaults list 5 rows; their sets pack into 2 bytes (z1 27 … 30 and zS 27 … 30 in 2 bits
// each, z2 ≤ 120 in 7, one coefficient pair in none: 11 bits).
struct LongListCase {
  std::string name;
  std::uint64_t listBytes;  // the budget beyond the search's own bytes and the list's grids
  std::size_t viewBytes;    // the view's bytes per row
  std::size_t skipped;      // rows counted before the search's own
  std::size_t rows;         // rows listed at the end, worked out by hand
  std::string status;       // the status at the end
};

void PrintTo(const LongListCase& c, std::ostream* os) {
  *os << c.name;
}

class LongList : public testing::TestWithParam<LongListCase> {};

TEST_P(LongList, CountsPast32Bits) {
  const LongListCase& c = GetParam();
  DesignFixture f;
  f.view.bytesPerRow = c.viewBytes;
  const SearchSetup setup = StartSetup(f);
  ASSERT_EQ(SolutionStore(setup).RowBytes(), 2u);
  f.design.LimitListMemory(BudgetForRows(setup, 0) + c.listBytes);
  f.design.Button1Click();
  f.design.SkipListRows(c.skipped);
  f.view.rows = c.skipped;  // as a view that showed them
  f.RunSearch();
  ASSERT_EQ(f.design.SolutionRows(), c.rows);
  EXPECT_EQ(f.design.SolutionCount, c.rows);
  EXPECT_EQ(f.view.rows, c.rows);
  EXPECT_EQ(f.view.badAppends, 0);
  // The last step showed the count, the end the status.
  ASSERT_GE(f.view.statusTexts.size(), 2u);
  EXPECT_EQ(f.view.statusTexts[f.view.statusTexts.size() - 2], std::to_string(c.rows));
  EXPECT_EQ(f.view.statusTexts.back(), c.status);
  EXPECT_EQ(f.design.ListFull(), c.status != std::to_string(c.rows));
  // The last row is the search's own: with 5 rows kept, its fifth (30, 30, 90), else its third
  // (27, 29, 81).
  const SolutionRecord last = f.design.Solution(c.rows - 1);
  EXPECT_EQ(last.Z2, c.rows - c.skipped == 5 ? 90 : 81);
}

constexpr std::size_t k2To31 = std::size_t{1} << 31;

INSTANTIATE_TEST_SUITE_P(
    Workstation, LongList,
    testing::Values(
        // No budget to speak of: 2^31 skipped + 5 = 2147483653 rows, all shown.
        LongListCase{"beyond_int", std::uint64_t{1} << 62, 0, k2To31, k2To31 + 5, "2147483653"},
        // Room for 2^31 + 5 rows of 2 bytes: 3 of the 5 fit after 2^31 + 2 skipped.
        LongListCase{"full_beyond_int", (k2To31 + 5) * 2, 0, k2To31 + 2, k2To31 + 5,
                     "The list is full: 2147483653 solutions"},
        // 128 GiB at 2 + 14 bytes a row: 2^37 / 2^4 = 2^33 = 8589934592 rows, 3 of the search's
        // own after 2^33 - 3 skipped.
        LongListCase{"full_at_128_GiB", std::uint64_t{128} << 30, 14, (std::size_t{1} << 33) - 3,
                     std::size_t{1} << 33, "The list is full: 8589934592 solutions"}),
    [](const testing::TestParamInfo<LongListCase>& info) { return info.param.name; });

}  // namespace
}  // namespace planetary
