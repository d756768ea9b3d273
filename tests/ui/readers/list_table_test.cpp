// The results list's accessible table over a list of its own: the focus event a reader gets
// names the current cell, and a list of 2^31 - 1 rows (counted but not kept, as a search past
// the rows a model counts leaves them) still has a first cell and a count of children.

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/gear/gear_train.h"
#include "core/tooth_design/tooth_design.h"
#include "fake_design_view.h"
#include "ui/design_window/solution_list_model.h"
#include "ui/design_window/solution_list_view.h"

namespace {

// A results list that keeps the focus events it would hand to the readers: the child each
// names, -1 for the table itself.
class RecordingList : public planetary::SolutionListView {
 public:
  std::vector<int> focusChildren;

 protected:
  void NotifyReaders(QAccessibleEvent& event) override {
    if (event.type() == QAccessible::Focus && event.object() == this) {
      focusChildren.push_back(event.child());
    }
  }
};

// Paints no cell: the rows skipped are counted, not kept, and cannot be read.
class BlankCells : public QAbstractItemDelegate {
 public:
  void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }
};

// The search of the window's defaults (5 rows), after `skipped` rows counted but not kept.
struct SearchedList {
  explicit SearchedList(std::size_t skipped) {
    state.StartMainWindow();
    design.FormCreate();
    design.LimitListMemory(std::uint64_t{1} << 62);
    design.Button1Click();
    design.SkipListRows(skipped);
    while (design.SearchUnderWay()) design.SearchStep();
    model.Publish();
  }
  planetary::GearTrain state;
  planetary::FakeDesignView view;
  planetary::ToothDesign design{state, view};
  planetary::SolutionListModel model{design, QChar('.')};
};

}  // namespace

class ListTableTest : public QObject {
  Q_OBJECT

 private slots:
  void focusEventNamesTheCurrentCell();
  void tableCountsPastIntMaxChildren();
  void farRowsLieOffTheView();

 private:
  // Shows `list` over `model` with the keyboard focus.
  static void Focus(RecordingList& list, QAbstractItemModel& model);
  // Makes the cell current, selecting nothing, and returns the child its focus event named.
  static int FocusOn(RecordingList& list, int row, int column);
};

void ListTableTest::Focus(RecordingList& list, QAbstractItemModel& model) {
  list.setModel(&model);
  list.resize(800, 300);
  list.show();
  list.activateWindow();
  list.setFocus();
  QTRY_VERIFY(list.hasFocus());
}

int ListTableTest::FocusOn(RecordingList& list, int row, int column) {
  // From no current cell: the focus has made the first one current.
  list.selectionModel()->clearCurrentIndex();
  list.focusChildren.clear();
  list.selectionModel()->setCurrentIndex(list.model()->index(row, column),
                                         QItemSelectionModel::NoUpdate);
  return list.focusChildren.size() == 1 ? list.focusChildren.front() : INT_MIN;
}

// Nine header cells come first: the cell at row r, column c is child 9 (r + 1) + c, the
// cell the table reports focused, and not the one a row up (a header cell on row 1).
void ListTableTest::focusEventNamesTheCurrentCell() {
  SearchedList searched(0);
  QCOMPARE(searched.model.rowCount(), 5);
  RecordingList list;
  Focus(list, searched.model);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
  const std::pair<int, int> cells[] = {{0, 0}, {0, 5}, {1, 0}, {2, 3}, {4, 8}};
  for (const auto& [row, column] : cells) {
    const int child = FocusOn(list, row, column);
    QCOMPARE(child, 9 * (row + 1) + column);
    QAccessibleInterface* named = table->child(child);
    QVERIFY(named != nullptr);
    QCOMPARE(named, table->tableInterface()->cellAt(row, column));
    QCOMPARE(named, table->focusChild());
    QCOMPARE(named->text(QAccessible::Name), searched.model.index(row, column).data().toString());
  }
}

// 2^31 - 3 rows skipped and the defaults' 5 found: the model shows INT_MAX rows, whose nine
// cells a row and nine header cells would be 19327352832 children. The table counts INT_MAX
// of them, 0 … INT_MAX - 1: the last it reaches is 9 · 238609294 + 0 = INT_MAX - 1, the cell
// at row 238609293, column 0; the next cell and those after it have no index, and their focus
// event names the table, whose focused child is the cell.
void ListTableTest::tableCountsPastIntMaxChildren() {
  SearchedList searched(std::size_t{INT_MAX} - 2);
  QCOMPARE(searched.model.rowCount(), INT_MAX);
  RecordingList list;
  BlankCells blank;
  list.setItemDelegate(&blank);
  Focus(list, searched.model);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
  QAccessibleTableInterface* cells = table->tableInterface();
  QCOMPARE(table->childCount(), INT_MAX);
  QCOMPARE(cells->rowCount(), INT_MAX);

  QAccessibleInterface* header = table->child(0);
  QVERIFY(header != nullptr);
  QCOMPARE(header->role(), QAccessible::ColumnHeader);
  QCOMPARE(header->text(QAccessible::Name), QString("sun gear teeth z1"));
  QCOMPARE(table->child(9), cells->cellAt(0, 0));
  QCOMPARE(table->indexOfChild(cells->cellAt(0, 0)), 9);

  constexpr int kLastReached = 238609293;
  QAccessibleInterface* last = cells->cellAt(kLastReached, 0);
  QCOMPARE(table->indexOfChild(last), INT_MAX - 1);
  QCOMPARE(table->child(INT_MAX - 1), last);
  QCOMPARE(table->child(INT_MAX), nullptr);
  QCOMPARE(table->indexOfChild(cells->cellAt(kLastReached, 1)), -1);
  QCOMPARE(table->indexOfChild(cells->cellAt(kLastReached + 1, 0)), -1);
  QCOMPARE(table->indexOfChild(cells->cellAt(INT_MAX - 1, 8)), -1);

  QCOMPARE(FocusOn(list, kLastReached, 0), INT_MAX - 1);
  QCOMPARE(FocusOn(list, kLastReached + 1, 0), -1);
  QCOMPARE(FocusOn(list, INT_MAX - 1, 8), -1);
  QCOMPARE(table->focusChild(), cells->cellAt(INT_MAX - 1, 8));
  // The last row is the second set found, (27, 28, 81) with aw 27.5.
  QCOMPARE(table->focusChild()->text(QAccessible::Name), QString("27.5"));
}

// Scrolled to the end of INT_MAX rows, the first row lies above the view and the last inside
// it: their places are not the wrapped products of 2^31 rows and a row's height.
void ListTableTest::farRowsLieOffTheView() {
  SearchedList searched(std::size_t{INT_MAX} - 2);
  RecordingList list;
  BlankCells blank;
  list.setItemDelegate(&blank);
  Focus(list, searched.model);
  list.scrollToBottom();
  QVERIFY(list.verticalScrollBar()->value() > INT_MAX / 2);
  QVERIFY(list.visualRect(searched.model.index(0, 0)).bottom() < 0);
  const QRect last = list.visualRect(searched.model.index(INT_MAX - 1, 0));
  QVERIFY(last.top() >= 0 && last.bottom() < list.viewport()->height());
  QVERIFY(list.indexAt(last.center()) == searched.model.index(INT_MAX - 1, 0));
}

QTEST_MAIN(ListTableTest)
#include "list_table_test.moc"
