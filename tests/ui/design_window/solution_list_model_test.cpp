// The results list model over a list longer than a Qt model can count.

#include <QTest>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"
#include "fake_design_view.h"
#include "ui/design_window/solution_list_model.h"

class SolutionListModelTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsBeyondIntStopAtIntMax();
};

// 2^31 - 3 rows skipped and the defaults' 5 found: 2147483650 rows, 3 beyond INT_MAX
// (2147483647). The model shows INT_MAX of them; its last two are the first two found,
// (27, 27, 81) and (27, 28, 81) with aw 27.5.
void SolutionListModelTest::rowsBeyondIntStopAtIntMax() {
  planetary::GearTrain state;
  state.StartMainWindow();
  planetary::FakeDesignView view;
  planetary::ToothDesign design(state, view);
  design.FormCreate();
  design.LimitListMemory(std::uint64_t{1} << 62);
  design.Button1Click();
  design.SkipListRows(std::size_t{INT_MAX} - 2);
  while (design.SearchUnderWay()) design.SearchStep();
  QCOMPARE(design.SolutionRows(), std::size_t{2147483650});

  planetary::SolutionListModel model(design, QChar('.'));
  model.Publish();
  QCOMPARE(model.rowCount(), INT_MAX);
  QCOMPARE(model.index(INT_MAX - 2, 1).data().toString(), QString("27"));
  QCOMPARE(model.index(INT_MAX - 1, 1).data().toString(), QString("28"));
  QCOMPARE(model.index(INT_MAX - 1, 2).data().toString(), QString("81"));
  QCOMPARE(model.index(INT_MAX - 1, 8).data().toString(), QString("27.5"));
  QVERIFY(!model.index(INT_MAX - 1, 0).data(Qt::ToolTipRole).toString().isEmpty());
  // A second publication finds nothing more to show.
  model.Publish();
  QCOMPARE(model.rowCount(), INT_MAX);
}

QTEST_MAIN(SolutionListModelTest)
#include "solution_list_model_test.moc"
