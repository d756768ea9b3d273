// The results list's current and selected row across focus losses: a popup of checks closed by
// Escape, the window left and shown again, the list scrolled while another control has the
// focus. The row the keys had reached stays the row they go on from, and a click selects the
// row under the pointer.

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "design_window_fixture.h"

class DesignWindowListFocusTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { CloseWindows(); }

  void focusWithoutACurrentRowTakesTheFirst();
  void checksPopupLeavesTheCurrentRow();
  void clickAfterFocusLossesSelectsTheRowUnderThePointer();

 private:
  QString OpenAndCloseChecks();
};

void DesignWindowListFocusTest::init() {
  OpenDesignWindow();
  if (QTest::currentTestFailed()) return;
  // Some hundreds of rows, more than a screen of them.
  const std::pair<int, const char*> fields[] = {
      {2, "20"},   {3, "30"}, {4, "20"},   {5, "40"}, {6, "120"},  {7, "3"},   {8, "2"},
      {12, "0.1"}, {13, "0"}, {14, "0.6"}, {15, "0"}, {16, "0.6"}, {17, "-1"}, {18, "1"}};
  for (const auto& [field, text] : fields) Type(field, text);
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QVERIFY(List()->model()->rowCount() > 100);
  QVERIFY(List()->hasFocus());
}

// Opens the checks of the current row by Shift+F1, closes them by Escape; returns their title.
QString DesignWindowListFocusTest::OpenAndCloseChecks() {
  QTest::keyClick(List(), Qt::Key_F1, Qt::ShiftModifier);
  if (!QTest::qWaitFor([] { return ChecksWindow() != nullptr; })) return {};
  QWidget* popup = ChecksWindow();
  const QString title = popup->accessibleName();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  if (!QTest::qWaitFor([this] { return List()->hasFocus(); })) return {};
  return title;
}

// A list without a current row, as a search leaves it, takes its first row with the focus, and
// Down from none goes to the first row too.
void DesignWindowListFocusTest::focusWithoutACurrentRowTakesTheFirst() {
  planetary::SolutionListView* list = List();
  list->selectionModel()->clearCurrentIndex();
  Child<QLineEdit>("Edit1")->setFocus(Qt::TabFocusReason);
  list->setFocus(Qt::TabFocusReason);
  QCOMPARE(list->currentIndex().row(), 0);
  list->selectionModel()->clearCurrentIndex();
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentIndex().row(), 0);
}

void DesignWindowListFocusTest::checksPopupLeavesTheCurrentRow() {
  planetary::SolutionListView* list = List();
  list->selectionModel()->clearCurrentIndex();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(form_->SelectedRow(), std::optional<std::size_t>(4));
  for (int opening = 1; opening <= 2; ++opening) {
    QVERIFY(OpenAndCloseChecks().startsWith("Checks of row 5:"));
    QCOMPARE(list->currentIndex().row(), 4);
    QCOMPARE(form_->SelectedRow(), std::optional<std::size_t>(4));
  }
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentIndex().row(), 5);
}

// The window closed and shown again, the list takes the focus with the row it had, where it
// was; a click on its second visible row selects that row, and a double click there chooses
// its set. So does a click on a row scrolled into view while the list had no focus.
void DesignWindowListFocusTest::clickAfterFocusLossesSelectsTheRowUnderThePointer() {
  planetary::SolutionListView* list = List();
  list->selectionModel()->clearCurrentIndex();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < 79; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(OpenAndCloseChecks().startsWith("Checks of row 80:"));
  const int top = list->verticalScrollBar()->value();
  QVERIFY(top > 0);
  form_->close();
  QVERIFY(ShowDesignWindow());
  QTRY_VERIFY(list->hasFocus());
  QCOMPARE(list->currentIndex().row(), 79);
  QCOMPARE(list->verticalScrollBar()->value(), top);
  const QModelIndex second = list->model()->index(top + 1, 1);
  const QPoint at = list->visualRect(second).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QCOMPARE(list->verticalScrollBar()->value(), top);
  QCOMPARE(form_->SelectedRow(), std::optional<std::size_t>(top + 1));
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  const QString z1 = list->model()->index(top + 1, 0).data().toString();
  QCOMPARE(Child<QLabel>("Label28")->text(), "z  = " + z1);
  // Scrolled to its top while a field has the focus, the list stays there when a click on its
  // second row brings the focus back.
  Child<QLineEdit>("Edit1")->setFocus(Qt::TabFocusReason);
  list->verticalScrollBar()->setValue(0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(1, 1)).center());
  QCOMPARE(list->verticalScrollBar()->value(), 0);
  QCOMPARE(form_->SelectedRow(), std::optional<std::size_t>(1));
}

QTEST_MAIN(DesignWindowListFocusTest)
#include "design_window_list_focus_test.moc"
