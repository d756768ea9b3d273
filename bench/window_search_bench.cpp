// The design search inside the design window against the same search in the bare design: the
// broad workload (version 3, u = 4, three satellites, 5 % tolerance, z1 and zS 5…60, z2 up to
// 300, x1 and xS -0.5…1 in steps of 0.05, x2 -5…0, 20°, spur gears, module 1, h*aS 1), once
// with a hook that only counts and once started by a click on "Start" of the real window,
// whose hook dispatches the window's events and whose list shows every row. Prints both
// speeds, their ratio and the worst delay of an event posted while the search runs (a second
// thread posts one every two milliseconds), and the CPU time of a search held up for half a
// second. Platform: QT_QPA_PLATFORM, offscreen if unset.
// Usage: window_search_bench [runs]

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/design/design_view.h"
#include "core/design/tooth_design.h"
#include "core/gear/gear_train.h"
#include "counting_design_view.h"
#include "search_workload.h"
#include "ui/design/t_form2.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// An event stamped with the time it was posted.
class StampedEvent : public QEvent {
 public:
  static QEvent::Type Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
  }
  StampedEvent() : QEvent(Kind()), posted(Clock::now()) {}
  Clock::time_point posted;
};

// Receives the stamped events on the window thread and keeps the delays of those that the
// search's dispatches delivered.
class LatencyProbe : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != StampedEvent::Kind()) return QObject::event(event);
    if (!searching) return true;
    const auto delay = Clock::now() - static_cast<StampedEvent*>(event)->posted;
    delays.push_back(std::chrono::duration<double>(delay).count());
    return true;
  }
  // The delay that `share` of the events did not exceed [s].
  double Quantile(double share) {
    if (delays.empty()) return 0;
    std::sort(delays.begin(), delays.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(delays.size() - 1));
    return delays[at];
  }
  bool searching = false;
  std::vector<double> delays;
};

struct Run {
  double seconds = 0;
  std::size_t rows = 0;
};

Run CoreSearch() {
  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::CountingView view;
  planetary::ToothDesign design(state, view);
  design.FormCreate();
  planetary::SetSearchWorkload(design);
  const Clock::time_point start = Clock::now();
  design.Button1Click();
  return {Seconds(start), design.SolutionRows()};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(20);
  planetary::SetSearchWorkload(form.Design());
  auto* start = form.findChild<QPushButton*>("Button1");
  LatencyProbe probe;

  double bestCore = 1e300, bestWindow = 1e300, worstDelay = 0, p99 = 0;
  std::size_t coreRows = 0, windowRows = 0, received = 0;
  long long dispatches = 0;
  for (int run = 0; run < runs; ++run) {
    const Run core = CoreSearch();
    bestCore = std::min(bestCore, core.seconds);
    coreRows = core.rows;

    std::atomic<bool> posting{true};
    std::thread poster([&] {
      while (posting.load()) {
        QCoreApplication::postEvent(&probe, new StampedEvent);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    // The rows of the previous run are cleared before the search starts.
    form.Design().ClearSolutions();
    QCoreApplication::processEvents();
    probe.delays.clear();
    probe.searching = true;
    const long long dispatchesBefore = form.Pump().Dispatches();
    const Clock::time_point begin = Clock::now();
    QTest::mouseClick(start, Qt::LeftButton);
    const double window = Seconds(begin);
    probe.searching = false;
    posting = false;
    poster.join();
    QCoreApplication::processEvents();
    bestWindow = std::min(bestWindow, window);
    windowRows = form.Design().SolutionRows();
    dispatches = form.Pump().Dispatches() - dispatchesBefore;
    received = probe.delays.size();
    const double worst = probe.Quantile(1), p99run = probe.Quantile(0.99);
    worstDelay = std::max(worstDelay, worst);
    p99 = std::max(p99, p99run);
    std::printf("run %d: core %.3f s, window %.3f s, event delay 99 %% %.2f ms, worst %.2f ms\n",
                run + 1, core.seconds, window, 1e3 * p99run, 1e3 * worst);
  }
  if (coreRows != windowRows || coreRows != planetary::kSearchWorkloadRows) {
    std::printf("the window listed %zu rows, the core %zu, the workload has %zu\n", windowRows,
                coreRows, planetary::kSearchWorkloadRows);
    return 1;
  }
  std::printf(
      "rows %zu; best core %.3f s, best window %.3f s; window speed / core speed = %.3f; "
      "%lld dispatches, %zu posted events in the last run; event delay 99 %% %.2f ms, worst "
      "%.2f ms\n",
      coreRows, bestCore, bestWindow, bestCore / bestWindow, dispatches, received, 1e3 * p99,
      1e3 * worstDelay);

  // A held-up search waits for events without spinning: the CPU time of half a second held up,
  // then "Erase" ends the search.
  double heldCpu = 0, heldWall = 0;
  QTimer::singleShot(100, &form, [&] {
    QTest::mouseClick(form.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    const Clock::time_point wall = Clock::now();
    const double cpu = ProcessCpuSeconds();
    QTimer::singleShot(500, &form, [&, wall, cpu] {
      heldCpu = ProcessCpuSeconds() - cpu;
      heldWall = Seconds(wall);
      QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
    });
  });
  QTest::mouseClick(start, Qt::LeftButton);
  std::printf("held up for %.0f ms: %.1f ms of CPU (%.1f %% of one core)\n", 1e3 * heldWall,
              1e3 * heldCpu, 100 * heldCpu / heldWall);
  return 0;
}
