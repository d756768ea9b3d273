#include "core/search/search_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/sequential_search.h"
#include "design_reference.h"
#include "listed_sets.h"
#include "workloads.h"

namespace planetary {
namespace {

using std::chrono::milliseconds;

// Takes the sets over as a window would, until the search has ended.
void Drain(ParallelSearch& search, RowSink& sink, int* takes = nullptr) {
  while (!search.Finished()) {
    search.WaitForProgress(milliseconds(8));
    if (search.TakeReady(sink) > 0 && takes) ++*takes;
  }
  search.TakeReady(sink);
}

std::vector<ListedSet> Sequential(const SearchSetup& setup) {
  CollectingSink sink;
  EXPECT_EQ(SearchSequential(setup, sink), SearchOutcome::Complete);
  return sink.sets;
}

class SearchOf : public ::testing::TestWithParam<Workload> {};

// The design window's list, through its Start and its rows, is the sequential list row for
// row, every column bit for bit; no row lacks a working pressure angle.
TEST_P(SearchOf, ListsWhatTheDesignWindowLists) {
  DesignRun run(GetParam().set);
  const std::vector<ListedSet> sets = Sequential(run.setup);
  ASSERT_EQ(run.rows.size(), sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const SolutionRecord& got = run.rows[i];
    const FullRow want = Recompute(run.setup, sets[i]);
    EXPECT_EQ(got.Z1, want.z1) << i;
    EXPECT_EQ(got.ZS, want.zS) << i;
    EXPECT_EQ(got.Z2, want.z2) << i;
    EXPECT_EQ(got.X1, want.x1) << i;
    EXPECT_EQ(got.XS, want.xS) << i;
    EXPECT_EQ(got.X2, want.x2) << i;
    EXPECT_EQ(got.Gap, want.gap) << i;
    EXPECT_EQ(got.Deviation, want.deviation) << i;
    EXPECT_EQ(got.Aw, want.aw) << i;
    EXPECT_EQ(got.GapShown, want.gapShown) << i;
    const Teeth t{got.Z1, got.ZS, got.Z2};
    EXPECT_GT(WorkingInvolute(run.setup.Mesh, t, {got.X1, got.XS}), 0) << i;
  }
  if (std::string(GetParam().name) == "NoWorkingAngle") {
    // 2 · (-1.5 - 1.5) / (5 + 5) · tan 20° + inv 20° = -0.2035: the grid reaches such pairs.
    const SearchSetup& s = run.setup;
    EXPECT_LT(WorkingInvolute(s.Mesh, {s.Z1Min, s.ZSMin, 0}, {s.X1.min, s.XS.min}), 0);
  }
  if (std::string(GetParam().name) == "Empty") {
    EXPECT_TRUE(sets.empty());
  } else {
    EXPECT_FALSE(sets.empty());
  }
}

TEST_P(SearchOf, ListsTheSequentialListOnAnyNumberOfWorkers) {
  const DesignRun run(GetParam().set);
  const std::vector<ListedSet> want = Sequential(run.setup);
  for (unsigned workers : {1u, 3u, 8u}) {
    SCOPED_TRACE(workers);
    ParallelSearch search(run.setup, workers);
    CollectingSink sink;
    Drain(search, sink);
    EXPECT_EQ(search.Outcome(), SearchOutcome::Complete);
    ExpectSameSets(sink.sets, want);
    EXPECT_EQ(search.EvaluationsDone(), search.EvaluationsTotal());
    EXPECT_EQ(search.EvaluationsTotal(), SearchPlan(run.setup).Evaluations());
  }
}

INSTANTIATE_TEST_SUITE_P(Workloads, SearchOf, ::testing::ValuesIn(kWorkloads), WorkloadName);

// Large enough that no worker finishes it while a test looks: z1 and zS 5…60, z2 up to 300,
// steps of 0.01 (about 3·10⁸ evaluations).
SearchSetup Heavy() {
  DesignFixture f;
  Broad(f.state, f.design);
  f.design.Inputs.Tolerance = 5;
  f.design.Inputs.Z1Max = f.design.Inputs.ZSMax = 60;
  f.design.Inputs.Z2Max = 300;
  f.design.Inputs.XStep = 0.01;
  return MakeSearchSetup(InputsOf(f.design, f.state));
}

// The first `n` sets of the sequential list.
std::vector<ListedSet> SequentialPrefix(const SearchSetup& setup, std::size_t n) {
  CollectingSink sink(n);
  SearchSequential(setup, sink);
  return sink.sets;
}

// Waits, without a deadline on the result, until the workers have made no evaluation for a
// while: held workers make none.
void WaitUntilQuiet(const ParallelSearch& search) {
  std::uint64_t last = search.EvaluationsDone();
  for (int i = 0; i < 200; ++i) {
    std::this_thread::sleep_for(milliseconds(20));
    const std::uint64_t now = search.EvaluationsDone();
    if (now == last) return;
    last = now;
  }
}

TEST(ParallelSearch, HandsOverOnlyOrderedPrefixesWhileItRuns) {
  const SearchSetup setup = Heavy();
  ParallelSearch search(setup, 4);
  CollectingSink sink;
  int takes = 0;
  while (takes < 3 && !search.Finished()) {
    search.WaitForProgress(milliseconds(8));
    if (search.TakeReady(sink) > 0) ++takes;
  }
  search.Stop();
  Drain(search, sink);
  EXPECT_EQ(takes, 3) << "the list grows in several steps";
  EXPECT_EQ(search.Outcome(), SearchOutcome::Stopped);
  ExpectSameSets(sink.sets, SequentialPrefix(setup, sink.sets.size()));
}

TEST(ParallelSearch, HandsOverAsFewUnitsAsAskedFor) {
  const DesignRun run(Broad);
  ParallelSearch search(run.setup, 3);
  CollectingSink sink;
  int takes = 0;
  while (!search.Finished()) {
    search.WaitForProgress(milliseconds(8));
    const std::size_t before = sink.sets.size();
    const std::size_t n = search.TakeReady(sink, 1);
    ASSERT_EQ(n, sink.sets.size() - before);
    takes += n > 0;
  }
  CollectingSink byUnit;
  SearchSequential(run.setup, byUnit);
  EXPECT_EQ(takes, byUnit.filledAppends) << "one unit's sets at a time";
  EXPECT_GT(takes, 1);
  ExpectSameSets(sink.sets, byUnit.sets);
}

TEST(ParallelSearch, StopsEveryWorkerWhileTheyRun) {
  ParallelSearch search(Heavy(), 6);
  while (search.EvaluationsDone() == 0) search.WaitForProgress(milliseconds(1));
  search.Stop();
  while (search.Working()) search.WaitForProgress(milliseconds(1));
  CollectingSink sink;
  Drain(search, sink);
  EXPECT_TRUE(search.Finished());
  EXPECT_EQ(search.Outcome(), SearchOutcome::Stopped);
  EXPECT_LT(search.EvaluationsDone(), search.EvaluationsTotal());
  const std::uint64_t done = search.EvaluationsDone();
  std::this_thread::sleep_for(milliseconds(30));
  EXPECT_EQ(search.EvaluationsDone(), done) << "no worker goes on after a stop";
}

// More units than the workers run ahead of an owner that takes nothing: the search cannot end
// before its first take, however late the hold comes on a loaded machine.
TEST(ParallelSearch, HandsOverNothingWhileHeldAndGoesOnAfterResume) {
  DesignFixture f;
  Broad(f.state, f.design);
  f.design.Inputs.Z1Max = f.design.Inputs.ZSMax = 60;
  f.design.Inputs.Z2Max = 300;
  const SearchSetup setup = MakeSearchSetup(InputsOf(f.design, f.state));
  ASSERT_GT(SearchPlan(setup).Units(), ParallelSearch::kMostUnitsAhead);
  const std::vector<ListedSet> want = Sequential(setup);
  ParallelSearch search(setup, 4);
  search.Hold();
  EXPECT_TRUE(search.Held());
  WaitUntilQuiet(search);
  CollectingSink sink;
  search.TakeReady(sink);
  const std::size_t before = sink.sets.size();
  const std::uint64_t done = search.EvaluationsDone();
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(search.TakeReady(sink), 0u);
  EXPECT_EQ(search.EvaluationsDone(), done);
  EXPECT_FALSE(search.Finished()) << "held before the end of so long a search";
  search.Resume();
  Drain(search, sink);
  EXPECT_EQ(search.Outcome(), SearchOutcome::Complete);
  EXPECT_LE(before, sink.sets.size());
  ExpectSameSets(sink.sets, want);
}

// The evaluations of the first `units` units of the plan.
std::uint64_t FirstUnitsEvaluations(const SearchPlan& plan, std::uint64_t units) {
  std::uint64_t evaluations = 0;
  for (std::uint64_t unit = 0; unit < units; ++unit) evaluations += plan.UnitEvaluations(unit);
  return evaluations;
}

// An owner that takes nothing: the workers run exactly the first kMostUnitsAhead units and
// wait, far short of the end; once the owner takes those, exactly as many more, and the sets
// handed over are still the sequential list's prefix.
TEST(ParallelSearch, WorkersStayAtMostTheStatedNumberOfUnitsAhead) {
  const SearchSetup setup = Heavy();
  const SearchPlan plan(setup);
  constexpr std::uint64_t kAhead = ParallelSearch::kMostUnitsAhead;
  ASSERT_GT(plan.Units(), 3 * kAhead);
  ParallelSearch search(setup, 4);
  // Until the workers have gone beyond `floor` and made no evaluation for 200 ms.
  auto waitingBeyond = [&](std::uint64_t floor) {
    std::uint64_t last = 0;
    for (int i = 0; i < 600; ++i) {
      std::this_thread::sleep_for(milliseconds(200));
      const std::uint64_t now = search.EvaluationsDone();
      if (now > floor && now == last) return;
      last = now;
    }
  };
  waitingBeyond(0);
  EXPECT_FALSE(search.Finished());
  EXPECT_EQ(search.EvaluationsDone(), FirstUnitsEvaluations(plan, kAhead));
  CollectingSink sink;
  search.TakeReady(sink);
  EXPECT_EQ(sink.appends, static_cast<int>(kAhead)) << "every unit run was complete";
  waitingBeyond(FirstUnitsEvaluations(plan, kAhead));
  EXPECT_EQ(search.EvaluationsDone(), FirstUnitsEvaluations(plan, 2 * kAhead));
  search.Stop();
  Drain(search, sink);
  ExpectSameSets(sink.sets, SequentialPrefix(setup, sink.sets.size()));
}

// An owner waiting for the first unit wakes when a worker completes it, long before its
// timeout of a minute (a wake at the timeout alone would take all of it).
TEST(ParallelSearch, WaitingOwnerWakesWhenAUnitCompletes) {
  ParallelSearch search(Heavy(), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(search.WaitForProgress(std::chrono::minutes(1)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_FALSE(search.Finished()) << "woken by a unit, not by the workers' end";
  CollectingSink sink;
  search.TakeReady(sink);
  EXPECT_GT(sink.appends, 0) << "a complete unit was ready";
}

// What the search counts as held covers its worst case: 256 units ahead and one being handed
// over, each unit of 2^14 evaluations listing at most one set of 12 bytes each (257 · 16384 ·
// 12 = 50528256 bytes), besides its plan and its table of sun meshes; the rest (the buffers'
// own records) is a few kilobytes.
TEST(ParallelSearch, CountsItsWorstCaseAsHeld) {
  const SearchSetup setup = Heavy();
  const SearchPlan plan(setup);
  SunMeshTable table(setup, plan);
  const std::size_t parts = 50528256u + plan.BytesUsed() + table.BytesUsed();
  const ParallelSearch search(setup, 2);
  EXPECT_GE(search.MostBytesHeld(), parts);
  EXPECT_LE(search.MostBytesHeld(), parts + 65536);
}

TEST(ParallelSearch, EndsWhenDestroyedHeldOrRunning) {
  const SearchSetup setup = Heavy();
  {
    ParallelSearch running(setup, 4);
    while (running.EvaluationsDone() == 0) running.WaitForProgress(milliseconds(1));
  }
  {
    ParallelSearch held(setup, 4);
    held.Hold();
  }
  SUCCEED() << "both joined";
}

TEST(ParallelSearch, EndsAsListFullWhenTheSinkKeepsNoMore) {
  const DesignRun run(Broad);
  ParallelSearch search(run.setup, 4);
  CollectingSink sink(25);
  Drain(search, sink);
  EXPECT_EQ(search.Outcome(), SearchOutcome::ListFull);
  ExpectSameSets(sink.sets, SequentialPrefix(run.setup, 25));
  CollectingSink sequential(25);
  EXPECT_EQ(SearchSequential(run.setup, sequential), SearchOutcome::ListFull);
}

TEST(ParallelSearch, HasNothingToDoForAnUnsearchableSetup) {
  SearchSetup setup = Heavy();
  setup.K = 0;
  ParallelSearch search(setup, 4);
  EXPECT_EQ(search.Workers(), 0u);
  EXPECT_TRUE(search.Finished());
  EXPECT_EQ(search.Outcome(), SearchOutcome::Complete);
  EXPECT_EQ(search.EvaluationsTotal(), 0u);
}

TEST(AvailableCpus, CountsTheAffinityMask) {
  EXPECT_GE(AvailableCpus(), 1u);
  EXPECT_LE(AvailableCpus(), std::thread::hardware_concurrency());
}

}  // namespace
}  // namespace planetary
