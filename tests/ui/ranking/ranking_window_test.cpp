// The "Sets that carry the load" window driven from the design window: opened by Ctrl+B and from
// the list's menu, a ranking that follows a rating input of the data sheet and its own order, a
// ranked set taken to the design window by double-click and by Enter, the copy, what a reader
// reads, the current row kept while the sets change, and the list's erasure emptying it.

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "design_window_fixture.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/ranking/ranking_window.h"

using planetary::RankingWindow;

class RankingWindowTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenDesignWindow(); }
  void cleanup() { CloseWindows(); }

  void opensByShortcutAndMenu_data();
  void opensByShortcutAndMenu();
  void followsARatingInputAndItsOrder();
  void takesARankedSetToTheDesignWindow_data();
  void takesARankedSetToTheDesignWindow();
  void copiesAndReadsTheRows();
  void showsProgressOfALongReRank();
  void keepsTheCurrentRowAndShowsNewFigures();
  void emptiesWithTheList();

 private:
  void Search();
  RankingWindow* Window() const { return form_->SetsWindow(); }
  QTableView* Table() const { return Child<QTableView>(Window(), "RankingTable"); }
  QString Cell(int row, int column) const {
    return Table()->model()->index(row, column).data().toString();
  }
  // A real cell's number, in the region's separator or a point.
  double Number(int row, int column) const {
    return QString(Cell(row, column)).replace(',', '.').toDouble();
  }
  void OpenByShortcut() {
    QTest::keyClick(List(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(Window() != nullptr);
    QTRY_VERIFY(Window()->isVisible());
  }
};

void RankingWindowTest::Search() {
  // u = 4 ± 5 %: z1 and zS 17…20 with shifts 0…0.4 in steps of 0.2, module 2: a few dozen sets.
  Type(2, "17");
  Type(3, "20");
  Type(4, "17");
  Type(5, "20");
  Type(6, "90");
  Type(7, "5");
  Type(8, "2");
  Type(12, "0.2");
  Type(13, "0");
  Type(14, "0.4");
  Type(15, "0");
  Type(16, "0.4");
  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button1"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form_->Design().SearchUnderWay(), 60000);
  QVERIFY(List()->model()->rowCount() > 10);
}

void RankingWindowTest::opensByShortcutAndMenu_data() {
  QTest::addColumn<bool>("byMenu");
  QTest::newRow("Ctrl+B") << false;
  QTest::newRow("list's menu") << true;
}

void RankingWindowTest::opensByShortcutAndMenu() {
  QFETCH(bool, byMenu);
  Search();
  if (byMenu) {
    ChooseFromMenu(List()->viewport(), "Sets that carry the load\u2026");
    QVERIFY(Window() != nullptr);
    QTRY_VERIFY(Window()->isVisible());
  } else {
    OpenByShortcut();
  }
  QVERIFY(Window()->isWindow());
  QVERIFY(!Window()->isModal());
  QCOMPARE(Window()->windowTitle(), "Sets that carry the load");
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  QCOMPARE(Cell(0, 0), "1");
  const QString counts = Child<QLabel>(Window(), "RankingCounts")->text();
  QVERIFY2(counts.startsWith(QString::number(List()->model()->rowCount()) + " sets rated"),
           qPrintable(counts));
  QVERIFY(Child<QLabel>(Window(), "MassNote")->text().contains("rim of 3\u00b7mn"));
  // A second opening shows the same window.
  RankingWindow* first = Window();
  OpenByShortcut();
  QCOMPARE(Window(), first);
}

void RankingWindowTest::followsARatingInputAndItsOrder() {
  Search();
  OpenByShortcut();
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  QTRY_VERIFY(Child<QLabel>(Window(), "RankingCounts")->text().contains(" sets rated,"));
  const double width = Number(0, 8);
  QVERIFY(width > 0);

  // KA 1 → 2 on the data sheet: every set needs a wider face.
  Select(0);
  Child<QAction>("OpenDataSheet")->trigger();
  QTRY_VERIFY(form_->DataSheet() != nullptr && form_->DataSheet()->isVisible());
  auto* kA = Child<QLineEdit>(form_->DataSheet(), "Field7");
  kA->setText("2");
  QTest::keyClick(kA, Qt::Key_Return);
  QTRY_VERIFY(Number(0, 8) > 1.2 * width);

  // By the largest weakest safety the first set is the one whose safety is largest.
  Child<QComboBox>(Window(), "RankingCriterion")->setCurrentIndex(2);
  QTRY_VERIFY(Number(0, 10) >= Number(1, 10) && Number(1, 10) >= Number(19, 10) &&
              Number(0, 10) > Number(19, 10));
}

void RankingWindowTest::takesARankedSetToTheDesignWindow_data() {
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("double-click") << false;
  QTest::newRow("Enter") << true;
}

void RankingWindowTest::takesARankedSetToTheDesignWindow() {
  QFETCH(bool, byEnter);
  Search();
  OpenByShortcut();
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  const int rank = 3;
  const QString z1 = Cell(rank, 1), zS = Cell(rank, 2), z2 = Cell(rank, 3);
  // The list scrolled away from the set's row: the choice brings it into view.
  const int row = static_cast<int>(form_->Design().Ranking().State().best[rank].row);
  if (row < List()->model()->rowCount() / 2) {
    List()->scrollToBottom();
  } else {
    List()->scrollToTop();
  }
  QVERIFY(
      !List()->viewport()->rect().intersects(List()->visualRect(List()->model()->index(row, 0))));
  const QModelIndex index = Table()->model()->index(rank, 1);
  Table()->scrollTo(index);
  const QPoint at = Table()->visualRect(index).center();
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, at);
  if (byEnter) {
    QTest::keyClick(Table(), Qt::Key_Return);
  } else {
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, at);
  }
  QTRY_VERIFY(form_->Design().Selected().has_value());
  const planetary::SolutionRecord& shown = form_->Design().Selected()->set;
  QCOMPARE(QString::number(shown.Z1), z1);
  QCOMPARE(QString::number(shown.ZS), zS);
  QCOMPARE(QString::number(shown.Z2), z2);
  QCOMPARE(Child<QLabel>(form_.get(), "Label28")->text(), "z  = " + z1);
  const QModelIndexList selected = List()->selectionModel()->selectedRows();
  QCOMPARE(selected.size(), 1);
  QCOMPARE(List()->model()->index(selected.front().row(), 4).data().toString(), Cell(rank, 5));
  QVERIFY(List()->viewport()->rect().intersects(List()->visualRect(selected.front())));
}

void RankingWindowTest::copiesAndReadsTheRows() {
  Search();
  OpenByShortcut();
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  Window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Window()));
  QApplication::clipboard()->clear();
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 21);
  QVERIFY(lines[0].startsWith("Rank\tz1\tzs\tz2\tx1\txs\tx2\taw [mm]\tb needed [mm]"));
  QCOMPARE(lines[1].split('\t').size(), 12);
  QCOMPARE(lines[1].split('\t')[1], Cell(0, 1));
  QCOMPARE(QApplication::clipboard()->text(), Window()->RankingText());

  const QString first = Table()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
  QVERIFY2(first.startsWith("Rank 1: z1 " + Cell(0, 1) + ", zs " + Cell(0, 2)), qPrintable(first));
  QVERIFY2(first.contains("mass " + Cell(0, 11) + " kg"), qPrintable(first));
  QCOMPARE(Table()->model()->index(0, 8).data(Qt::AccessibleTextRole).toString(),
           "b needed [mm], " + Cell(0, 8));
}

void RankingWindowTest::showsProgressOfALongReRank() {
  Search();
  OpenByShortcut();
  QTRY_VERIFY(form_->Design().Ranking().State().Complete());
  auto* progress = Child<QProgressBar>(Window(), "RankingProgress");
  // On a loaded machine the first ranking may outlast 0.2 s: its bar goes at the window's next
  // refresh after the ranking completes.
  QTRY_VERIFY(!progress->isVisible());
  // A re-rank that cannot move on (the ranking held, as during a held search) outlasts 0.2 s.
  form_->Design().Ranking().Hold(true);
  QElapsedTimer clock;
  clock.start();
  Child<QComboBox>(Window(), "RankingCriterion")->setCurrentIndex(1);
  QTRY_VERIFY(progress->isVisible());
  QVERIFY(clock.elapsed() >= 200);
  QCOMPARE(progress->value(), 0);
  form_->Design().Ranking().Hold(false);
  QTRY_VERIFY(!progress->isVisible());
  QVERIFY(form_->Design().Ranking().State().Complete());
}

void RankingWindowTest::keepsTheCurrentRowAndShowsNewFigures() {
  Search();
  OpenByShortcut();
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  QTRY_VERIFY(form_->Design().Ranking().State().Complete());
  const int current = 5;
  const QModelIndex index = Table()->model()->index(current, 1);
  Table()->scrollTo(index);
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(index).center());
  QCOMPARE(Table()->currentIndex().row(), current);

  // A wider face on the data sheet: the same sets in the same order, each safer at b.
  const auto setAt = [this](int row) {
    QStringList cells;
    for (int column = 1; column <= 8; ++column) cells << Cell(row, column);
    return cells;
  };
  const QStringList first = setAt(0), last = setAt(19);
  const double safety = Number(0, 10);
  Select(0);
  Child<QAction>("OpenDataSheet")->trigger();
  QTRY_VERIFY(form_->DataSheet() != nullptr && form_->DataSheet()->isVisible());
  auto* faceWidth = Child<QLineEdit>(form_->DataSheet(), "Field0");
  const double b = QString(faceWidth->text()).replace(',', '.').toDouble();
  QVERIFY(b > 0);
  faceWidth->setText(QString::number(static_cast<int>(std::ceil(2 * b))));
  QTest::keyClick(faceWidth, Qt::Key_Return);
  QTRY_VERIFY(Number(0, 10) > safety);
  QTRY_VERIFY(form_->Design().Ranking().State().Complete());
  QCOMPARE(setAt(0), first);
  QCOMPARE(setAt(19), last);

  // Another order changes the sets in the rows; the current row stays.
  Child<QComboBox>(Window(), "RankingCriterion")->setCurrentIndex(2);
  QTRY_VERIFY(Table()->model()->rowCount() == 20 && setAt(0) != first);
  QCOMPARE(Table()->currentIndex().row(), current);
  QVERIFY(Table()->selectionModel()->isRowSelected(current, {}));
}

void RankingWindowTest::emptiesWithTheList() {
  Search();
  OpenByShortcut();
  QTRY_COMPARE(Table()->model()->rowCount(), 20);
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button4"), Qt::LeftButton);  // Erase
  QTRY_COMPARE(Table()->model()->rowCount(), 0);
  QTRY_COMPARE(Child<QLabel>(Window(), "RankingCounts")->text(),
               "No sets are listed: start a search in the design window.");
}

QTEST_MAIN(RankingWindowTest)
#include "ranking_window_test.moc"
