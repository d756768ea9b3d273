// The design search inside the design window against the same search in the bare design: the
// broad workload (version 3, u = 4, three satellites, 5 % tolerance, z1 and zS 5…60, z2 up to
// 300, x1 and xS -0.5…1 in steps of 0.05 or the step given, x2 -5…0, 20°, spur gears, module
// 1, h*aS 1), once with a view that only counts and once started by a click on "Start" of the
// real window, whose list shows every row. Prints both speeds, their ratio, the 99th
// percentile and the worst delay of an event posted while the search runs (a second thread
// posts one every two milliseconds), and the CPU time of a heavy search held up for half a
// second. With --memory, only the window's search: its resident bytes per listed row, all
// included, and the peak resident size of the process.
// Platform: QT_QPA_PLATFORM, offscreen if unset.
// Usage: window_search_bench [runs [step]] | window_search_bench --memory [step]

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
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/gear/gear_train.h"
#include "core/search/listed_set.h"
#include "core/search/search_engine.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/tooth_design.h"
#include "counting_design_view.h"
#include "search_workload.h"
#include "ui/design_window/t_form2.h"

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

Run CoreSearch(double step) {
  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::CountingView view;
  planetary::ToothDesign design(state, view);
  design.FormCreate();
  planetary::SetSearchWorkload(design);
  design.XStep = step;
  const Clock::time_point start = Clock::now();
  design.Button1Click();
  return {Seconds(start), design.SolutionRows()};
}

// A line of /proc/self/status in MB, e.g. "VmHWM" (the peak resident size) or "VmRSS".
double StatusMegabytes(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  double kb = -1;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::atof(line + n + 1);
  }
  std::fclose(status);
  return kb / 1024;
}

int Memory(planetary::TForm2& form, QPushButton* start, double step) {
  form.Design().XStep = step;
  QCoreApplication::processEvents();
  const double before = StatusMegabytes("VmRSS");
  const Clock::time_point begin = Clock::now();
  QTest::mouseClick(start, Qt::LeftButton);
  const double seconds = Seconds(begin);
  QCoreApplication::processEvents();
  const double after = StatusMegabytes("VmRSS");
  const std::size_t rows = form.Design().SolutionRows();
  std::printf(
      "step %g: %zu rows in %.2f s; resident %.1f MB before, %.1f MB with the list: %.1f bytes "
      "per row (sets handed over in %zu bytes, view %zu a row); peak resident %.1f MB; status "
      "\"%s\"\n",
      step, rows, seconds, before, after, 1048576 * (after - before) / static_cast<double>(rows),
      sizeof(planetary::ListedSet), form.BytesPerRow(), StatusMegabytes("VmHWM"),
      form.Text(planetary::DesignControl::Label39).c_str());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
  const int runs = argc > 1 && !memory ? std::max(1, std::atoi(argv[1])) : 5;
  // The step follows the runs or --memory.
  const double step = argc > 2 ? std::atof(argv[2]) : 0.05;
  std::printf("CPUs of this process: %u\n", planetary::AvailableCpus());

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(20);
  planetary::SetSearchWorkload(form.Design());
  if (memory) return Memory(form, form.findChild<QPushButton*>("Button1"), step);
  form.Design().XStep = step;
  auto* start = form.findChild<QPushButton*>("Button1");
  LatencyProbe probe;

  double bestCore = 1e300, bestWindow = 1e300, worstDelay = 0, p99 = 0;
  std::size_t coreRows = 0, windowRows = 0, received = 0;
  long long dispatches = 0;
  for (int run = 0; run < runs; ++run) {
    const Run core = CoreSearch(step);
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
  if (coreRows != windowRows || (step == 0.05 && coreRows != planetary::kSearchWorkloadRows)) {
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
  // then "Erase" ends the search (a heavy one, which is still running when held).
  form.Design().XStep = 0.01;
  double heldCpu = 0, heldWall = 0;
  // Measured from 100 ms after the click, when the workers have left their rows.
  QTimer::singleShot(100, &form, [&] {
    QTest::mouseClick(form.findChild<QPushButton*>("Button5"), Qt::LeftButton);
    QTimer::singleShot(100, &form, [&] {
      const Clock::time_point wall = Clock::now();
      const double cpu = ProcessCpuSeconds();
      QTimer::singleShot(500, &form, [&, wall, cpu] {
        heldCpu = ProcessCpuSeconds() - cpu;
        heldWall = Seconds(wall);
        QTest::mouseClick(form.findChild<QPushButton*>("Button4"), Qt::LeftButton);
      });
    });
  });
  QTest::mouseClick(start, Qt::LeftButton);
  std::printf("held up for %.0f ms: %.1f ms of CPU (%.1f %% of one core)\n", 1e3 * heldWall,
              1e3 * heldCpu, 100 * heldCpu / heldWall);
  return 0;
}
