// The ranking of the design's list follows the list: during a search it holds listed rows only,
// at the end it is the ranking of every row; "Hold up" holds it, "Erase" empties it, a new
// "Start" begins it anew, and a new rule re-ranks the rows listed.

#include <gtest/gtest.h>

#include <chrono>
#include <numbers>
#include <thread>

#include "core/data_sheet/sheet_inputs.h"
#include "core/ranking/load_ranking.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using namespace std::chrono_literals;

void SetHelicalShiftedSearch(DesignFixture& f) {
  f.design.Inputs.K = 3;
  f.design.Inputs.Tolerance = 3;
  f.design.Inputs.Z1Min = 14, f.design.Inputs.Z1Max = 22;
  f.design.Inputs.ZSMin = 18, f.design.Inputs.ZSMax = 34;
  f.design.Inputs.Z2Max = 120;
  f.design.Inputs.XStep = 0.1;
  f.design.Inputs.X1Min = -0.2, f.design.Inputs.X1Max = 0.6;
  f.design.Inputs.XSMin = -0.2, f.design.Inputs.XSMax = 0.6;
  f.design.Inputs.X2Min = -1.5, f.design.Inputs.X2Max = 1;
  f.design.Inputs.Mn = 2;
  f.design.Inputs.BetaDeg = 12, f.design.Inputs.Beta = 12 * std::numbers::pi / 180;
}

ranking::RankingRule Rule(double kA,
                          ranking::Criterion criterion = ranking::Criterion::kLeastMass) {
  data_sheet::SheetInputs inputs = data_sheet::DefaultInputs(2, 3, 0);
  inputs.kA = kA;
  return {data_sheet::RatingInputsOf(inputs, 58.76, 13000 - 2600, 3), criterion, 10};
}

ranking::RankingState WaitForComplete(ranking::LoadRanking& r) {
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!r.State().Complete() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(1ms);
  }
  return r.State();
}

// The ranking of every row of the list a search of `setup` fills.
ranking::RankingState Exact(const SearchSetup& setup, const ranking::RankingRule& rule) {
  SolutionStore store(setup);
  ParallelSearch search(setup, 2);
  while (!search.Finished()) {
    search.WaitForProgress(10ms);
    search.TakeReady(store);
  }
  search.TakeReady(store);
  ranking::LoadRanking r(2);
  r.NewList(setup);
  r.SetRule(rule);
  r.Listed(store.Snapshot());
  return WaitForComplete(r);
}

void ExpectSameRows(const ranking::RankingState& a, const ranking::RankingState& b) {
  ASSERT_EQ(a.best.size(), b.best.size());
  for (std::size_t i = 0; i < a.best.size(); ++i) EXPECT_EQ(a.best[i].row, b.best[i].row) << i;
  EXPECT_EQ(a.rated, b.rated);
  EXPECT_EQ(a.passing, b.passing);
}

TEST(DesignRanking, FollowsTheSearchAndIsExactAtItsEnd) {
  DesignFixture f;
  SetHelicalShiftedSearch(f);
  f.design.UseWorkers(2);
  ranking::LoadRanking& ranking = f.design.Ranking();
  ranking.SetRule(Rule(1.25));
  long long steps = 0;
  f.view.betweenSteps = [&] {
    ++steps;
    const ranking::RankingState s = ranking.State();
    EXPECT_LE(s.listed, f.design.SolutionRows());
    for (const ranking::RankedSet& r : s.best) EXPECT_LT(r.row, f.design.SolutionRows());
  };
  f.Start();
  EXPECT_GT(steps, 1);
  const ranking::RankingState end = WaitForComplete(ranking);
  EXPECT_EQ(end.listed, f.design.SolutionRows());
  const SearchSetup setup = StartSetup(f);
  ExpectSameRows(end, Exact(setup, Rule(1.25)));

  // A new rule re-ranks every listed row.
  ranking.SetRule(Rule(2.0, ranking::Criterion::kLargestSafety));
  ExpectSameRows(WaitForComplete(ranking),
                 Exact(setup, Rule(2.0, ranking::Criterion::kLargestSafety)));

  f.design.Button4Click();  // Erase
  const ranking::RankingState erased = ranking.State();
  EXPECT_EQ(erased.listed, 0u);
  EXPECT_TRUE(erased.best.empty());
}

TEST(DesignRanking, HoldsWithTheSearchAndStartsAnewWithIt) {
  DesignFixture f;
  SetHelicalShiftedSearch(f);
  f.design.UseWorkers(1);
  ranking::LoadRanking& ranking = f.design.Ranking();
  ranking.SetRule(Rule(1.25));
  bool held = false;
  f.view.betweenSteps = [&] {
    if (held || f.design.SolutionRows() == 0) return;
    held = true;
    f.design.Button5Click();  // Hold up
    // A new rule while held re-ranks nothing until "Resume": the chunks under way end, and no
    // other begins.
    ranking.SetRule(Rule(1.5));
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (ranking.State().working > 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ranking.State().rated, 0u);
    f.design.Button5Click();  // Resume
  };
  f.Start();
  ASSERT_TRUE(held);
  EXPECT_EQ(WaitForComplete(ranking).rated, f.design.SolutionRows());

  // "Hold up", then a new "Start": the new search's ranking is not held.
  f.view.betweenSteps = nullptr;
  f.design.Button1Click();
  f.design.Button5Click();
  f.design.Button1Click();
  f.RunSearch();
  EXPECT_EQ(WaitForComplete(ranking).rated, f.design.SolutionRows());
}

TEST(DesignRanking, RatesOnAFewWorkersBesideTheSearchAndOnAllAfterIt) {
  DesignFixture f;
  SetHelicalShiftedSearch(f);
  f.design.UseWorkers(2);
  ranking::LoadRanking& ranking = f.design.Ranking();
  const unsigned all = ranking.Workers();
  const unsigned few = ranking::LoadRanking::WorkersBesideASearch(all);
  ranking.SetRule(Rule(1.25));
  long long steps = 0;
  f.view.betweenSteps = [&] {
    ++steps;
    EXPECT_EQ(ranking.WorkerLimit(), few);
  };
  f.Start();
  EXPECT_GT(steps, 1);
  EXPECT_EQ(ranking.WorkerLimit(), all);
  ExpectSameRows(WaitForComplete(ranking), Exact(StartSetup(f), Rule(1.25)));

  // A search held up and erased, and one ended by a new "Start": every worker rates after them.
  f.view.betweenSteps = nullptr;
  f.design.Button1Click();
  EXPECT_EQ(ranking.WorkerLimit(), few);
  f.design.Button5Click();  // Hold up
  f.design.Button4Click();  // Erase
  EXPECT_FALSE(f.design.SearchUnderWay());
  EXPECT_EQ(ranking.WorkerLimit(), all);
  f.design.Button1Click();
  f.design.AbandonSearch();
  EXPECT_EQ(ranking.WorkerLimit(), all);
}

}  // namespace
}  // namespace planetary
