// The design search inside the design window against the same search in the bare design: the
// broad workload (version 3, u = 4, three satellites, 5 % tolerance, z1 and zS 5…60, z2 up to
// 300, x1 and xS -0.5…1 in steps of 0.05 or the step given, x2 -5…0, 20°, spur gears, module
// 1, h*aS 1), once with a view that only counts and once started by a click on "Start" of the
// real window, whose list shows every row. Prints both speeds, their ratio, the 99th
// percentile and the worst delay of an event posted while the search runs (a second thread
// posts one every two milliseconds), and the CPU time of a heavy search held up for half a
// second. With --memory, only the window's search: its resident bytes per listed row, all
// included, and the peak resident size of the process. With --restarts, "Start" pressed once
// and, in a second process, n times 5 ms apart during the search (300 by default, step 0.02):
// both must end with the full list, and the second's peak resident size may be at most 1.3
// times the first's.
// Platform: QT_QPA_PLATFORM, offscreen if unset.
// Usage: window_search_bench [runs [step]] | window_search_bench --memory [step]
//        | window_search_bench --restarts [n [step]]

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
#include <memory>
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
// window's event loop delivered while a search ran.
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
  design.Inputs.XStep = step;
  const Clock::time_point start = Clock::now();
  planetary::RunSearch(design);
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
  form.Design().Inputs.XStep = step;
  QCoreApplication::processEvents();
  const double before = StatusMegabytes("VmRSS");
  const Clock::time_point begin = Clock::now();
  QTest::mouseClick(start, Qt::LeftButton);
  if (!form.WaitForSearch(3600000)) return 1;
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

// Presses Start `presses` times, 5 ms apart, and waits for the last search to end; prints the
// rows and the peak resident size.
int PressStart(planetary::TForm2& form, int presses, double step) {
  form.Design().Inputs.XStep = step;
  auto* start = form.findChild<QPushButton*>("Button1");
  int pressed = 0;
  QTimer every;
  every.setInterval(5);
  QObject::connect(&every, &QTimer::timeout, &form, [&] {
    QTest::mouseClick(start, Qt::LeftButton);
    if (++pressed == presses) every.stop();
  });
  every.start();
  QTest::mouseClick(start, Qt::LeftButton);
  ++pressed;
  if (pressed == presses) every.stop();
  while (every.isActive() || form.Design().SearchUnderWay()) {
    if (!form.WaitForSearch(3600000)) return 1;
    QCoreApplication::processEvents();
  }
  std::printf("presses %d rows %zu peak %.1f\n", pressed, form.Design().SolutionRows(),
              StatusMegabytes("VmHWM"));
  return 0;
}

struct Pressed {
  std::size_t rows = 0;
  double peakMegabytes = -1;
};

// This program in a process of its own, pressing Start `presses` times.
Pressed PressStartInChild(const char* program, int presses, double step) {
  const std::string command = std::string(program) + " --press-start " + std::to_string(presses) +
                              " " + std::to_string(step);
  Pressed result;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(popen(command.c_str(), "r"), pclose);
  if (!out) return result;
  char line[256];
  while (std::fgets(line, sizeof line, out.get())) {
    int n = 0;
    std::sscanf(line, "presses %d rows %zu peak %lf", &n, &result.rows, &result.peakMegabytes);
  }
  return result;
}

int Restarts(const char* program, int presses, double step) {
  const Pressed once = PressStartInChild(program, 1, step);
  const Pressed often = PressStartInChild(program, presses, step);
  const Run core = CoreSearch(step);
  const double ratio = often.peakMegabytes / once.peakMegabytes;
  std::printf(
      "step %g: one Start %zu rows, peak resident %.1f MB; %d Starts 5 ms apart %zu rows, peak "
      "resident %.1f MB (%.2f times); the core lists %zu rows\n",
      step, once.rows, once.peakMegabytes, presses, often.rows, often.peakMegabytes, ratio,
      core.rows);
  const bool full = once.rows == core.rows && often.rows == core.rows;
  return full && once.peakMegabytes > 0 && ratio <= 1.3 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--restarts") == 0) {
    return Restarts(argv[0], argc > 2 ? std::max(1, std::atoi(argv[2])) : 300,
                    argc > 3 ? std::atof(argv[3]) : 0.02);
  }
  const bool pressStart = argc > 3 && std::strcmp(argv[1], "--press-start") == 0;
  const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
  const int runs = argc > 1 && !memory && !pressStart ? std::max(1, std::atoi(argv[1])) : 5;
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
  if (pressStart) return PressStart(form, std::atoi(argv[2]), std::atof(argv[3]));
  form.Design().Inputs.XStep = step;
  auto* start = form.findChild<QPushButton*>("Button1");
  LatencyProbe probe;
  // The search's time ends with its last step, as it ended when the click on Start returned.
  QObject::connect(&form, &planetary::TForm2::searchEnded, &probe,
                   [&probe] { probe.searching = false; });

  double bestCore = 1e300, bestWindow = 1e300, worstDelay = 0, p99 = 0;
  std::size_t coreRows = 0, windowRows = 0, received = 0;
  long long steps = 0;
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
    const long long stepsBefore = form.SearchSteps();
    const Clock::time_point begin = Clock::now();
    QTest::mouseClick(start, Qt::LeftButton);
    if (!form.WaitForSearch(3600000)) return 1;
    const double window = Seconds(begin);
    probe.searching = false;
    posting = false;
    poster.join();
    QCoreApplication::processEvents();
    bestWindow = std::min(bestWindow, window);
    windowRows = form.Design().SolutionRows();
    steps = form.SearchSteps() - stepsBefore;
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
      "%lld steps, %zu posted events in the last run; event delay 99 %% %.2f ms, worst "
      "%.2f ms\n",
      coreRows, bestCore, bestWindow, bestCore / bestWindow, steps, received, 1e3 * p99,
      1e3 * worstDelay);

  // A held-up search waits for events without spinning: the CPU time of half a second held up,
  // then "Erase" ends the search (a heavy one, which is still running when held).
  form.Design().Inputs.XStep = 0.01;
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
  if (!form.WaitForSearch(3600000)) return 1;
  std::printf("held up for %.0f ms: %.1f ms of CPU (%.1f %% of one core)\n", 1e3 * heldWall,
              1e3 * heldCpu, 100 * heldCpu / heldWall);
  return 0;
}
