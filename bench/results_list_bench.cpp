// The results list of the design window with a million rows: the time to append them as a
// search does (one AddSolutionRow and one pause point per row, through the window's own hook,
// rows published in batches), the time of one repaint of the full list, the time to clear it,
// and the memory per row; beside it the same appends into the bare design without a window.
// Platform: QT_QPA_PLATFORM, offscreen if unset. Usage: results_list_bench [rows].

#include <malloc.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/design/design_view.h"
#include "core/design/tooth_design.h"
#include "core/gear/gear_train.h"
#include "counting_design_view.h"
#include "ui/design/solution_list_model.h"
#include "ui/design/t_form2.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Bytes the heap has handed out.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void Append(planetary::ToothDesign& design, planetary::DesignView& view, int rows) {
  for (int i = 0; i < rows; ++i) {
    const double x = 0.05 * (i % 31) - 0.5;
    design.AddSolutionRow(5 + i % 56, 5 + i % 57, 20 + i % 280, x, -x, -1.25 + x, 0.1 + i % 97,
                          0.01 * (i % 500) - 2.5, 10 + 0.5 * (i % 400));
    view.ProcessPendingEvents();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;

  {
    planetary::GearTrain state;
    planetary::CountingView view;
    planetary::ToothDesign design(state, view);
    design.FormCreate();
    const double heap = HeapBytes();
    const Clock::time_point start = Clock::now();
    Append(design, view, rows);
    const double append = Seconds(start);
    const double bytes = (HeapBytes() - heap) / rows;
    const Clock::time_point clearStart = Clock::now();
    design.ClearSolutions();
    std::printf("core only:   append %d rows %.3f s (%.0f ns/row), clear %.3f s, %.1f bytes/row\n",
                rows, append, 1e9 * append / rows, Seconds(clearStart), bytes);
  }

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(20);
  planetary::ToothDesign& design = form.Design();
  design.Running = true;
  auto* list = form.findChild<QAbstractItemView*>("ListView1");

  const double heap = HeapBytes();
  const long long dispatches = form.Pump().Dispatches();
  const Clock::time_point start = Clock::now();
  Append(design, form, rows);
  // The last rows come with the next publication, a few milliseconds later.
  while (form.ListModel().rowCount() != rows && Seconds(start) < 60) {
    QCoreApplication::processEvents();
  }
  const double append = Seconds(start);
  const double bytes = (HeapBytes() - heap) / rows;
  const long long batches = form.Pump().Dispatches() - dispatches;
  if (form.ListModel().rowCount() != rows) {
    std::printf("the list shows %d rows of %d\n", form.ListModel().rowCount(), rows);
    return 1;
  }

  const Clock::time_point paintStart = Clock::now();
  list->viewport()->repaint();
  const double paint = Seconds(paintStart);

  const Clock::time_point clearStart = Clock::now();
  design.ClearSolutions();
  QCoreApplication::processEvents();
  const double clear = Seconds(clearStart);

  std::printf(
      "window list: append %d rows %.3f s (%.0f ns/row, %lld dispatches), repaint %.2f ms, "
      "clear %.3f s, %.1f bytes/row\n",
      rows, append, 1e9 * append / rows, batches, 1e3 * paint, clear, bytes);
  return 0;
}
