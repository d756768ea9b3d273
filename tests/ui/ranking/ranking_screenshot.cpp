// Renders the "Sets that carry the load" window after a search of the walk-through's stage (30 kW
// at 1500 rev/min, u 5.2 ± 2 %, three satellites) for the documentation. Not a test.
// Usage: ranking_screenshot DIRECTORY

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdio>

#include "core/gear/gear_train.h"
#include "ui/design_window/t_form2.h"
#include "ui/ranking/ranking_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: ranking_screenshot DIRECTORY\n");
    return 2;
  }
  planetary::GearTrain state;
  state.StartMainWindow();
  state.RatioEntered = 5.2;
  state.Ratio = 5.2;
  state.P1 = 30;
  state.N1 = 1500;
  state.T1 = 30000 / (1500 * 3.14159265358979 / 30);
  state.NU = 1500 / 5.2;
  planetary::TForm2 form(state);
  form.show();
  const auto type = [&](int field, const char* text) {
    auto* edit = form.findChild<QLineEdit*>(QString("Edit%1").arg(field));
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
  };
  type(2, "12"), type(3, "30"), type(4, "12"), type(5, "60"), type(6, "200"), type(7, "2");
  type(8, "2.5"), type(10, "12"), type(12, "0.05"), type(13, "-0.3"), type(14, "0.8");
  type(15, "-0.3"), type(16, "0.8"), type(17, "-2"), type(18, "1");
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  for (int i = 0; i < 6000 && form.Design().SearchUnderWay(); ++i) QTest::qWait(10);
  QTest::keyClick(form.findChild<QWidget*>("ListView1"), Qt::Key_B, Qt::ControlModifier);
  planetary::RankingWindow* window = form.SetsWindow();
  for (int i = 0; i < 3000; ++i) {
    QTest::qWait(10);
    if (window->findChild<QTableView*>("RankingTable")->model()->rowCount() == 20 &&
        form.Design().Ranking().State().Complete()) {
      break;
    }
  }
  QTest::qWait(200);
  const QString path = QString(argv[1]) + "/ranking.png";
  if (!window->grab().save(path)) return 1;
  std::printf("%s: %llu rows listed\n", qPrintable(path),
              static_cast<unsigned long long>(form.Design().SolutionRows()));
  return 0;
}
