// A screen of 40 rows of the results list with their engineering checks: the list of the design
// window, made 40 rows tall, over a search of small gears (z1 14…16, zS 14…20, z2 up to 60, 5 %
// tolerance, x1 and xS -0.5…1 in steps of 0.25, x2 -5…1) whose rows mostly fail a check. Every
// screen shows rows the checks' store has not seen (screens alternate between rows 0… and 64…,
// which share its slots), so each row is checked anew. Measures, as median and worst:
// - what the checks cost a screen: the tint and the sign of every cell (the roles a paint asks
//   for) and the tooltip of every row (a view asks it for the cell under the pointer only);
// - one paint of the viewport with its marks, and the same paint through a model that answers
//   the cell texts only, whose difference is what the marks add to drawing the texts and grid.
// Exits with 1 when the paint of a screen with its marks, or the checks of a screen, take 2 ms
// or more in the median (the worst times include moments the machine gave to other processes).
// Platform: QT_QPA_PLATFORM, offscreen if unset. Usage: list_checks_bench [screens]

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "ui/design_window/solution_list_view.h"

#include "core/gear/gear_train.h"
#include "ui/design_window/t_form2.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kScreenRows = 40;
constexpr int kFirstRows[] = {0, 64};  // two screens in the same slots of the checks' store

double Milliseconds(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Times {
  std::vector<double> ms;
  double Median() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  }
  double Best() const { return *std::min_element(ms.begin(), ms.end()); }
  double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

// The cell texts without the checks' roles.
class TextOnly : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole ? QIdentityProxyModel::data(index, role) : QVariant();
  }
};

void SetSearch(planetary::ToothDesign& d) {
  d.Inputs.Z1Min = 14;
  d.Inputs.Z1Max = 16;
  d.Inputs.ZSMin = 14;
  d.Inputs.ZSMax = 20;
  d.Inputs.Z2Max = 60;
  d.Inputs.Tolerance = 5;
  d.Inputs.XStep = 0.25;
  d.Inputs.X1Min = d.Inputs.XSMin = -0.5;
  d.Inputs.X1Max = d.Inputs.XSMax = 1;
  d.Inputs.X2Min = -5;
  d.Inputs.X2Max = 1;
}

// Paints `screens` screens of the list, alternately from each of kFirstRows.
Times Paints(planetary::SolutionListView* list, QPixmap& canvas, int screens) {
  Times paint;
  for (int i = 0; i < screens; ++i) {
    list->verticalScrollBar()->setValue(kFirstRows[i % 2]);
    QCoreApplication::processEvents();
    const Clock::time_point start = Clock::now();
    list->viewport()->render(&canvas);
    paint.ms.push_back(Milliseconds(start));
  }
  return paint;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int screens = argc > 1 ? std::max(2, std::atoi(argv[1])) : 400;

  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::TForm2 form(state);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  SetSearch(form.Design());
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  if (!QTest::qWaitFor([&] { return !form.Design().SearchUnderWay(); }, 600000)) return 1;
  QTest::qWait(20);
  auto* list = form.findChild<planetary::SolutionListView*>("ListView1");
  QAbstractItemModel* model = list->model();
  if (model->rowCount() < kFirstRows[1] + kScreenRows) {
    std::printf("the search listed %d rows, too few\n", model->rowCount());
    return 1;
  }

  Times checks;
  int marked = 0;
  for (int i = 0; i < screens; ++i) {
    const int first = kFirstRows[i % 2];
    marked = 0;
    const Clock::time_point start = Clock::now();
    for (int row = first; row < first + kScreenRows; ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        marked += cell.data(Qt::BackgroundRole).isValid() && column == 0;
        cell.data(Qt::DecorationRole);
      }
      if (model->index(row, 0).data(Qt::ToolTipRole).toString().isEmpty()) return 1;
    }
    checks.ms.push_back(Milliseconds(start));
  }

  // The list as tall as 40 rows and its header.
  const int rowHeight = list->RowHeight();
  list->resize(list->width(), list->horizontalHeader()->height() + kScreenRows * rowHeight +
                                  2 * list->frameWidth());
  QCoreApplication::processEvents();
  QPixmap canvas(list->viewport()->size());
  Times marks = Paints(list, canvas, screens);
  TextOnly texts;
  texts.setSourceModel(model);
  list->setModel(&texts);
  Times plain = Paints(list, canvas, screens);

  const bool under = marks.Median() < 2.0 && checks.Median() < 2.0;
  std::printf(
      "%d rows listed; a screen of %d rows (%dx%d px), %d of the last one's rows marked\n"
      "checks of a screen (tint and sign of every cell, tooltip of every row): best %.3f ms, "
      "median %.3f ms, worst %.3f ms\n"
      "paint of a screen with its marks: best %.3f ms, median %.3f ms, worst %.3f ms\n"
      "paint of a screen with its texts only: best %.3f ms, median %.3f ms, worst %.3f ms\n"
      "paint with marks and checks of a screen under 2 ms: %s (medians of %d screens each)\n",
      model->rowCount(), kScreenRows, canvas.width(), canvas.height(), marked, checks.Best(),
      checks.Median(), checks.Worst(), marks.Best(), marks.Median(), marks.Worst(), plain.Best(),
      plain.Median(), plain.Worst(), under ? "yes" : "no", screens);
  return under ? 0 : 1;
}
