// The "Gear set data sheet" window driven from the design window: opened from the context
// menus and by Ctrl+L, greyed without a selection, figures that follow the face width, the
// material and KA, a refused entry that changes nothing, a new selection followed, the list's
// erasure greying it out, the copy and what a screen reader reads.

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "design_window_fixture.h"
#include "ui/data_sheet/data_sheet_window.h"

using planetary::DataSheetWindow;

namespace {

// Fields of the sheet by their place: b, σHlim ×3, σFlim ×3, KA, Kγ, grade, KHβ, SHmin, SFmin.
constexpr int kFaceWidth = 0;
constexpr int kHlimSun = 1;
constexpr int kKA = 7;

const QString kSunContact = "Contact stress \u03c3H of the sun\u2013satellite mesh";
const QString kSunSafety = "Safety against pitting SH of the sun\u2013satellite mesh";

}  // namespace

class DataSheetWindowTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenDesignWindow(); }
  void cleanup() { CloseWindows(); }

  void greyedWithoutSelection();
  void opensFromTheMenusAndTheShortcut_data();
  void opensFromTheMenusAndTheShortcut();
  void figuresFollowFaceWidthMaterialAndKA();
  void refusedInputChangesNothing_data();
  void refusedInputChangesNothing();
  void followsTheSelectionAndGreysOutOnErase();
  void followsTheLoadCaseOfTheState();
  void ratesWithTheInputsInForceAtTheSelection();
  void copiesTheWholeSheet();
  void readsEveryInputAndResultWithNameAndUnit();

 private:
  void Search();
  DataSheetWindow* Sheet() const { return form_->DataSheet(); }
  QString Value(const QString& name) const;
  void TypeIntoSheet(int field, const QString& text);
};

void DataSheetWindowTest::Search() {
  // The default search: 27/27/81 … 27/30/81 and 30/30/90, no shifts, module 1.
  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button1"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!form_->Design().SearchUnderWay(), 60000);
  QTRY_COMPARE(List()->model()->rowCount(), 5);
}

QString DataSheetWindowTest::Value(const QString& name) const {
  const auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, 0)->text() == name) return table->item(row, 1)->text();
  }
  return "(no row " + name + ")";
}

void DataSheetWindowTest::TypeIntoSheet(int field, const QString& text) {
  auto* edit = Child<QLineEdit>(Sheet(), qPrintable(QString("Field%1").arg(field)));
  Sheet()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Sheet()));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

void DataSheetWindowTest::greyedWithoutSelection() {
  Search();
  auto* group = Child<QGroupBox>(form_.get(), "GroupBox1");
  QCOMPARE(ChooseFromMenu(List()->viewport(), "Data sheet\u2026").filter("Data sheet"),
           QStringList{"Data sheet\u2026 (disabled)"});
  QCOMPARE(ChooseFromMenu(group, "Data sheet\u2026").filter("Data sheet"),
           QStringList{"Data sheet\u2026 (disabled)"});
  QTest::keyClick(form_.get(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(Sheet() == nullptr);
}

void DataSheetWindowTest::opensFromTheMenusAndTheShortcut_data() {
  QTest::addColumn<QString>("gesture");
  QTest::newRow("list's menu") << "list";
  QTest::newRow("group's menu") << "group";
  QTest::newRow("Ctrl+L") << "Ctrl+L";
}

void DataSheetWindowTest::opensFromTheMenusAndTheShortcut() {
  QFETCH(QString, gesture);
  Search();
  Select(1);
  if (gesture == "list") {
    ChooseFromMenu(List()->viewport(), "Data sheet\u2026");
  } else if (gesture == "group") {
    ChooseFromMenu(Child<QGroupBox>(form_.get(), "GroupBox1"), "Data sheet\u2026");
  } else {
    QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  }
  QVERIFY(Sheet() != nullptr);
  QTRY_VERIFY(Sheet()->isVisible());
  QVERIFY(!Sheet()->isModal());
  QCOMPARE(Sheet()->windowTitle(), "Gear set data sheet");
  QVERIFY(Sheet()->isWindow());
  // The selected row 27/28/81: its teeth and its listed ring shift.
  QCOMPARE(Value("Teeth z1 of the sun gear"), "27");
  QCOMPARE(Value("Teeth zS of the satellite"), "28");
  QCOMPARE(Value("Teeth z2 of the ring gear"), "81");
  // Version 3 at start: T1 = 30000·80/(π·13000) = 58.76 Nm; |n1 − nU| = 13000 − 3250.
  QCOMPARE(Child<QLineEdit>(Sheet(), "State1")->text(), "58.76");
  QCOMPARE(Value("Sun speed relative to the carrier |n1 \u2212 nU|"), "9750.0");
  // The design window stays usable: opening once more shows the same window.
  DataSheetWindow* first = Sheet();
  Sheet()->close();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(Sheet(), first);
  QTRY_VERIFY(Sheet()->isVisible());
}

void DataSheetWindowTest::figuresFollowFaceWidthMaterialAndKA() {
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(Sheet() != nullptr);
  // Module 1: b = 10 by default.
  QCOMPARE(Child<QLineEdit>(Sheet(), "Field0")->text(), "10");
  const double sigma10 = Value(kSunContact).toDouble();
  QVERIFY(sigma10 > 0);

  // σH goes with √(KV/b): at twice the face width by √(KV20/KV10 / 2), KV read off the sheet.
  const QString kv = "Dynamic factor KV of the sun\u2013satellite mesh";
  const double kv10 = Value(kv).toDouble();
  TypeIntoSheet(kFaceWidth, "20");
  const double sigma20 = Value(kSunContact).toDouble();
  const double expected = sigma10 * std::sqrt(Value(kv).toDouble() / kv10 / 2);
  QVERIFY2(std::abs(sigma20 - expected) < 0.2,
           qPrintable(QString("%1 → %2, expected %3").arg(sigma10).arg(sigma20).arg(expected)));
  QCOMPARE(Value("Face width b"), "20");

  // Through-hardened sun: its σHlim 767 limits the pair, and SH falls with it.
  const double safetyCaseHardened = Value(kSunSafety).toDouble();
  auto* steel = Child<QComboBox>(Sheet(), "Steel0");
  steel->setFocus();
  QTest::keyClick(steel, Qt::Key_Down);
  QCOMPARE(steel->currentIndex(), 1);
  QCOMPARE(Child<QLineEdit>(Sheet(), qPrintable(QString("Field%1").arg(kHlimSun)))->text(), "767");
  QCOMPARE(Value("Material of the sun gear"), "Through-hardened steel (42CrMo4, 300 HV)");
  const double safetyThroughHardened = Value(kSunSafety).toDouble();
  QVERIFY(std::abs(safetyThroughHardened - safetyCaseHardened * 767 / 1500) < 0.002);

  // KA = 1.5 raises σH by √1.5 and by what the higher line load takes off KV.
  TypeIntoSheet(kKA, "1.5");
  const double sigmaKA = Value(kSunContact).toDouble();
  QVERIFY(sigmaKA > sigma20 && sigmaKA < sigma20 * std::sqrt(1.5));
}

void DataSheetWindowTest::refusedInputChangesNothing_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("zero face width") << kFaceWidth << "0"
                                   << "The face width b must lie between 0.001 and 10000 mm.";
  QTest::newRow("decimal comma") << kFaceWidth << "12,5"
                                 << "Invalid format of the number.";
  QTest::newRow("KA below 1") << kKA << "0.5"
                              << "The application factor KA must lie between 1 and 10.";
  QTest::newRow("grade 13") << 9 << "13"
                            << "The accuracy grade must be a whole number from 5 to 12.";
}

void DataSheetWindowTest::refusedInputChangesNothing() {
  QFETCH(int, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  const QString before = Sheet()->SheetText();
  auto* edit = Child<QLineEdit>(Sheet(), qPrintable(QString("Field%1").arg(field)));
  const QString shown = edit->text();
  watch_->ReactivateAfterClosing(Sheet());
  TypeIntoSheet(field, text);
  const QList<BoxWatch::Box> boxes = watch_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, "  Error !");
  QCOMPARE(boxes[0].text, message);
  QCOMPARE(Sheet()->SheetText(), before);
  QCOMPARE(edit->text(), shown);
  QVERIFY(edit->hasFocus());
}

void DataSheetWindowTest::followsTheSelectionAndGreysOutOnErase() {
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(Value("Teeth z1 of the sun gear"), "27");
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  Select(4);
  QCOMPARE(Value("Teeth z1 of the sun gear"), "30");
  QCOMPARE(Value("Teeth z2 of the ring gear"), "90");
  QCOMPARE(Value("Reference diameter d2 of the ring gear"), "90.000");
  auto* body = Child<QWidget>(Sheet(), "SheetBody");
  QVERIFY(body->isEnabled());

  QTest::mouseClick(Child<QPushButton>(form_.get(), "Button4"), Qt::LeftButton);  // "Erase"
  QVERIFY(!body->isEnabled());
  QVERIFY(Child<QLabel>(Sheet(), "NoSelection")->isVisible());
  QCOMPARE(Sheet()->SheetText(), QString());
  QVERIFY(!form_->findChild<QAction*>("OpenDataSheet")->isEnabled());
}

void DataSheetWindowTest::followsTheLoadCaseOfTheState() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  const QString sigma = Value(kSunContact);
  // The main window's torque doubles (as an entry there would make it), 2·58.7648 = 117.530 Nm:
  // Ft doubles.
  const QString kv = "Dynamic factor KV of the sun\u2013satellite mesh";
  const QString root = "Root stress \u03c3F of the sun gear";
  const double sigmaF = Value(root).toDouble(), kv1 = Value(kv).toDouble();
  // Told of the change as it happens (what the main window's stateChanged calls): a copy made
  // right after it holds the new load.
  state_->T1 *= 2;
  form_->LoadChanged();
  QCOMPARE(Child<QLineEdit>(Sheet(), "State1")->text(), "117.53");
  QVERIFY(Sheet()->SheetText().contains("Sun torque T1\t117.53\tNm"));
  QVERIFY(Value(kSunContact) != sigma);
  // σF goes with Ft·KV, and KV falls with the higher line load.
  const double kv2 = Value(kv).toDouble();
  QVERIFY(kv2 < kv1);
  QVERIFY(std::abs(Value(root).toDouble() - 2 * sigmaF * kv2 / kv1) < 0.3);
}

// K typed in the design window after the selection is no input of the selected set: the sheet
// keeps rating it with the K in force when it was selected (27/27/81 with 7 satellites would
// not even assemble, 108/7 being no whole number), as do its figures.
void DataSheetWindowTest::ratesWithTheInputsInForceAtTheSelection() {
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(Value("Satellites K"), "3");
  const QString before = Sheet()->SheetText();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  auto* k = Child<QLineEdit>(form_.get(), "Edit1");
  QTest::mouseClick(k, Qt::LeftButton);
  k->selectAll();
  QTest::keyClicks(k, "7");
  QTest::keyClick(k, Qt::Key_Return);
  QCOMPARE(form_->Design().Inputs.K, 7);
  // Long enough for any refresh of the sheet to have come.
  QTest::qWait(400);
  QCOMPARE(Value("Satellites K"), "3");
  QCOMPARE(Sheet()->SheetText(), before);
  // A new selection takes the K in force now.
  Select(0);
  QCOMPARE(Value("Satellites K"), "7");
}

void DataSheetWindowTest::copiesTheWholeSheet() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  // From the sheet's menu, and by Ctrl+C in the sheet (sent to it: the offscreen platform keeps
  // the modal design window active), which would otherwise copy the table's current cell.
  QApplication::clipboard()->setText("untouched");
  ChooseFromMenu(table->viewport(), "Copy sheet");
  QCOMPARE(QApplication::clipboard()->text(), Sheet()->SheetText());
  QApplication::clipboard()->setText("untouched");
  table->setCurrentCell(3, 1);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
  QApplication::sendEvent(table, &press);
  const QString text = QApplication::clipboard()->text();
  QCOMPARE(text, Sheet()->SheetText());
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  QVERIFY(lines.size() > 100);
  QVERIFY(lines.contains("Face width b\t10\tmm"));
  QVERIFY(lines.contains("Application factor KA\t1\t"));
  QVERIFY(lines.contains("Tip diameter da1 of the sun gear\t32.000\tmm"));
  QVERIFY(lines.contains("Root diameter df2 of the ring gear (dedendum 1.25\u00b7mn)\t92.500\tmm"));
  for (const QString& line : lines) {
    const int tabs = static_cast<int>(line.count('\t'));
    QVERIFY2(tabs == 2 || tabs == 0, qPrintable(line));
  }
}

void DataSheetWindowTest::readsEveryInputAndResultWithNameAndUnit() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QCOMPARE(Child<QLineEdit>(Sheet(), "Field0")->accessibleName(), "Face width b [mm]");
  QCOMPARE(Child<QLineEdit>(Sheet(), "State1")->accessibleName(),
           "Sun torque T1 [Nm], from the main window");
  QCOMPARE(Child<QComboBox>(Sheet(), "Steel2")->accessibleName(), "Material of the ring gear");
  for (QLineEdit* edit : Sheet()->findChildren<QLineEdit*>()) {
    QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
  }
  const auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString name = table->item(row, 0)->text();
    const QString unit = table->item(row, 2)->text();
    for (int column = 0; column < 3; ++column) {
      const QString readout = table->item(row, column)->data(Qt::AccessibleTextRole).toString();
      QVERIFY2(readout.startsWith(name), qPrintable(readout));
      QVERIFY2(readout.endsWith(unit), qPrintable(readout));
    }
  }
  QCOMPARE(table->item(1, 1)->data(Qt::AccessibleTextRole).toString(), "Version = 3");
}

QTEST_MAIN(DataSheetWindowTest)
#include "data_sheet_window_test.moc"
