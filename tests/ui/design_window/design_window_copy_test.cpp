// The design window's copies and keys: the selected row and the whole list to the clipboard
// with their header line and the cells' own texts, a copy of a huge list in slices with its
// bound, the "Selected solution" group as name = value lines, the count of copied rows beside
// the status, and Enter on each push button.

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "design_window_fixture.h"

namespace {

const QString kHeader = "z1\tzs\tz2\tx1\txs\tx2\tgap\tD [%]\taw\tverdict\tfirst failing check\n";
const QString kUntouched = "clipboard before the copy";

}  // namespace

class DesignWindowCopyTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { CloseWindows(); }

  void copySelectedRow_data();
  void copySelectedRow();
  void copyAllRows();
  void copyWithoutASelectionCopiesNothing();
  void copyStatusStaysClearOfTheStatus_data();
  void copyStatusStaysClearOfTheStatus();
  void hugeListIsCopiedInSlicesUpToItsBound();
  void erasingStopsACopy();
  void copyDuringASearchTakesTheRowsListedSoFar();
  void copySelectedSolution();
  void enterOnAPushButtonPressesIt_data();
  void enterOnAPushButtonPressesIt();

 private:
  QString LabelText(const char* name) const { return Child<QLabel>(name)->text(); }
  bool ShowAndSearch();
  // Runs a search that lists many rows and waits until the list shows them all.
  void FillListWithStep(const char* step);
  void ClickRow(int row);
  // The row's cells as the list shows them, tab-separated, with a newline.
  QString RowLine(int row) const;
};

void DesignWindowCopyTest::init() {
  MakeUnderMainWindow();
  QApplication::clipboard()->setText(kUntouched);
}

bool DesignWindowCopyTest::ShowAndSearch() {
  if (!ShowDesignWindow()) return false;
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  if (!form_->WaitForSearch(120000)) return false;
  QCoreApplication::processEvents();
  return List()->model()->rowCount() == 5;
}

void DesignWindowCopyTest::FillListWithStep(const char* step) {
  // The workload of the search benchmark (version 3, u = 4, K = 3, 5 %, z 5…60, z2 ≤ 300,
  // x1 and xS -0.5…1, x2 -5…0) with the given step of the coefficient loops.
  const std::pair<int, const char*> fields[] = {
      {1, "3"},   {2, "5"},     {3, "60"}, {4, "5"},     {5, "60"}, {6, "300"}, {7, "5"},
      {12, step}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}, {17, "-5"}, {18, "0"}};
  for (const auto& [field, text] : fields) Type(field, text);
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QTRY_COMPARE(static_cast<std::size_t>(List()->model()->rowCount()),
               form_->Design().SolutionRows());
}

void DesignWindowCopyTest::ClickRow(int row) {
  planetary::SolutionListView* list = List();
  const QPoint cell = list->visualRect(list->model()->index(row, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
}

QString DesignWindowCopyTest::RowLine(int row) const {
  const QAbstractItemModel* model = List()->model();
  QStringList cells;
  for (int column = 0; column < model->columnCount(); ++column) {
    cells << model->index(row, column).data().toString();
  }
  // The verdict and first failing check as the row's tooltip lists them: its first fault,
  // else its first warning, each line ending with " — " and the verdict.
  const QStringList checks = model->index(row, 0).data(Qt::ToolTipRole).toString().split('\n');
  QString verdict = "ok", failing;
  for (const char* word : {"fault", "warning"}) {
    const QString ending = QString::fromUtf8(" \u2014 ") + word;
    for (const QString& line : checks) {
      if (failing.isEmpty() && line.endsWith(ending)) {
        verdict = word;
        failing = line.chopped(ending.size());
      }
    }
  }
  return cells.join('\t') + '\t' + verdict + '\t' + failing + '\n';
}

void DesignWindowCopyTest::copySelectedRow_data() {
  QTest::addColumn<QString>("gesture");
  QTest::addColumn<int>("row");
  QTest::newRow("Ctrl+C on the first row") << "Ctrl+C" << 0;
  QTest::newRow("Ctrl+C on a row with an empty gap") << "Ctrl+C" << 2;
  QTest::newRow("menu on the last row") << "menu" << 4;
}

// The header line and the one selected row, cell for cell as the list shows it (the regional
// separator included); the count goes beside the status, which keeps the number of solutions.
void DesignWindowCopyTest::copySelectedRow() {
  QFETCH(QString, gesture);
  QFETCH(int, row);
  QVERIFY(ShowAndSearch());
  ClickRow(row);
  if (gesture == "Ctrl+C") {
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
  } else {
    // A clicked row is not yet the selected set, whose data sheet the last entry opens.
    QCOMPARE(ChooseFromMenu(List()->viewport(), "Copy"),
             QStringList({"Copy", "Copy all rows", "Checks of this set",
                          "Data sheet\u2026 (disabled)", "Sets that carry the load\u2026"}));
  }
  QCOMPARE(QApplication::clipboard()->text(), kHeader + RowLine(row));
  QCOMPARE(LabelText("CopyStatus"), QString("Copied 1 row"));
  QVERIFY(Child<QLabel>("CopyStatus")->isVisible());
  QCOMPARE(LabelText("Label39"), QString("5"));
  // Beside the status, not over it.
  QVERIFY(Child<QLabel>("CopyStatus")->x() > Child<QLabel>("Label39")->geometry().right());
}

void DesignWindowCopyTest::copyAllRows() {
  QVERIFY(ShowAndSearch());
  const QStringList entries = ChooseFromMenu(List()->viewport(), "Copy all rows");
  // No row is selected yet: "Copy" is there but disabled.
  QCOMPARE(entries,
           QStringList({"Copy (disabled)", "Copy all rows", "Checks of this set (disabled)",
                        "Data sheet\u2026 (disabled)", "Sets that carry the load\u2026"}));
  QString expected = kHeader;
  for (int row = 0; row < 5; ++row) expected += RowLine(row);
  QCOMPARE(QApplication::clipboard()->text(), expected);
  QCOMPARE(LabelText("CopyStatus"), QString("Copied 5 rows"));
  QCOMPARE(LabelText("Label39"), QString("5"));
}

void DesignWindowCopyTest::copyStatusStaysClearOfTheStatus_data() {
  QTest::addColumn<QString>("status");
  QTest::newRow("count") << "5";
  QTest::newRow("search") << "Calculation is in progress";
  QTest::newRow("full list") << "The list is full: 2147483647 solutions";
  QTest::newRow("beyond the line") << "The list is full: 2147483647 solutions, 2147483647 more";
}

// Beside the status where it fits, else above it; always inside the window.
void DesignWindowCopyTest::copyStatusStaysClearOfTheStatus() {
  QFETCH(QString, status);
  QVERIFY(ShowAndSearch());
  form_->SetText(planetary::DesignControl::Label39, status.toStdString());
  QCOMPARE(LabelText("Label39"), status);
  List()->actions().at(1)->trigger();
  QLabel* copied = Child<QLabel>("CopyStatus");
  QCOMPARE(copied->text(), QString("Copied 5 rows"));
  const QRect place = copied->geometry();
  QVERIFY(form_->rect().contains(place));
  QVERIFY(!place.intersects(Child<QLabel>("Label39")->geometry()));
  QVERIFY(!place.intersects(List()->geometry()));
  QCOMPARE(place.width(), copied->fontMetrics().horizontalAdvance(copied->text()));
}

// Ctrl+C with no row selected copies neither a row nor the one current cell.
void DesignWindowCopyTest::copyWithoutASelectionCopiesNothing() {
  QVERIFY(ShowAndSearch());
  List()->setFocus(Qt::TabFocusReason);
  List()->selectionModel()->setCurrentIndex(List()->model()->index(1, 0),
                                            QItemSelectionModel::NoUpdate);
  QVERIFY(!List()->selectionModel()->hasSelection());
  QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), kUntouched);
  QVERIFY(Child<QLabel>("CopyStatus")->isHidden());
}

// A list beyond the bound: the copy returns to the event loop between slices, shows its
// progress, and ends with the first kCopyRowLimit rows and a status that says so.
void DesignWindowCopyTest::hugeListIsCopiedInSlicesUpToItsBound() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // The benchmark workload with steps of 0.04: more rows than one copy takes.
  FillListWithStep("0.04");
  const int kListed = List()->model()->rowCount();
  QVERIFY(kListed > 1'000'000);
  int dispatched = 0;
  QTimer ticks;
  connect(&ticks, &QTimer::timeout, this, [&] { ++dispatched; });
  ticks.start(0);
  QStringList progress;
  QLabel* status = Child<QLabel>("CopyStatus");
  QTimer watch;
  connect(&watch, &QTimer::timeout, this, [&] {
    if (progress.isEmpty() || progress.back() != status->text()) progress << status->text();
  });
  watch.start(0);
  List()->actions().at(1)->trigger();
  QCOMPARE(QApplication::clipboard()->text(), kUntouched);
  QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith("Copied"), 120000);
  watch.stop();
  ticks.stop();
  QVERIFY(dispatched > 1);
  QVERIFY(progress.size() > 1);
  QVERIFY2(progress.front().startsWith("Copying "), qPrintable(progress.front()));
  QVERIFY(progress.front().endsWith(" of 1000000 rows"));
  QCOMPARE(status->text(), QString("Copied the first 1000000 of %1 rows").arg(kListed));

  const QString text = QApplication::clipboard()->text();
  QCOMPARE(text.count('\n'), 1'000'001);
  QVERIFY(text.startsWith(kHeader + RowLine(0) + RowLine(1)));
  const qsizetype lastLine = text.lastIndexOf('\n', text.size() - 2) + 1;
  QCOMPARE(text.mid(lastLine), RowLine(999'999));
}

void DesignWindowCopyTest::erasingStopsACopy() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  FillListWithStep("0.05");
  QVERIFY(List()->model()->rowCount() > 400'000);
  List()->actions().at(1)->trigger();
  QVERIFY(LabelText("CopyStatus").startsWith("Copying "));
  QTest::mouseClick(Child<QPushButton>("Button4"), Qt::LeftButton);
  QTest::qWait(50);
  QCOMPARE(QApplication::clipboard()->text(), kUntouched);
  QVERIFY(Child<QLabel>("CopyStatus")->isHidden());
}

// "Copy all rows" while the search goes on: the rows listed when it was chosen, while the
// status label keeps the search's own count.
void DesignWindowCopyTest::copyDuringASearchTakesTheRowsListedSoFar() {
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  // The workload of the search benchmark: hundreds of thousands of rows, some seconds.
  const std::pair<int, const char*> fields[] = {
      {1, "3"},     {2, "5"},     {3, "60"}, {4, "5"},     {5, "60"}, {6, "300"}, {7, "5"},
      {12, "0.05"}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}, {17, "-5"}, {18, "0"}};
  for (const auto& [field, text] : fields) Type(field, text);
  planetary::ToothDesign& design = form_->Design();
  std::size_t atCopy = 0;
  bool runningAtCopy = false;
  // Once the first rows are listed: hold the search, copy, and resume once the copy is done.
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    if (atCopy == 0 && design.SolutionRows() > 0) {
      QTest::mouseClick(Child<QPushButton>("Button5"), Qt::LeftButton);
      runningAtCopy = design.SearchUnderWay();
      atCopy = design.SolutionRows();
      List()->actions().at(1)->trigger();
    } else if (atCopy > 0 && LabelText("CopyStatus").startsWith("Copied") && !design.Running) {
      QTest::mouseClick(Child<QPushButton>("Button5"), Qt::LeftButton);
      poll.stop();
    }
  });
  poll.start(1);
  QTest::mouseClick(Child<QPushButton>("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(120000));
  QVERIFY(runningAtCopy);
  QVERIFY(atCopy > 0 && atCopy < design.SolutionRows());
  QTRY_VERIFY_WITH_TIMEOUT(LabelText("CopyStatus").startsWith("Copied"), 60000);
  QCOMPARE(LabelText("CopyStatus"), QString("Copied %1 rows").arg(atCopy));
  QCOMPARE(LabelText("Label39"), QString::number(design.SolutionRows()));
  const QString text = QApplication::clipboard()->text();
  QCOMPARE(static_cast<std::size_t>(text.count('\n')), atCopy + 1);
  QVERIFY(text.startsWith(kHeader + RowLine(0)));
  const qsizetype lastLine = text.lastIndexOf('\n', text.size() - 2) + 1;
  QCOMPARE(text.mid(lastLine), RowLine(static_cast<int>(atCopy) - 1));
}

// The group's values as the labels show them, then the module, angles and addendum factor.
void DesignWindowCopyTest::copySelectedSolution() {
  QVERIFY(ShowAndSearch());
  auto* group = Child<QWidget>("GroupBox1");
  QCOMPARE(ChooseFromMenu(group, "Copy"),
           QStringList({"Copy (disabled)", "Data sheet\u2026 (disabled)"}));
  QCOMPARE(QApplication::clipboard()->text(), kUntouched);
  ClickRow(4);
  QTest::keyClick(List(), Qt::Key_Return);
  QCOMPARE(LabelText("Label28"), QString("z  = 30"));
  // A right click on a value label opens the group's menu.
  QCOMPARE(ChooseFromMenu(Child<QLabel>("Label49"), "Copy"),
           QStringList({"Copy", "Data sheet\u2026"}));
  const auto value = [this](const char* label) { return LabelText(label).mid(5); };
  const QString expected = "z1 = " + value("Label28") + "\nzS = " + value("Label30") +
                           "\nz2 = " + value("Label32") + "\nx1 = " + value("Label34") +
                           "\nxS = " + value("Label36") + "\nx2 = " + value("Label38") +
                           "\nu = " + value("Label49") + "\naw = " + value("Label59") +
                           " mm\nmn = 1 mm\n\u03b1n = 20\u00b0\n\u03b2 = 0\u00b0\nh*aS = 1\n";
  QCOMPARE(QApplication::clipboard()->text(), expected);
  QCOMPARE(LabelText("CopyStatus"), QString("Copied the selected solution"));

  // Erase empties the group: nothing more to copy.
  QTest::mouseClick(Child<QPushButton>("Button4"), Qt::LeftButton);
  QCOMPARE(ChooseFromMenu(group, "Copy"),
           QStringList({"Copy (disabled)", "Data sheet\u2026 (disabled)"}));
}

void DesignWindowCopyTest::enterOnAPushButtonPressesIt_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("rows");      // in the list afterwards
  QTest::addColumn<bool>("visible");  // the window afterwards
  for (const auto& [name, key] : {std::pair{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}}) {
    QTest::addRow("Start, %s", name) << "Button1" << int(key) << 5 << true;
    QTest::addRow("Erase, %s", name) << "Button4" << int(key) << 0 << true;
    QTest::addRow("Back, %s", name) << "Button2" << int(key) << 5 << false;
  }
}

// Each button after a search; Start searches again. The captions stay as they are.
void DesignWindowCopyTest::enterOnAPushButtonPressesIt() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QFETCH(int, rows);
  QFETCH(bool, visible);
  QVERIFY(ShowAndSearch());
  auto* pressed = Child<QPushButton>(qPrintable(button));
  const QString caption = pressed->text();
  pressed->setFocus(Qt::TabFocusReason);
  if (button == "Button1") form_->Design().ClearSolutions();
  QTest::keyClick(pressed, static_cast<Qt::Key>(key));
  QVERIFY(form_->WaitForSearch(120000));
  QCoreApplication::processEvents();
  QCOMPARE(List()->model()->rowCount(), rows);
  QCOMPARE(form_->isVisible(), visible);
  QCOMPARE(pressed->text(), caption);
  QVERIFY(!caption.contains('&'));
}

QTEST_MAIN(DesignWindowCopyTest)
#include "design_window_copy_test.moc"
