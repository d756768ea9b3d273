// "Copy all rows" of the design window's results list with a million rows: the time until the
// text is on the clipboard, the longest the event loop waited meanwhile (what a user would feel
// as a stall), and the size of the text.
// Platform: QT_QPA_PLATFORM, offscreen if unset. Usage: copy_bench [step of the coefficients].

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "ui/design_window/solution_list_view.h"

#include "core/gear/gear_train.h"
#include "search_workload.h"
#include "ui/design_window/t_form2.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The search benchmark's workload with a finer step (0.04 lists about 1.2 million rows).
  const double step = argc > 1 ? std::atof(argv[1]) : 0.04;

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  planetary::ToothDesign& design = form.Design();
  planetary::SetSearchWorkload(design);
  design.Inputs.XStep = step;
  design.Button1Click();
  if (!QTest::qWaitFor([&] { return !design.SearchUnderWay(); }, 600000)) return 1;
  const int rows = static_cast<int>(design.SolutionRows());
  auto* list = form.findChild<planetary::SolutionListView*>("ListView1");
  if (!QTest::qWaitFor([&] { return list->model()->rowCount() == rows; }, 60000)) return 1;
  auto* status = form.findChild<QLabel*>("CopyStatus");

  // A timer that fires at every turn of the event loop measures the longest wait between turns
  // and ends the loop once the copy reports its end.
  QEventLoop loop;
  QElapsedTimer sinceTurn;
  qint64 longestWait = 0;
  long long turns = 0;
  QTimer turn;
  turn.setInterval(0);
  QObject::connect(&turn, &QTimer::timeout, [&] {
    longestWait = std::max(longestWait, sinceTurn.restart());
    ++turns;
    if (status->text().startsWith("Copied")) loop.quit();
  });

  QElapsedTimer clock;
  clock.start();
  sinceTurn.start();
  turn.start();
  list->actions().at(1)->trigger();
  loop.exec();
  const double seconds = clock.nsecsElapsed() / 1e9;
  turn.stop();
  const QString text = QApplication::clipboard()->text();
  const qsizetype copied = text.count('\n') - 1;  // without the header line
  std::printf(
      "copy all rows of %d: %lld rows in %.3f s (%.0f ns/row), %lld loop turns, longest "
      "wait %lld ms, %.1f M characters; %s\n",
      rows, static_cast<long long>(copied), seconds, 1e9 * seconds / copied, turns, longestWait,
      text.size() / 1e6, qPrintable(status->text()));
  return 0;
}
