// The ranked sets' table model: rows keep their place while the sets change, and only the rows
// whose set or figures changed are signalled, so that the view keeps its current row and draws
// little.

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <vector>

#include "ui/ranking/ranking_model.h"

using planetary::RankingModel;
using planetary::ranking::RankedSet;

class RankingModelTest : public QObject {
  Q_OBJECT

 private slots:
  void signalsOnlyTheChangedRows();
  void growsAndShrinksAtTheEnd();
};

namespace {

std::vector<RankedSet> Sets(int count) {
  std::vector<RankedSet> sets(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    RankedSet& s = sets[static_cast<std::size_t>(i)];
    s.row = static_cast<std::uint64_t>(10 * i);
    s.key = 1.0 + i;
    s.z1 = 17, s.zS = 20 + i, s.z2 = 60 + i;
    s.aw = 40 + i;
    s.requiredWidth = 20 + i;
    s.mass = std::nan("");
    s.weakestSafety = 1.2;
    s.weakestMargin = 1.1;
  }
  return sets;
}

}  // namespace

void RankingModelTest::signalsOnlyTheChangedRows() {
  RankingModel model(nullptr);
  model.SetSets(Sets(5));
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

  // The same sets, a figure without a value (the mass) included: nothing to draw.
  model.SetSets(Sets(5));
  QCOMPARE(changed.count(), 0);

  // The same set at the same rank with another safety (a new face width), and a set in rank 4
  // that changed places: rows 1 to 3 are drawn again.
  std::vector<RankedSet> sets = Sets(5);
  sets[1].weakestSafety = 1.5;
  std::swap(sets[3], sets[2]);
  model.SetSets(sets);
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed[0][0].toModelIndex().row(), 1);
  QCOMPARE(changed[0][1].toModelIndex().row(), 3);
  QCOMPARE(changed[0][1].toModelIndex().column(), model.columnCount() - 1);
  QCOMPARE(reset.count(), 0);
  QCOMPARE(model.index(1, 10).data().toString().replace(',', '.'), "1.500");
}

void RankingModelTest::growsAndShrinksAtTheEnd() {
  RankingModel model(nullptr);
  model.SetSets(Sets(3));
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.SetSets(Sets(6));
  QCOMPARE(inserted.count(), 1);
  QCOMPARE(inserted[0][1].toInt(), 3);
  QCOMPARE(inserted[0][2].toInt(), 5);
  QCOMPARE(changed.count(), 0);
  model.SetSets(Sets(2));
  QCOMPARE(removed.count(), 1);
  QCOMPARE(removed[0][1].toInt(), 2);
  QCOMPARE(removed[0][2].toInt(), 5);
  QCOMPARE(model.rowCount(), 2);
  QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(RankingModelTest)
#include "ranking_model_test.moc"
