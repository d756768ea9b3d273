// The search engine on the benchmark's workload and on the heavy one (the same with steps of
// 0.01): evaluations per second on one thread and on 1, 2, 4, 8 and all workers, the
// speed-up per worker count, the rows checked identical and in order to the sequential run
// (and to the design window's list, which its Start fills through the engine on every core),
// the store's bytes per row and the CPU a held search takes.
//
// Run: build/default/bench/parallel_search_bench [--skip-design-heavy]

#include <malloc.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "core/gear/gear_train.h"
#include "core/search/listed_set.h"
#include "core/search/search_engine.h"
#include "core/search/sequential_search.h"
#include "core/search/solution_store.h"
#include "core/tooth_design/tooth_design.h"
#include "counting_design_view.h"
#include "search_workload.h"

namespace planetary {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Design {
  explicit Design(double step) {
    state.StartMainWindow();
    design.FormCreate();
    SetSearchWorkload(design);
    design.Inputs.XStep = step;
  }
  SearchSetup Setup() {
    design.NormalizeRanges();
    SearchInputs in;
    in.version = state.Version;
    in.ratioEntered = state.RatioEntered;
    in.tolerance = design.Inputs.Tolerance;
    in.k = design.Inputs.K;
    in.z1Min = design.Inputs.Z1Min, in.z1Max = design.Inputs.Z1Max;
    in.zSMin = design.Inputs.ZSMin, in.zSMax = design.Inputs.ZSMax;
    in.z2Max = design.Inputs.Z2Max;
    in.xStep = design.Inputs.XStep;
    in.x1Min = design.Inputs.X1Min, in.x1Max = design.Inputs.X1Max;
    in.xSMin = design.Inputs.XSMin, in.xSMax = design.Inputs.XSMax;
    in.x2Min = design.Inputs.X2Min, in.x2Max = design.Inputs.X2Max;
    in.mn = design.Inputs.Mn, in.alphaN = design.Inputs.AlphaN, in.beta = design.Inputs.Beta,
    in.haS = design.Inputs.HaS;
    in.gap = design.Geometry.Gap;
    return MakeSearchSetup(in);
  }
  GearTrain state;
  CountingView view;
  ToothDesign design{state, view};
};

bool Same(const ListedSet& a, const ListedSet& b) {
  return a == b;
}

// Compares every row handed over with the reference list at its place.
class ComparingSink final : public RowSink {
 public:
  explicit ComparingSink(const SolutionStore& reference) : reference_(&reference) {}
  ComparingSink& operator=(const ComparingSink&) = default;
  std::size_t Append(std::span<const ListedSet> sets) override {
    for (const ListedSet& s : sets) {
      if (rows >= reference_->Size() || !Same(s, (*reference_)[rows])) ++mismatches;
      ++rows;
    }
    return sets.size();
  }
  std::size_t rows = 0, mismatches = 0;

 private:
  const SolutionStore* reference_;
};

// Takes the rows over as the window would: asleep until rows are ready or 8 ms have passed.
double RunEngine(const SearchSetup& setup, unsigned workers, RowSink& sink) {
  const Clock::time_point start = Clock::now();
  ParallelSearch search(setup, workers);
  while (!search.Finished()) {
    search.WaitForProgress(std::chrono::milliseconds(8));
    search.TakeReady(sink);
  }
  search.TakeReady(sink);
  return Seconds(start);
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The design window's rows against the sequential engine's rows, recomputed; rows without a
// working pressure angle are counted apart (there must be none).
void CompareWithDesign(const ToothDesign& d, const SearchSetup& setup, const SolutionStore& rows) {
  std::size_t i = 0, withoutAngle = 0, mismatches = 0;
  for (std::size_t r = 0; r < d.SolutionRows(); ++r) {
    const SolutionRecord want = d.Solution(r);
    if (!(WorkingInvolute(setup.Mesh, {want.Z1, want.ZS, want.Z2}, {want.X1, want.XS}) > 0)) {
      ++withoutAngle;
      continue;
    }
    if (i >= rows.Size()) {
      ++mismatches;
      continue;
    }
    const FullRow got = Recompute(setup, rows[i++]);
    const bool same = got.z1 == want.Z1 && got.zS == want.ZS && got.z2 == want.Z2 &&
                      SameBits(got.x1, want.X1) && SameBits(got.xS, want.XS) &&
                      SameBits(got.x2, want.X2) && SameBits(got.gap, want.Gap) &&
                      SameBits(got.deviation, want.Deviation) && SameBits(got.aw, want.Aw) &&
                      got.gapShown == want.GapShown;
    mismatches += !same;
  }
  mismatches += rows.Size() - i;
  std::printf(
      "  design search: %zu rows, of them %zu without a working pressure angle; the other %zu "
      "against the engine's recomputed rows: %zu differ\n",
      d.SolutionRows(), withoutAngle, d.SolutionRows() - withoutAngle, mismatches);
}

void Workload(const char* name, double step, bool withDesign) {
  std::printf("\n%s workload (step %g):\n", name, step);
  Design design(step);
  const SearchSetup setup = design.Setup();
  const std::uint64_t evaluations = SearchPlan(setup).Evaluations();
  std::printf("  %llu mesh evaluations\n", static_cast<unsigned long long>(evaluations));

  double designRate = 0;
  if (withDesign) {
    const Clock::time_point start = Clock::now();
    RunSearch(design.design);
    const double t = Seconds(start);
    designRate = static_cast<double>(evaluations) / t;
    std::printf(
        "  design window's Start (engine, %u workers, counting view): %.2f s, %.3g "
        "evaluations/s, %zu rows\n",
        AvailableCpus(), t, designRate, design.design.SolutionRows());
  }

  SolutionStore reference;
  {
    const Clock::time_point start = Clock::now();
    SearchSequential(setup, reference);
    const double t = Seconds(start);
    std::printf("  engine, sequential on this thread: %.2f s, %.3g evaluations/s, %zu rows", t,
                static_cast<double>(evaluations) / t, reference.Size());
    if (withDesign) std::printf(", %.3f x the design window's", evaluations / t / designRate);
    std::printf("\n");
  }
  std::printf("  store: %zu bytes, %.2f bytes per row\n", reference.BytesUsed(),
              static_cast<double>(reference.BytesUsed()) / static_cast<double>(reference.Size()));
  if (withDesign) CompareWithDesign(design.design, setup, reference);
  design.design.ClearSolutions();

  const unsigned cpus = AvailableCpus();
  std::vector<unsigned> counts{1, 2, 4, 8};
  if (cpus != 1 && cpus != 2 && cpus != 4 && cpus != 8) counts.push_back(cpus);
  double oneWorker = 0;
  for (unsigned workers : counts) {
    if (workers > cpus) continue;
    // The best of three runs: the machine may be shared.
    ComparingSink sink(reference);
    double t = RunEngine(setup, workers, sink);
    for (int run = 0; run < 2; ++run) {
      ComparingSink again(reference);
      const double u = RunEngine(setup, workers, again);
      if (u < t) t = u, sink = again;
    }
    const double rate = static_cast<double>(evaluations) / t;
    if (workers == 1) oneWorker = rate;
    char versusDesign[48] = "";
    if (withDesign)
      std::snprintf(versusDesign, sizeof versusDesign, " %.3f x the design window's",
                    rate / designRate);
    std::printf(
        "  engine, %2u workers: %.3f s, %.3g evaluations/s, speed-up %.2f (%.2f per worker)%s, "
        "rows %zu, differing from the one-worker list: %zu\n",
        workers, t, rate, rate / oneWorker, rate / oneWorker / workers, versusDesign, sink.rows,
        sink.mismatches + (sink.rows != reference.Size()));
  }
  reference.Clear();
}

void HeldSearch() {
  Design design(0.01);
  const SearchSetup setup = design.Setup();
  ParallelSearch search(setup);
  while (search.EvaluationsDone() == 0) search.WaitForProgress(std::chrono::milliseconds(1));
  search.Hold();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::uint64_t done = search.EvaluationsDone();
  const double cpu = CpuSeconds();
  const Clock::time_point start = Clock::now();
  SolutionStore rows;
  // The window goes on polling as it would: asleep until rows or 8 ms.
  while (Seconds(start) < 1.0) {
    search.WaitForProgress(std::chrono::milliseconds(8));
    search.TakeReady(rows);
  }
  const double used = CpuSeconds() - cpu;
  const double wall = Seconds(start);
  std::printf(
      "\nheld search (%u workers), 1 s: %.4f s CPU = %.3f %% of one core; evaluations while "
      "held: %llu\n",
      search.Workers(), used, 100 * used / wall,
      static_cast<unsigned long long>(search.EvaluationsDone() - done));
  const Clock::time_point stop = Clock::now();
  search.Stop();
  while (!search.Finished()) {
    search.WaitForProgress(std::chrono::milliseconds(1));
    search.TakeReady(rows);
  }
  std::printf("stop of a held search: %.3f ms\n", 1e3 * Seconds(stop));
  ParallelSearch running(setup);
  while (running.EvaluationsDone() == 0) running.WaitForProgress(std::chrono::milliseconds(1));
  const Clock::time_point running200 = Clock::now();
  while (Seconds(running200) < 0.05) {
    running.WaitForProgress(std::chrono::milliseconds(8));
    running.TakeReady(rows);
  }
  const Clock::time_point stopRunning = Clock::now();
  running.Stop();
  while (running.Working()) running.WaitForProgress(std::chrono::milliseconds(1));
  const double workersLeft = Seconds(stopRunning);
  const std::size_t before = rows.Size();
  while (!running.Finished()) {
    running.WaitForProgress(std::chrono::milliseconds(1));
    running.TakeReady(rows);
  }
  std::printf(
      "stop of a running search (%u workers): every worker left after %.3f ms; taking the %zu "
      "sets of the units complete before the stop took %.3f ms more\n",
      running.Workers(), 1e3 * workersLeft, rows.Size() - before,
      1e3 * (Seconds(stopRunning) - workersLeft));
}

}  // namespace
}  // namespace planetary

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const bool designHeavy = !(argc > 1 && std::strcmp(argv[1], "--skip-design-heavy") == 0);
  std::printf("CPUs of this process: %u (hardware threads: %u)\n", planetary::AvailableCpus(),
              std::thread::hardware_concurrency());
  planetary::Workload("benchmark", 0.05, true);
  planetary::Workload("heavy", 0.01, designHeavy);
  planetary::HeldSearch();
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, "VmHWM:", 6) == 0)
        std::printf("peak resident memory of the whole run: %s", line + 6);
    }
    std::fclose(status);
  }
  return 0;
}
