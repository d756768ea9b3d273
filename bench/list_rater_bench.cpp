// The rating of listed rows on one thread, as a worker of the ranking rates a chunk: every row of
// the benchmark workload (809,999 rows) through mesh, checks and rating, with the best 20 sets
// kept and the rows that cannot rank among them pruned, by each order of the ranking; under the
// sheet's defaults, where the satellite's root governs these sets, and with roots of σFlim 2000,
// where the flanks do. The time per row is what a ranking costs on each CPU.
//
// Run: build/default/bench/list_rater_bench

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/ranking/best_sets.h"
#include "core/ranking/list_rater.h"
#include "core/ranking/ranking_source.h"
#include "core/search/search_engine.h"
#include "core/search/solution_store.h"
#include "search_workload.h"

namespace planetary::ranking {
namespace {

struct Listed {
  SearchSetup setup = MakeSearchSetup(SearchWorkloadInputs(0.05));
  SolutionStore store{setup};
  Listed() {
    store.Start(setup);
    ParallelSearch search(setup);
    while (!search.Finished()) {
      search.WaitForProgress(std::chrono::milliseconds(10));
      search.TakeReady(store);
    }
    search.TakeReady(store);
  }
};

const Listed& TheList() {
  static const Listed list;
  return list;
}

void BM_RateListedRows(benchmark::State& state) {
  const Listed& list = TheList();
  RuleSource source;
  source.load = {3, 58.76, 13000, 2600, 3};
  source.mn = 1, source.satellites = 3;
  source.criterion = static_cast<Criterion>(state.range(0));
  if (state.range(1) != 0) {
    source.sheet = data_sheet::DefaultInputs(1, 3, 0);
    source.sheet->sigmaFlim = {2000, 2000, 2000};
  }
  const RankingRule rule = RuleFor(source);
  const SolutionStore::Rows rows = list.store.Snapshot();
  for (auto _ : state) {
    ListRater rater(list.setup, rule, std::make_shared<RingSections>(list.setup.AlphaN));
    BestSets best(static_cast<std::size_t>(rule.best));
    std::uint64_t carrying = 0;
    for (std::uint64_t i = 0; i < rows.Size(); ++i) {
      const RowVerdict v = rater.Rate(i, rows[i], best.WorstKey());
      carrying += v.carries;
      if (v.ranked) best.Offer(*v.ranked);
    }
    benchmark::DoNotOptimize(carrying);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.Size()));
}
BENCHMARK(BM_RateListedRows)
    ->ArgNames({"criterion", "strongRoots"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace planetary::ranking

BENCHMARK_MAIN();
