// The program's windows as the program builds them, with the design window's "End" pressed
// while a search runs: prints what happened once the program's event loop has ended. Run by
// the design window test, which expects the loop to end with the search stopped.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/gear/gear_train.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  planetary::GearTrain state;
  planetary::TForm2* form2 = nullptr;
  planetary::TForm1 form1(state, [&form2] {
    form2->exec();
    return form2->Design().TakeHandOver();
  });
  planetary::TForm2 design(state, &form1);
  form2 = &design;
  form1.show();

  planetary::ToothDesign& search = design.Design();
  std::size_t rowsAtEnd = 0;
  bool searching = false;
  // Inside the design window's modal showing: a long search, and "End" while it runs.
  QTimer::singleShot(0, &design, [&] {
    search.Inputs.Tolerance = 5;
    search.Inputs.Z1Min = 5, search.Inputs.Z1Max = 60;
    search.Inputs.ZSMin = 5, search.Inputs.ZSMax = 60;
    search.Inputs.Z2Max = 300;
    search.Inputs.XStep = 0.01;
    search.Inputs.X1Min = -0.5, search.Inputs.X1Max = 1;
    search.Inputs.XSMin = -0.5, search.Inputs.XSMax = 1;
    // Once the search has listed rows, however fast the machine.
    auto* poll = new QTimer(&design);
    QObject::connect(poll, &QTimer::timeout, &design, [&, poll] {
      if (search.SolutionRows() == 0) return;
      poll->stop();
      searching = search.SearchUnderWay();
      rowsAtEnd = search.SolutionRows();
      QTest::mouseClick(design.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    });
    poll->start(1);
    QTest::mouseClick(design.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  });
  QTimer::singleShot(0, &form1, [&] {
    QTest::mouseClick(form1.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  });
  const int code = QApplication::exec();
  if (searching && search.SolutionRows() == rowsAtEnd && !search.SearchUnderWay() &&
      !design.isVisible()) {
    std::printf("ended with the search stopped at %zu rows\n", rowsAtEnd);
  } else {
    std::printf("ended: searching %d, rows %zu of %zu at the end\n", searching,
                search.SolutionRows(), rowsAtEnd);
  }
  return code;
}
