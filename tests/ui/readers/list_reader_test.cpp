// The results list as a screen reader walks it, through the accessible table interface only:
// the first cell's verdict, the cells along a row with their column headers, the current cell
// that follows the keys, the check list that a key opens as a popup and Escape closes, and the
// notice that tells what a selection chose.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "design_window_fixture.h"

namespace {

// Counts the times a widget is shown: each showing is what a reader's bridge reports.
class ShowCount : public QObject {
 public:
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    return false;
  }
};

// The one set of the search below, z1 = zS = 14, z2 = 42 without shifts: u = 1 + 42/14 = 4
// exactly; aw = mn (z1 + zS) / 2 = 14 mm; two satellites leave the gap column empty. Its sun
// is undercut: x_min = 1 - z1 sin²αn / 2 = 1 - 14 · 0.116978 / 2 = 0.181, and both contact
// ratios pass (εα = 1.46 outside, 2.06 inside), so the undercut is its first failing check.
const char* const kVerdict = "fault: Undercut sun gear: x1 = 0.000 below x_min = 0.181";

}  // namespace

class ListReaderTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { CloseWindows(); }

  void firstCellReadsTheVerdict();
  void rowReadsWithItsColumnHeaders();
  void readerFollowsTheCurrentCell();
  void checksKeyOpensAReadablePopup();
  void shiftF10OffersTheChecks();
  void checksCloseWhenAnotherWindowIsActivated();
  void selectionIsAnnounced();
  void targetRatioIsNamed();
  void emptySearchSaysWhy();
  void undefinedFigureReadsItsCause();

 private:
  QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(List()); }
  // Home from no current cell, as after the search: the first row becomes current and selected.
  void GoToFirstRow();
};

void ListReaderTest::init() {
  OpenDesignWindow();
  if (QTest::currentTestFailed()) return;
  const std::pair<int, const char*> fields[] = {{1, "2"},  {2, "14"}, {3, "14"}, {4, "14"},
                                                {5, "14"}, {6, "42"}, {13, "0"}, {14, "0"},
                                                {15, "0"}, {16, "0"}};
  for (const auto& [field, text] : fields) Type(field, text);
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QCOMPARE(Table()->tableInterface()->rowCount(), 1);
  QVERIFY(List()->hasFocus());
}

void ListReaderTest::GoToFirstRow() {
  List()->selectionModel()->clearCurrentIndex();
  QTest::keyClick(List(), Qt::Key_Home);
}

void ListReaderTest::firstCellReadsTheVerdict() {
  QAccessibleInterface* first = Table()->tableInterface()->cellAt(0, 0);
  QCOMPARE(first->text(QAccessible::Name), QString("14"));
  QCOMPARE(first->text(QAccessible::Description), QString(kVerdict));
  // The verdict belongs to the row's first cell only.
  QCOMPARE(Table()->tableInterface()->cellAt(0, 1)->text(QAccessible::Description), QString());
}

void ListReaderTest::rowReadsWithItsColumnHeaders() {
  QAccessibleTableInterface* table = Table()->tableInterface();
  QCOMPARE(table->columnCount(), 9);
  QStringList spoken;
  for (int column = 0; column < table->columnCount(); ++column) {
    QAccessibleTableCellInterface* cell = table->cellAt(0, column)->tableCellInterface();
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->rowIndex(), 0);
    QCOMPARE(cell->columnIndex(), column);
    QCOMPARE(cell->table()->object(), List());
    const QList<QAccessibleInterface*> headers = cell->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.front()->role(), QAccessible::ColumnHeader);
    spoken << headers.front()->text(QAccessible::Name) + ", " +
                  table->cellAt(0, column)->text(QAccessible::Name);
  }
  QCOMPARE(spoken,
           QStringList({"sun gear teeth z1, 14", "satellite teeth zS, 14", "ring gear teeth z2, 42",
                        "sun gear AMC x1, 0", "satellite AMC xS, 0", "ring gear AMC x2, 0",
                        "tip clearance between satellites [mm], ", "ratio deviation D [%], 0",
                        "working centre distance aw [mm], 14"}));
}

// A reader hears the cell the keys move to: the table's focused child is that cell.
void ListReaderTest::readerFollowsTheCurrentCell() {
  GoToFirstRow();
  QAccessibleInterface* table = Table();
  QAccessibleInterface* focused = table->focusChild();
  QVERIFY(focused != nullptr);
  QCOMPARE(focused, table->tableInterface()->cellAt(0, 0));
  QVERIFY(focused->state().focused);
  QCOMPARE(table->indexOfChild(focused), 9);  // after the nine header cells
}

void ListReaderTest::checksKeyOpensAReadablePopup() {
  planetary::SolutionListView* list = List();
  GoToFirstRow();
  QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
  QTRY_VERIFY(ChecksWindow() != nullptr);
  QWidget* popup = ChecksWindow();
  QTRY_VERIFY(popup->isAncestorOf(QApplication::focusWidget()));
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr && popup->isAncestorOf(focus));
  QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(focus);
  QCOMPARE(lines->role(), QAccessible::List);
  QCOMPARE(lines->text(QAccessible::Name), QString("Checks of row 1: z1 = 14, zS = 14, z2 = 42"));
  QCOMPARE(lines->text(QAccessible::Description), QString(kVerdict));
  // One readable item a check, in the listed order, the third the sun's undercut; then the
  // inputs they were worked with.
  QStringList items;
  for (int i = 0; i < lines->childCount(); ++i) items << lines->child(i)->text(QAccessible::Name);
  QCOMPARE(items.size(), 10);
  QVERIFY(items[0].startsWith(QString::fromUtf8("Contact ratio sun\u2013satellite ")));
  QCOMPARE(items[2], QString::fromUtf8("Undercut sun gear: x1 = 0.000 below x_min = 0.181 \u2014 "
                                       "fault"));
  QVERIFY(items[8].startsWith(QString::fromUtf8("Tip interference satellite\u2013ring: ")));
  QVERIFY(items[9].startsWith("Checked with its search's inputs: mn = 1 mm"));
  // A reader's review of the application's windows finds it, named as the list.
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  QAccessibleInterface* found = nullptr;
  for (int i = 0; i < application->childCount(); ++i) {
    if (application->child(i)->object() == popup) found = application->child(i);
  }
  QVERIFY(found != nullptr);
  QCOMPARE(found->role(), QAccessible::Dialog);
  QCOMPARE(found->text(QAccessible::Name), lines->text(QAccessible::Name));
  QCOMPARE(application->indexOfChild(found) >= 0, true);
  QTest::keyClick(focus, Qt::Key_Escape);
  QTRY_VERIFY(ChecksWindow() == nullptr);
  QTRY_VERIFY(list->hasFocus());
}

// The menu that Shift+F10 opens on the list offers the checks; choosing them by Enter opens the
// popup.
void ListReaderTest::shiftF10OffersTheChecks() {
  planetary::SolutionListView* list = List();
  GoToFirstRow();
  QStringList entries;
  QTimer::singleShot(0, this, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      entries << action->text();
      if (action->text() == "Checks of this set") menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
  QCOMPARE(entries, QStringList({"Copy", "Copy all rows", "Checks of this set",
                                 QString::fromUtf8("Data sheet\u2026"),
                                 QString::fromUtf8("Sets that carry the load\u2026")}));
  QTRY_VERIFY(ChecksWindow() != nullptr);
  QTRY_VERIFY(ChecksWindow()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(ChecksWindow() == nullptr);
}

// As a popup closes on a click outside it: another window activated closes the checks, and
// Enter closes them as Escape does.
void ListReaderTest::checksCloseWhenAnotherWindowIsActivated() {
  planetary::SolutionListView* list = List();
  GoToFirstRow();
  QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
  QTRY_VERIFY(ChecksWindow() != nullptr);
  QTRY_COMPARE(QApplication::activeWindow(), ChecksWindow());
  QApplication::setActiveWindow(form_.get());
  QTRY_VERIFY(ChecksWindow() == nullptr);
  QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
  QTRY_VERIFY(ChecksWindow() != nullptr);
  QTRY_VERIFY(ChecksWindow()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_VERIFY(ChecksWindow() == nullptr);
  QTRY_VERIFY(list->hasFocus());
}

// A reader is told the chosen set and its first failing check: the notice of the selection is
// shown anew, with the message as its name and the role of a notification.
void ListReaderTest::selectionIsAnnounced() {
  planetary::SolutionListView* list = List();
  GoToFirstRow();
  auto* notice = form_->findChild<QWidget*>("SelectionNotice");
  ShowCount count;
  notice->installEventFilter(&count);
  for (int selection = 1; selection <= 2; ++selection) {
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(notice->isVisible());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(read->role(), QAccessible::Notification);
    QCOMPARE(read->text(QAccessible::Name),
             QString::fromUtf8("Selected solution: z1 = 14, zS = 14, z2 = 42, x1 = 0.000, "
                               "xS = 0.000, x2 = 0.000, u = 4.000, aw = 14.000 mm; first failing "
                               "check: Undercut sun gear: x1 = 0.000 below x_min = 0.181 \u2014 "
                               "fault"));
    // Shown again at every selection, the same one included, so that it is spoken each time.
    QCOMPARE(count.shown, selection);
  }
  QTest::mouseClick(form_->findChild<QPushButton*>("Button4"), Qt::LeftButton);
  QVERIFY(!form_->findChild<QWidget*>("SelectionNotice")->isVisible());
}

// The tolerance names the ratio it admits around, u = 4 of the main window: 0 % (stored as
// 1e-5 %) admits 4 · (1 ∓ 1e-7), 4.000 to three decimals; 5 % admits 4 · 0.95 = 3.8 to
// 4 · 1.05 = 4.2. The status names the window of the search that listed the rows.
void ListReaderTest::targetRatioIsNamed() {
  auto* tolerance = form_->findChild<QLineEdit*>("Edit7");
  auto* caption = form_->findChild<QLabel*>("Label12");
  auto* status = form_->findChild<QLabel*>("Label39");
  const QString exact = QString::fromUtf8("u = 4.000, admitted 4.000 \u2026 4.000");
  QCOMPARE(tolerance->toolTip(), exact);
  QCOMPARE(status->toolTip(), "Target of the listed rows: " + exact);
  Type(7, "5");
  QCoreApplication::processEvents();
  const QString wide = QString::fromUtf8("u = 4.000, admitted 3.800 \u2026 4.200");
  QCOMPARE(tolerance->toolTip(), wide);
  QCOMPARE(QAccessible::queryAccessibleInterface(tolerance)->text(QAccessible::Description), wide);
  QCOMPARE(caption->toolTip(), wide);
  QCOMPARE(status->toolTip(), "Target of the listed rows: " + exact);
  // The specified texts stay as they are.
  QCOMPARE(caption->text(), QString("Accuracy"));
  QCOMPARE(tolerance->accessibleName(), QString::fromUtf8("Accuracy of the ratio \u0394 [%]"));
  QCOMPARE(status->text(), QString("1"));
  QTest::mouseClick(form_->findChild<QPushButton*>("Button4"), Qt::LeftButton);
  QCOMPARE(status->toolTip(), QString());
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QCOMPARE(status->toolTip(), "Target of the listed rows: " + wide);
}

// A search that lists nothing says why when the pointer rests on the status; 41 ring teeth at
// most miss u = 4 with z1 = 14 (it takes 42).
void ListReaderTest::emptySearchSaysWhy() {
  auto* status = form_->findChild<QLabel*>("Label39");
  Type(6, "41");
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCOMPARE(status->text(), QString("0"));
  QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), status->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(status, &hover);
  QCOMPARE(status->toolTip(),
           QString::fromUtf8("The tolerance is 0 %: no ring teeth up to z2max = 41 give u = 4.000 "
                             "exactly with sun teeth z1 = 14 \u2026 14. Enter a tolerance above "
                             "0."));
  Type(6, "42");
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QApplication::sendEvent(status, &hover);
  QVERIFY(status->toolTip().startsWith("Target of the listed rows: "));
}

// 10/10/30 without shifts: the ring's tip circle lies inside its base circle, so the internal
// mesh has no contact ratio; the verdict says so instead of "εα = —".
void ListReaderTest::undefinedFigureReadsItsCause() {
  const std::pair<int, const char*> fields[] = {
      {2, "10"}, {3, "10"}, {4, "10"}, {5, "10"}, {6, "30"}};
  for (const auto& [field, text] : fields) Type(field, text);
  QTest::mouseClick(form_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QCOMPARE(Table()->tableInterface()->rowCount(), 1);
  QAccessibleInterface* first = Table()->tableInterface()->cellAt(0, 0);
  QCOMPARE(
      first->text(QAccessible::Description),
      QString::fromUtf8("fault: Contact ratio satellite\u2013ring \u03b5\u03b1 undefined: the tip "
                        "circle of the ring gear lies inside its base circle"));
}

QTEST_MAIN(ListReaderTest)
#include "list_reader_test.moc"
