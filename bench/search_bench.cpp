// The design search on a broad workload (version 3, u = 4, three satellites, 5 % tolerance,
// z1 and zS 5…60, z2 up to 300, x1 and xS -0.5…1 in steps of 0.05, x2 -5…0, 20°, spur gears,
// module 1, h*aS 1), with a window that only counts what it is told; and one SolveMesh against
// the bare cost of the sin, cos, atan and sqrt calls it makes.
//
// Run: build/design/bench/search_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/gear/gear_train.h"
#include "core/search/coefficient_grid.h"
#include "core/search/search_plan.h"
#include "core/search/search_setup.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/tooth_design.h"
#include "counting_design_view.h"
#include "search_workload.h"

namespace planetary {
namespace {

struct Candidate {
  int z1, zS, z2;
  double x1, xS;
};

struct Workload {
  Workload() {
    state.StartMainWindow();
    design.FormCreate();
    SetSearchWorkload(design);
  }
  GearTrain state;
  CountingView view;
  ToothDesign design{state, view};
};

// Figures for the summary, filled by the benchmarks.
struct Figures {
  double evaluationsPerSecond = 0;
  std::size_t rows = 0;
  long long evaluations = 0;
} figures;

void BM_Search(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Workload>();
    state.ResumeTiming();
    RunSearch(w->design);
    state.PauseTiming();
    figures.evaluations = static_cast<long long>(w->design.MeshEvaluations());
    figures.rows = w->view.rows;
    state.ResumeTiming();
  }
  state.counters["evaluations"] = static_cast<double>(figures.evaluations);
  state.counters["rows"] = static_cast<double>(figures.rows);
  state.counters["evaluations/s"] = benchmark::Counter(
      static_cast<double>(figures.evaluations) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// Every 64th set the search evaluates, in its order.
const std::vector<Candidate>& Samples() {
  static const std::vector<Candidate> samples = [] {
    Workload w;
    w.design.NormalizeRanges();
    SearchInputs in;
    in.version = w.state.Version;
    in.ratioEntered = w.state.RatioEntered;
    in.tolerance = w.design.Inputs.Tolerance;
    in.k = w.design.Inputs.K;
    in.z1Min = w.design.Inputs.Z1Min, in.z1Max = w.design.Inputs.Z1Max;
    in.zSMin = w.design.Inputs.ZSMin, in.zSMax = w.design.Inputs.ZSMax;
    in.z2Max = w.design.Inputs.Z2Max;
    in.xStep = w.design.Inputs.XStep;
    in.x1Min = w.design.Inputs.X1Min, in.x1Max = w.design.Inputs.X1Max;
    in.xSMin = w.design.Inputs.XSMin, in.xSMax = w.design.Inputs.XSMax;
    in.x2Min = w.design.Inputs.X2Min, in.x2Max = w.design.Inputs.X2Max;
    in.mn = w.design.Inputs.Mn, in.alphaN = w.design.Inputs.AlphaN, in.beta = w.design.Inputs.Beta;
    in.haS = w.design.Inputs.HaS;
    const SearchSetup setup = MakeSearchSetup(in);
    const SearchPlan plan(setup);
    const GridValues x1(setup.X1), xS(setup.XS);
    std::vector<Candidate> kept;
    for (std::uint64_t e = 63; e < plan.Evaluations(); e += 64) {
      const SearchPlan::Position p = plan.PositionAt(e);
      kept.push_back({plan.Z1(p), p.zS, plan.Z2(p), x1[p.i1], xS[p.iS]});
    }
    return kept;
  }();
  return samples;
}

void BM_SolveMesh(benchmark::State& state) {
  const std::vector<Candidate>& samples = Samples();
  Workload w;
  w.design.PrepareMeshConstants();
  for (auto _ : state) {
    for (const Candidate& c : samples) {
      w.state.Z1 = c.z1, w.state.ZS = c.zS, w.state.Z2 = c.z2;
      w.design.Geometry.X1 = c.x1, w.design.Geometry.XS = c.xS;
      w.design.Geometry.Rejected = 0;
      w.design.SolveMesh();
      benchmark::DoNotOptimize(w.design.Geometry.Aw);
      benchmark::DoNotOptimize(w.design.Geometry.AlphaTW2);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void BM_SolveInvolute(benchmark::State& state) {
  std::vector<double> targets;
  Workload w;
  w.design.PrepareMeshConstants();
  for (const Candidate& c : Samples()) {
    w.state.Z1 = c.z1, w.state.ZS = c.zS, w.state.Z2 = c.z2;
    w.design.Geometry.X1 = c.x1, w.design.Geometry.XS = c.xS;
    w.design.SolveMesh();
    targets.push_back(w.design.Geometry.InvAlphaTW1);
  }
  for (auto _ : state) {
    for (double t : targets) benchmark::DoNotOptimize(SolveInvolute(t));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(targets.size()));
}

// The arguments of the library calls, in order, for each sample.
struct LibraryCalls {
  // SolveMesh once its Newton solutions are kept (the workload meets only about 7000 targets
  // in 1.3·10⁷ evaluations): when the cosine window passes, sqrt, atan, sin and cos.
  std::vector<double> sqrt, atan, sinCos;
  // A Newton solution: sin and cos of every iterate after the first (hoisted) step, and the
  // cosine of the result.
  std::vector<double> newtonSinCos, newtonCos;
  std::size_t evaluations = 0;
};

const LibraryCalls& Trace() {
  static const LibraryCalls calls = [] {
    LibraryCalls calls;
    Workload w;
    w.design.PrepareMeshConstants();
    for (const Candidate& c : Samples()) {
      w.state.Z1 = c.z1, w.state.ZS = c.zS, w.state.Z2 = c.z2;
      w.design.Geometry.X1 = c.x1, w.design.Geometry.XS = c.xS;
      w.design.Geometry.AlphaTW2 = -1;
      w.design.SolveMesh();
      ++calls.evaluations;
      if (w.design.Geometry.AlphaTW2 != -1) {
        const double cw = std::cos(w.design.Geometry.AlphaTW2);
        calls.sqrt.push_back(1 - cw * cw);
        calls.atan.push_back(cw / std::sqrt(1 - cw * cw));
        calls.sinCos.push_back(w.design.Geometry.AlphaTW2);
      }
      const double target = w.design.Geometry.InvAlphaTW1;
      double a = 0.9;
      double next = a - InvoluteResidual(a, target) / InvoluteSlope(a);
      for (int step = 2; step <= kMaxInvoluteSteps; ++step) {
        a = next;
        calls.newtonSinCos.push_back(a);
        next = a - InvoluteResidual(a, target) / InvoluteSlope(a);
        if (a - next < 1e-6 || !(next > 0)) break;
      }
      calls.newtonCos.push_back(next);
    }
    return calls;
  }();
  return calls;
}

// The calls alone, each waiting for the one before as in the geometry: adding r - r (zero
// for a finite r, but not foldable) ties every argument to the previous result.
void BM_SolveMeshLibraryCalls(benchmark::State& state) {
  const LibraryCalls& calls = Trace();
  double r = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < calls.sqrt.size(); ++i) {
      r = std::sqrt(calls.sqrt[i] + (r - r));
      r = std::atan(calls.atan[i] + (r - r));
      const double a = calls.sinCos[i] + (r - r);
      r = std::sin(a) + std::cos(a);
    }
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.evaluations));
}

void BM_SolveInvoluteLibraryCalls(benchmark::State& state) {
  const LibraryCalls& calls = Trace();
  double r = 0;
  for (auto _ : state) {
    for (double x : calls.newtonSinCos) {
      const double a = x + (r - r);
      r = std::sin(a) + std::cos(a);
    }
    for (double x : calls.newtonCos) r = std::cos(x + (r - r));
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.evaluations));
  state.counters["sin+cos/solution"] =
      static_cast<double>(calls.newtonSinCos.size()) / static_cast<double>(calls.evaluations);
}

BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_SolveMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveMeshLibraryCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveInvolute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveInvoluteLibraryCalls)->Unit(benchmark::kMillisecond);

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const auto rate = run.counters.find("items_per_second");
      if (name.rfind("BM_Search", 0) == 0) {
        figures.evaluationsPerSecond = run.counters.at("evaluations/s").value;
      } else if (rate != run.counters.end()) {
        nanoseconds[name] = 1e9 / rate->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;  // per item of each benchmark
};

}  // namespace
}  // namespace planetary

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  planetary::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& f = planetary::figures;
  std::printf("\nsearch: %lld mesh evaluations, %zu rows, %.3g evaluations/s\n", f.evaluations,
              f.rows, f.evaluationsPerSecond);
  {
    const planetary::Workload counted;
    std::printf("counted before the search: %llu mesh evaluations\n",
                static_cast<unsigned long long>(counted.design.MeshEvaluations()));
  }
  if (f.rows != 0 && f.rows != planetary::kSearchWorkloadRows) {
    std::printf("the search listed %zu rows, the workload has %zu\n", f.rows,
                planetary::kSearchWorkloadRows);
    return 1;
  }
  auto ratio = [&](const char* what, const std::string& code, const std::string& calls) {
    const auto a = reporter.nanoseconds.find(code), b = reporter.nanoseconds.find(calls);
    if (a == reporter.nanoseconds.end() || b == reporter.nanoseconds.end()) return;
    std::printf("%s: %.1f ns, its library calls alone: %.1f ns, ratio %.2f\n", what, a->second,
                b->second, a->second / b->second);
  };
  ratio("SolveMesh", "BM_SolveMesh", "BM_SolveMeshLibraryCalls");
  ratio("SolveInvolute (a Newton solution)", "BM_SolveInvolute", "BM_SolveInvoluteLibraryCalls");
  return 0;
}
