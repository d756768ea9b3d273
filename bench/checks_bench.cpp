// The engineering checks of a screen of 40 listed sets, as a list repaint evaluates them for
// the rows it shows. The sets are spur and helical 20° sets of many tooth numbers and shifts
// (sun and satellite shifted oppositely, so the working angles stay at the reference ones and
// the centre distance is the reference one), some failing checks, some passing all.
//
// Run: build/default/bench/checks_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/checks/gear_checks.h"

namespace planetary::checks {
namespace {

constexpr int kScreenRows = 40;

std::vector<GearSet> ScreenOfRows() {
  std::vector<GearSet> rows;
  for (int i = 0; i < kScreenRows; ++i) {
    GearSet s;
    s.z1 = 12 + i;
    s.zS = 10 + (i * 7) % 31;
    s.z2 = s.z1 + 2 * s.zS;
    s.xS = -0.5 + 0.05 * (i % 31);
    s.x1 = -s.xS;
    s.x2 = -s.x1 - 2 * s.xS;
    s.mn = 1 + (i % 4) * 0.5;
    s.alphaN = 20 * std::numbers::pi / 180;
    s.beta = (i % 3) * 10 * std::numbers::pi / 180;
    s.haS = 1;
    s.aw = (s.z1 + s.zS) * s.mn / std::cos(s.beta) / 2;
    rows.push_back(s);
  }
  return rows;
}

void BM_ChecksOfAScreenOfRows(benchmark::State& state) {
  const std::vector<GearSet> rows = ScreenOfRows();
  int failing = 0;
  for (auto _ : state) {
    failing = 0;
    for (const GearSet& set : rows) {
      const GearSetChecks checks = CheckGearSet(set);
      benchmark::DoNotOptimize(checks);
      failing += MostSevere(checks).has_value();
    }
  }
  state.counters["rows"] = kScreenRows;
  state.counters["rows with a warning or fault"] = failing;
  state.SetItemsProcessed(state.iterations() * kScreenRows);
}
BENCHMARK(BM_ChecksOfAScreenOfRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetary::checks

BENCHMARK_MAIN();
