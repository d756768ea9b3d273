// The ranking while its list fills: it shows listed rows only, is exact once every row is rated,
// re-ranks at once on a new rule (a further change replaces the one under way), holds with the
// search, and empties with the list.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/ranking/load_ranking.h"
#include "ranking_search.h"

namespace planetary::ranking::test {
namespace {

using namespace std::chrono_literals;

RankingState WaitForComplete(LoadRanking& ranking) {
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!ranking.State().Complete() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(1ms);
  }
  return ranking.State();
}

void ExpectSameRows(const RankingState& a, const RankingState& b) {
  ASSERT_EQ(a.best.size(), b.best.size());
  for (std::size_t i = 0; i < a.best.size(); ++i) EXPECT_EQ(a.best[i].row, b.best[i].row) << i;
  EXPECT_EQ(a.passing, b.passing);
  EXPECT_EQ(a.carrying, b.carrying);
}

class LiveRanking : public ::testing::Test {
 protected:
  void SetUp() override {
    setup_ = HelicalShiftedSetup();
    FillList(setup_, full_);
  }
  // The list as a search fills it: its first `rows` rows in a store of their own.
  void ListFirst(SolutionStore& list, std::size_t rows) {
    std::vector<ListedSet> sets;
    for (std::size_t i = list.Size(); i < rows; ++i) sets.push_back(full_[i]);
    list.Append(sets);
  }
  RankingState Exact(const RankingRule& rule) {
    LoadRanking ranking(2);
    ranking.NewList(setup_);
    ranking.SetRule(rule);
    ranking.Listed(full_.Snapshot());
    return WaitForComplete(ranking);
  }
  SearchSetup setup_;
  SolutionStore full_;
};

TEST_F(LiveRanking, ShowsOnlyListedRowsAndIsExactAtTheEnd) {
  const RankingRule rule = RuleOf(Inputs(), Criterion::kLeastMass, 10);
  LoadRanking ranking(3);
  SolutionStore list(setup_);
  ranking.NewList(setup_);
  ranking.SetRule(rule);
  for (std::size_t rows = 0; rows < full_.Size();) {
    rows = std::min(full_.Size(), rows + 397);
    ListFirst(list, rows);
    ranking.Listed(list.Snapshot());
    const RankingState s = ranking.State();
    EXPECT_LE(s.rated, rows);
    for (const RankedSet& r : s.best) EXPECT_LT(r.row, rows);
  }
  ExpectSameRows(WaitForComplete(ranking), Exact(rule));
}

TEST_F(LiveRanking, ANewRuleReRanksAndAFurtherOneReplacesIt) {
  RankingRule first = RuleOf(Inputs(), Criterion::kLeastMass, 10);
  LoadRanking ranking(3);
  ranking.NewList(setup_);
  ranking.SetRule(first);
  ranking.Listed(full_.Snapshot());
  const RankingState before = WaitForComplete(ranking);

  data_sheet::SheetInputs harder = Inputs();
  harder.kA = 2;
  const RankingRule second = RuleOf(harder, Criterion::kLeastMass, 10);
  ranking.SetRule(second);
  EXPECT_LT(ranking.State().rated, full_.Size());
  const RankingState after = WaitForComplete(ranking);
  EXPECT_GT(after.best[0].requiredWidth, before.best[0].requiredWidth);
  ExpectSameRows(after, Exact(second));

  // Two changes in a row: the ranking ends as the last rule ranks, counted once.
  ranking.SetRule(first);
  ranking.SetRule(RuleOf(harder, Criterion::kLargestSafety, 10));
  const RankingState last = WaitForComplete(ranking);
  EXPECT_EQ(last.rated, full_.Size());
  ExpectSameRows(last, Exact(RuleOf(harder, Criterion::kLargestSafety, 10)));
}

TEST_F(LiveRanking, HoldsWithTheSearchAndEmptiesWithTheList) {
  LoadRanking ranking(2);
  ranking.NewList(setup_);
  ranking.Hold(true);
  ranking.SetRule(RuleOf(Inputs(), Criterion::kLeastFaceWidth, 5));
  ranking.Listed(full_.Snapshot());
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ranking.State().rated, 0u);
  EXPECT_EQ(ranking.State().listed, full_.Size());
  ranking.Hold(false);
  EXPECT_EQ(WaitForComplete(ranking).rated, full_.Size());

  ranking.Clear();
  const RankingState erased = ranking.State();
  EXPECT_EQ(erased.listed, 0u);
  EXPECT_EQ(erased.rated, 0u);
  EXPECT_TRUE(erased.best.empty());
  // The store may go now: no worker reads it any more.
  full_.Clear();
  EXPECT_TRUE(ranking.State().best.empty());
}

TEST_F(LiveRanking, RatesOnNoMoreWorkersThanItsLimit) {
  // The list four times over: enough chunks for every worker to take some at once.
  SolutionStore list(setup_);
  std::vector<ListedSet> sets;
  for (std::size_t i = 0; i < full_.Size(); ++i) sets.push_back(full_[i]);
  while (list.Size() < 8 * LoadRanking::kChunkRows) list.Append(sets);
  const RankingRule rule = RuleOf(Inputs(), Criterion::kLeastMass, 10);
  LoadRanking ranking(4);
  EXPECT_EQ(ranking.WorkerLimit(), 4u);
  ranking.LimitWorkers(1);
  ranking.NewList(setup_);
  ranking.SetRule(rule);
  ranking.Listed(list.Snapshot());
  const RankingState one = WaitForComplete(ranking);
  EXPECT_EQ(one.rated, list.Size());
  EXPECT_EQ(one.mostWorking, 1u);

  // All of them again: the ranking is the same; limits beyond the workers' count are theirs.
  ranking.LimitWorkers(9);
  EXPECT_EQ(ranking.WorkerLimit(), 4u);
  ranking.SetRule(RuleOf(Inputs(), Criterion::kLeastFaceWidth, 10));
  ranking.SetRule(rule);
  const RankingState all = WaitForComplete(ranking);
  ExpectSameRows(all, one);
  EXPECT_LE(all.mostWorking, 4u);
  ranking.LimitWorkers(0);
  EXPECT_EQ(ranking.WorkerLimit(), 1u);
}

TEST_F(LiveRanking, WithoutARuleNothingIsRated) {
  LoadRanking ranking(2);
  ranking.NewList(setup_);
  ranking.Listed(full_.Snapshot());
  const RankingState s = ranking.State();
  EXPECT_FALSE(s.ranking);
  EXPECT_FALSE(s.Complete());
  EXPECT_EQ(s.rated, 0u);
}

}  // namespace
}  // namespace planetary::ranking::test
