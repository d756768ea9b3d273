// The ranking of "Sets that carry the load" against the search it follows, in the design window:
// the benchmark workload (version 3, u = 4, three satellites, 5 % tolerance, z1 and zS 5…60, z2
// up to 300, x1 and xS −0.5…1 in steps of 0.05, x2 −5…0; 809,999 rows) searched with the window
// closed and again with it open (the best of a few runs), the latter also until its ranking is
// complete; a re-rank of that list on a changed order; the longest gap between two ticks of a
// 1 ms timer of the window thread meanwhile; the resident bytes the ranking adds per listed row.
// With a step (0.01 for the 20,317,201 rows of the heavy workload), the core's search of that
// list, its first ranking and a re-rank. Run it under `taskset` to choose the CPUs: the search
// and the ranking use every CPU the process may run on.
// Usage: ranking_bench [runs [step]]

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "core/data_sheet/sheet_inputs.h"
#include "core/ranking/load_ranking.h"
#include "core/ranking/ranking_source.h"
#include "core/search/search_engine.h"
#include "core/tooth_design/tooth_design.h"
#include "search_workload.h"
#include "ui/design_window/t_form2.h"
#include "ui/ranking/ranking_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// VmRSS of this process [bytes].
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

// The longest gap between two ticks of a 1 ms timer while `running` holds.
class GapProbe {
 public:
  GapProbe() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (clock_.isValid()) longest_ = std::max(longest_, clock_.nsecsElapsed() / 1e6);
      clock_.start();
    });
  }
  void Start() {
    longest_ = 0;
    clock_.invalidate();
    timer_.start();
  }
  double Stop() {
    timer_.stop();
    return longest_;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double longest_ = 0;
};

// Runs the event loop until `done`, an hour at most.
template <typename Done>
bool Until(Done done) {
  const Clock::time_point until = Clock::now() + std::chrono::hours(1);
  while (!done()) {
    if (Clock::now() > until) return false;
    QTest::qWait(1);
  }
  return true;
}

// The benchmark workload at `step` by the core: its search, its first ranking and a re-rank on
// another order, on every CPU of the process.
int HeavyReRank(double step) {
  const planetary::SearchSetup setup =
      planetary::MakeSearchSetup(planetary::SearchWorkloadInputs(step));
  planetary::SolutionStore store(setup);
  Clock::time_point begin = Clock::now();
  {
    planetary::ParallelSearch search(setup);
    while (!search.Finished()) {
      search.WaitForProgress(std::chrono::milliseconds(10));
      search.TakeReady(store);
    }
    search.TakeReady(store);
  }
  const double searched = Seconds(begin);
  planetary::ranking::RuleSource source;
  source.load = {3, 58.76, 13000, 2600, 3};
  source.mn = 1, source.satellites = 3;
  planetary::ranking::LoadRanking ranking(planetary::AvailableCpus());
  ranking.NewList(setup);
  ranking.Listed(store.Snapshot());
  const double before = ResidentBytes();
  begin = Clock::now();
  ranking.SetRule(planetary::ranking::RuleFor(source));
  while (!ranking.State().Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double first = Seconds(begin);
  source.criterion = planetary::ranking::Criterion::kLeastFaceWidth;
  begin = Clock::now();
  ranking.SetRule(planetary::ranking::RuleFor(source));
  while (!ranking.State().Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double again = Seconds(begin);
  const double added = ResidentBytes() - before;
  std::printf(
      "step %g: %zu rows searched in %.3f s by the core; first ranking %.3f s, re-rank %.3f s; "
      "the ranking adds %.0f resident bytes (%.4f per listed row)\n",
      step, store.Size(), searched, first, again, added, added / static_cast<double>(store.Size()));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::printf("CPUs of this process: %u\n", planetary::AvailableCpus());
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const double step = argc > 2 ? std::atof(argv[2]) : 0;

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  planetary::SetSearchWorkload(form.Design());
  auto* start = form.findChild<QPushButton*>("Button1");
  GapProbe probe;

  planetary::ranking::LoadRanking& ranking = form.Design().Ranking();
  const auto rankingOfAll = [&](std::size_t rows) {
    return Until([&] {
      const auto s = ranking.State();
      return s.ranking && s.Complete() && s.listed == rows;
    });
  };
  // The best of `runs` pairs: Start with the ranking window closed, then with it open.
  double alone = 1e300, searched = 1e300, ranked = 1e300;
  double aloneGap = 0, searchGap = 0, rankGap = 0;
  std::size_t rows = 0;
  double before = 0;
  for (int run = 0; run < runs; ++run) {
    if (form.SetsWindow() != nullptr) form.SetsWindow()->close();
    probe.Start();
    Clock::time_point begin = Clock::now();
    QTest::mouseClick(start, Qt::LeftButton);
    if (!form.WaitForSearch(3600000)) return 1;
    alone = std::min(alone, Seconds(begin));
    aloneGap = std::max(aloneGap, probe.Stop());
    rows = form.Design().SolutionRows();

    form.findChild<QAction*>("OpenRanking")->trigger();
    if (!rankingOfAll(rows)) return 1;
    before = ResidentBytes();
    probe.Start();
    begin = Clock::now();
    QTest::mouseClick(start, Qt::LeftButton);
    if (!form.WaitForSearch(3600000)) return 1;
    searched = std::min(searched, Seconds(begin));
    searchGap = std::max(searchGap, probe.Stop());
    probe.Start();
    if (!rankingOfAll(rows)) return 1;
    ranked = std::min(ranked, Seconds(begin));
    rankGap = std::max(rankGap, probe.Stop());
  }

  // A re-rank on a new order.
  auto* criterion = form.SetsWindow()->findChild<QComboBox*>("RankingCriterion");
  probe.Start();
  const Clock::time_point begin = Clock::now();
  criterion->setCurrentIndex(1);
  if (!rankingOfAll(rows)) return 1;
  const double reRank = Seconds(begin);
  const double reRankGap = probe.Stop();
  const double added = ResidentBytes() - before;

  std::printf(
      "workload: %zu rows, best of %d runs; the window's search %.3f s with the ranking window "
      "closed, %.3f s with it open (%.2f times), its ranking complete after %.3f s\n",
      rows, runs, alone, searched, searched / alone, ranked);
  std::printf("re-rank of %zu rows: %.3f s\n", rows, reRank);
  std::printf(
      "longest gap of the window thread: %.1f ms while searching alone, %.1f ms while searching "
      "and ranking, %.1f ms while ranking after the search, %.1f ms while re-ranking\n",
      aloneGap, searchGap, rankGap, reRankGap);
  std::printf("resident bytes the ranking adds: %.0f (%.3f per listed row)\n", added,
              added / static_cast<double>(rows));

  if (step > 0) return HeavyReRank(step);
  return 0;
}
