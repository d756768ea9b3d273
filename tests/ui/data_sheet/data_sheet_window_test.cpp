// The "Gear set data sheet" window driven from the design window: opened from the context
// menus and by Ctrl+L, greyed without a selection, figures that follow the face width, the
// material and KA, a refused entry that changes nothing, a new selection followed, the list's
// erasure greying it out, the copy and what a screen reader reads.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "design_window_fixture.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/solution_list_model.h"

using planetary::DataSheetWindow;

namespace {

// Fields of the sheet by their place: b, σHlim ×3, σFlim ×3, KA, Kγ, grade, KHβ, SHmin, SFmin.
constexpr int kFaceWidth = 0;
constexpr int kHlimSun = 1;
constexpr int kKA = 7;
constexpr int kLife = 18;
constexpr int kPeakFactor = 19;
constexpr int kOil = 20;

const QString kSunContact =
    "Contact stress \u03c3H of the sun gear's flank of the sun\u2013satellite mesh";
const QString kSunSafety =
    "Safety against pitting SH of the sun gear's flank of the sun\u2013satellite mesh";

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
  void figuresFollowLifeOilAndPeak();
  void refusedInputChangesNothing_data();
  void refusedInputChangesNothing();
  void followsTheSelectionAndGreysOutOnErase();
  void followsTheLoadCaseOfTheState();
  void ratesWithTheInputsInForceAtTheSelection();
  void copiesTheWholeSheet();
  void loadFieldsAreReadOnlyAndShowHugeLoads();
  void amberMarkExplainsItself();
  void readsEveryInputAndResultWithNameAndUnit();
  void tabLeavesTheTable();
  void shiftF10OpensTheTablesMenu();
  void escapeClosesTheSheet();
  void typedValueIsEnteredOnWindowSwitch_data();
  void typedValueIsEnteredOnWindowSwitch();
  void marksAreSpoken();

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
  // A number as the program writes it, with a point: these cases hold in any region, and the
  // region's separator has its own cases (the sheet in the comma-locale window test).
  const QChar separator = planetary::SolutionListModel::RegionalSeparator();
  const auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, 0)->text() != name) continue;
    QString value = table->item(row, 1)->text();
    QString pointed = QString(value).replace(separator, '.');
    bool number = false;
    QLocale::c().toDouble(pointed, &number);
    return number ? pointed : value;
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

  // σH goes with √(KV·KHα/b): at twice the face width by √(KV20·KHα20/(KV10·KHα10) / 2), KV
  // and KHα read off the sheet.
  const QString kv = "Dynamic factor KV of the sun\u2013satellite mesh";
  const QString kHAlpha = "Transverse load factor KH\u03b1 of the sun\u2013satellite mesh";
  const double kv10 = Value(kv).toDouble() * Value(kHAlpha).toDouble();
  TypeIntoSheet(kFaceWidth, "20");
  const double sigma20 = Value(kSunContact).toDouble();
  const double kv20 = Value(kv).toDouble() * Value(kHAlpha).toDouble();
  const double expected = sigma10 * std::sqrt(kv20 / kv10 / 2);
  QVERIFY2(std::abs(sigma20 - expected) < 0.2,
           qPrintable(QString("%1 → %2, expected %3").arg(sigma10).arg(sigma20).arg(expected)));
  QCOMPARE(Value("Face width b"), "20");

  // Through-hardened sun: its σHlim 767 limits the pair, and SH falls with it, to σHlim times
  // the flank's factors (now ZW of the softer flank too) over its stress.
  const double safetyCaseHardened = Value(kSunSafety).toDouble();
  auto* steel = Child<QComboBox>(Sheet(), "Steel0");
  steel->setFocus();
  QTest::keyClick(steel, Qt::Key_Down);
  QCOMPARE(steel->currentIndex(), 1);
  QCOMPARE(Child<QLineEdit>(Sheet(), qPrintable(QString("Field%1").arg(kHlimSun)))->text(), "767");
  QCOMPARE(Value("Material of the sun gear"), "Through-hardened steel (42CrMo4, 300 HV)");
  const double safetyThroughHardened = Value(kSunSafety).toDouble();
  QVERIFY(safetyThroughHardened < 0.6 * safetyCaseHardened);
  const QString flank = " of the sun gear's flank of the sun\u2013satellite mesh";
  double permissible = 767;
  for (const char* factor : {"Life factor ZNT", "Lubricant factor ZL", "Speed factor ZV",
                             "Roughness factor ZR", "Work hardening factor ZW", "Size factor ZX"}) {
    permissible *= Value(factor + flank).toDouble();
  }
  QVERIFY(Value("Work hardening factor ZW" + flank).toDouble() > 1);
  const double shown = permissible / Value(kSunContact).toDouble();
  QVERIFY2(std::abs(safetyThroughHardened - shown) < 0.002,
           qPrintable(QString("%1 against %2").arg(safetyThroughHardened).arg(shown)));

  // KA = 1.5 raises σH by √1.5 and by what the higher line load takes off KV.
  TypeIntoSheet(kKA, "1.5");
  const double sigmaKA = Value(kSunContact).toDouble();
  QVERIFY(sigmaKA > sigma20 && sigmaKA < sigma20 * std::sqrt(1.5));
}

void DataSheetWindowTest::figuresFollowLifeOilAndPeak() {
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QVERIFY(Sheet() != nullptr);
  // 27/27/81 in version 3 at 9750 rev/min against the carrier, three satellites: 1000 h give the
  // sun 3·9750·60·1000 = 1 755 000 000 cycles, beyond the knee of case-hardened steel.
  QCOMPARE(Child<QLineEdit>(Sheet(), qPrintable(QString("Field%1").arg(kLife)))->text(),
           "endurance");
  const QString sunCycles = "Load cycles NL of the sun gear";
  QCOMPARE(Value(sunCycles), "\u221e");
  const QString zNT = "Life factor ZNT of the sun gear's flank of the sun\u2013satellite mesh";
  QCOMPARE(Value(zNT), "1.0000");
  const double safetyEndurance = Value(kSunSafety).toDouble();
  TypeIntoSheet(kLife, "1000");
  QCOMPARE(Value("Required life Lh"), "1000");
  QCOMPARE(Value(sunCycles), "1.755E9");
  const double factor = Value(zNT).toDouble();
  QVERIFY2(factor < 1 && factor > 0.85, qPrintable(Value(zNT)));
  QVERIFY(std::abs(Value(kSunSafety).toDouble() - safetyEndurance * factor) < 0.002);
  TypeIntoSheet(kLife, "endurance");
  QCOMPARE(Value(sunCycles), "\u221e");

  // A thinner oil, ISO VG 100 for the default VG 220: ZL falls, and SH with it by the same
  // ratio, CZL = 0.91 of σHlim 1500: 0.91 + 0.36/(1.2 + 1.34)² = 0.965799 against 1.019997.
  const QString zL = "Lubricant factor ZL of the sun gear's flank of the sun\u2013satellite mesh";
  QCOMPARE(Value(zL), "1.0200");
  const double safetyVG220 = Value(kSunSafety).toDouble();
  TypeIntoSheet(kOil, "100");
  QCOMPARE(Value(zL), "0.9658");
  QVERIFY(std::abs(Value(kSunSafety).toDouble() - safetyVG220 * 0.965799 / 1.019997) < 0.002);

  // The peak: twice T1 by default, three times when entered.
  const QString peakTorque = "Peak sun torque T1";
  const double t1 = Value("Sun torque T1").toDouble();
  QVERIFY2(std::abs(Value(peakTorque).toDouble() - 2 * t1) < 0.011,
           qPrintable(Value(peakTorque) + " / " + Value("Sun torque T1")));
  const QString peakStress =
      "Contact stress \u03c3H of the sun gear's flank of the sun\u2013satellite mesh at the peak "
      "torque";
  const double stress2 = Value(peakStress).toDouble();
  TypeIntoSheet(kPeakFactor, "3");
  QVERIFY(std::abs(Value(peakTorque).toDouble() - 3 * t1) < 0.016);
  QVERIFY(Value(peakStress).toDouble() > stress2);
  QVERIFY(Sheet()->SheetText().contains("Peak torque of the static check over T1\t3\t"));
}

void DataSheetWindowTest::refusedInputChangesNothing_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("zero face width") << kFaceWidth << "0"
                                   << "The face width b must lie between 0.001 and 10000 mm.";
  QTest::newRow("decimal comma") << kFaceWidth << "12,5"
                                 << "Invalid format of the number: type the decimal separator as "
                                    "a point (12.5, not 12,5).";
  QTest::newRow("KA below 1") << kKA << "0.5"
                              << "The application factor KA must lie between 1 and 10.";
  QTest::newRow("grade 13") << 9 << "13"
                            << "The accuracy grade must be a whole number from 5 to 12.";
  QTest::newRow("life of no hours")
      << kLife << "0"
      << "The required life Lh must lie between 1 and 10000000 h, or read \"endurance\".";
  QTest::newRow("life as a word") << kLife << "forever"
                                  << "The required life Lh must lie between 1 and 10000000 h, or "
                                     "read \"endurance\".";
  QTest::newRow("peak below T1") << kPeakFactor << "0.8"
                                 << "The peak factor must lie between 1 and 20.";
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
  const QString kFAlpha = "Transverse load factor KF\u03b1 of the sun\u2013satellite mesh";
  const QString root = "Root stress \u03c3F of the sun gear";
  const double sigmaF = Value(root).toDouble(), kv1 = Value(kv).toDouble();
  const double kFAlpha1 = Value(kFAlpha).toDouble();
  // Told of the change as it happens (what the main window's stateChanged calls): a copy made
  // right after it holds the new load.
  state_->T1 *= 2;
  form_->LoadChanged();
  QCOMPARE(Child<QLineEdit>(Sheet(), "State1")->text(), "117.53");
  // (The copy writes the region's decimal separator.)
  QVERIFY(Sheet()->SheetText().contains("Sun torque T1\t117"));
  QVERIFY(Value(kSunContact) != sigma);
  // σF goes with Ft·KV·KFα, and KV falls with the higher line load.
  const double kv2 = Value(kv).toDouble();
  QVERIFY(kv2 < kv1);
  const double expected = 2 * sigmaF * kv2 / kv1 * Value(kFAlpha).toDouble() / kFAlpha1;
  QVERIFY2(std::abs(Value(root).toDouble() - expected) < 0.01 * expected,
           qPrintable(Value(root) + " against " + QString::number(expected)));
}

// The load case's fields look read only, unlike the inputs; a sun torque of 7.6e303 Nm (n1 =
// 1e-300 rev/min in the main window) reads in exponent form, and the sheet rates nothing.
void DataSheetWindowTest::loadFieldsAreReadOnlyAndShowHugeLoads() {
  Search();
  Select(0);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  auto* torque = Child<QLineEdit>(Sheet(), "State1");
  auto* faceWidth = Child<QLineEdit>(Sheet(), "Field0");
  QVERIFY(torque->isReadOnly());
  const QPalette look = torque->palette();
  QCOMPARE(look.color(QPalette::Base), look.color(QPalette::Window));
  QVERIFY(look.color(QPalette::Base) != faceWidth->palette().color(QPalette::Base));
  QVERIFY(!Value(kSunSafety).startsWith("(no row"));
  state_->T1 = 7.6e303;
  form_->LoadChanged();  // as the main window's stateChanged tells it
  QCOMPARE(torque->text(), "7.6E303");
  QCOMPARE(torque->cursorPosition(), 0);
  QVERIFY(Value("Load capacity").startsWith("not rated: the sun torque T1 = 7.6E303 Nm"));
  QCOMPARE(Value(kSunSafety), "(no row " + kSunSafety + ")");
  QVERIFY(!Sheet()->SheetText().contains("\u221e"));
}

// A required SHmin 5 % below the sun mesh's SH puts that safety in the amber band, and its
// tooltip says what amber means.
void DataSheetWindowTest::amberMarkExplainsItself() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  const double safety = Value(kSunSafety).toDouble();
  QVERIFY(safety > 0.2 && safety < 10);
  TypeIntoSheet(11, QString::number(safety / 1.05, 'f', 3));  // SHmin
  const auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  int row = 0;
  while (row < table->rowCount() && table->item(row, 0)->text() != kSunSafety) ++row;
  QVERIFY(row < table->rowCount());
  QVERIFY(!table->item(row, 0)->icon().isNull());
  const QString tip = table->item(row, 1)->toolTip();
  QVERIFY2(tip.contains("Amber: a warning \u2014 a safety that meets its required value by less "
                        "than 10 %"),
           qPrintable(tip));
  QVERIFY(!tip.contains("Red:"));
}

// K typed in the design window after the selection is no input of the selected set: the sheet
// keeps rating it with the K in force when it was selected, that of the search that listed it
// (27/27/81 with 7 satellites would not even assemble, 108/7 being no whole number), as do its
// figures.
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
  // A row listed under K = 3 is selected with it again: the K typed is the next search's.
  Select(1);
  QCOMPARE(Value("Satellites K"), "3");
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
  // Numbers with the region's decimal separator, as the list's copy writes them.
  const QString separator = planetary::SolutionListModel::RegionalSeparator();
  QVERIFY(lines.contains("Tip diameter da1 of the sun gear\t32" + separator + "000\tmm"));
  QVERIFY(lines.contains("Root diameter df2 of the ring gear (cut by its pinion cutter)\t92" +
                         separator + "500\tmm"));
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
  // A row reads whole in its first cell, as a reader walking down the table hears it.
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  for (int row = 0; row < table->rowCount(); ++row) {
    const QString name = table->item(row, 0)->text();
    const QString unit = table->item(row, 2)->text();
    const QString readout = cells->cellAt(row, 0)->text(QAccessible::Name);
    // A red or amber row says its verdict first.
    QVERIFY2(readout.startsWith(name) || readout.startsWith("fault: " + name) ||
                 readout.startsWith("warning: " + name),
             qPrintable(readout));
    QVERIFY2(readout.endsWith(unit), qPrintable(readout));
  }
  QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), "Version = 3");
}

// Tab and Shift+Tab leave the table for the controls around it, as they leave the results list,
// instead of walking its cells; the arrow keys walk them. (The sheet's own focus: the offscreen
// platform keeps the modal design window the active one.)
void DataSheetWindowTest::tabLeavesTheTable() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  // The last control before the table in the tab order, however many inputs the sheet has.
  QWidget* last = table->previousInFocusChain();
  while (!(last->focusPolicy() & Qt::TabFocus) || !last->isVisible()) {
    last = last->previousInFocusChain();
  }
  last->setFocus(Qt::TabFocusReason);
  QTest::keyClick(last, Qt::Key_Tab);
  QCOMPARE(Sheet()->focusWidget(), table);
  table->setCurrentCell(3, 0);
  QTest::keyClick(table, Qt::Key_Down);
  QCOMPARE(table->currentRow(), 4);
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
    table->setFocus(Qt::TabFocusReason);
    QTest::keyClick(table, Qt::Key_Tab, modifiers);
    QCOMPARE(table->currentRow(), 4);
    QCOMPARE(table->currentColumn(), 0);
    QVERIFY(Sheet()->focusWidget() != table);
  }
  table->setFocus(Qt::TabFocusReason);
  QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(Sheet()->focusWidget(), last);
  QCOMPARE(table->currentColumn(), 0);
}

// On a keyboard without a menu key: the table's menu by Shift+F10, at its current cell.
void DataSheetWindowTest::shiftF10OpensTheTablesMenu() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  table->setCurrentCell(5, 1);
  QStringList entries;
  QPoint place;
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) entries << action->text();
    place = menu->pos();
    menu->close();
  });
  QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
  QCOMPARE(entries, (QStringList{"Copy sheet", "Print\u2026", "Export PDF\u2026"}));
  const QRect cell = table->visualRect(table->model()->index(5, 1));
  QCOMPARE(place, table->viewport()->mapToGlobal(cell.center()));
}

// Escape closes the sheet from any of its controls, and the design window is the active one
// again with the focus where it was.
void DataSheetWindowTest::escapeClosesTheSheet() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  for (const char* control : {"SheetTable", "Field0", "Steel1"}) {
    QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(Sheet()->isVisible());
    // As a click on the sheet makes it: the offscreen platform leaves the modal design window
    // the active one by itself.
    QApplication::setActiveWindow(Sheet());
    QCOMPARE(QApplication::activeWindow(), Sheet());
    auto* widget = Child<QWidget>(Sheet(), control);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY2(!Sheet()->isVisible(), control);
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QCOMPARE(QApplication::focusWidget(), List());
  }
}

void DataSheetWindowTest::typedValueIsEnteredOnWindowSwitch_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("inForce");
  QTest::newRow("admitted") << "20"
                            << "20";
  QTest::newRow("refused") << "0"
                           << "10";
}

// A text typed into a field and left by switching to another window is entered as leaving the
// field by Tab enters it; one that would be refused gives way to the value in force, without a
// message over the window the user went to. The field and the figures never disagree, also
// when a text typed and not entered meets new figures.
void DataSheetWindowTest::typedValueIsEnteredOnWindowSwitch() {
  QFETCH(QString, typed);
  QFETCH(QString, inForce);
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  QApplication::setActiveWindow(Sheet());
  auto* edit = Child<QLineEdit>(Sheet(), "Field0");
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QCOMPARE(Value("Face width b"), QString("10"));
  form_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), form_.get());
  QCOMPARE(edit->text(), inForce);
  QCOMPARE(Value("Face width b"), inForce);
  QVERIFY(watch_->Take().isEmpty());
  // A steel chosen by the wheel while a text is typed and not entered: the field shows the face
  // width the figures were worked with.
  QApplication::setActiveWindow(Sheet());
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, "30");
  auto* steel = Child<QComboBox>(Sheet(), "Steel0");
  steel->setCurrentIndex(1);
  emit steel->activated(1);
  QCOMPARE(edit->text(), inForce);
  QCOMPARE(Value("Face width b"), inForce);
}

// A reader hears a red or amber row's verdict with its figure, as the sign and tint show it. At
// the start's 80 kW and 13000 rev/min the module-1 set's sun mesh is overloaded at its default
// face width of 10 mm; at 100 mm its safety rises by about √10, above its required value.
void DataSheetWindowTest::marksAreSpoken() {
  Search();
  Select(4);
  QTest::keyClick(List(), Qt::Key_L, Qt::ControlModifier);
  auto* table = Child<QTableWidget>(Sheet(), "SheetTable");
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  const auto spoken = [&](const QString& name) {
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->item(row, 0)->text() == name)
        return cells->cellAt(row, 0)->text(QAccessible::Name);
    }
    return QString();
  };
  // The value as the table shows it, in the region's numbers.
  const auto shown = [&](const QString& name) {
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->item(row, 0)->text() == name) return table->item(row, 1)->text();
    }
    return QString();
  };
  TypeIntoSheet(kFaceWidth, "100");
  QVERIFY(Value(kSunSafety).toDouble() > 1.1);
  QCOMPARE(spoken(kSunSafety), kSunSafety + " = " + shown(kSunSafety));
  TypeIntoSheet(kFaceWidth, "10");
  QVERIFY(Value(kSunSafety).toDouble() < 1);
  QCOMPARE(spoken(kSunSafety), "fault: " + kSunSafety + " = " + shown(kSunSafety));
  QVERIFY2(spoken("Weakest safety").startsWith("fault: Weakest safety = "),
           qPrintable(spoken("Weakest safety")));
  // The copy keeps its columns as they are.
  QVERIFY(Sheet()->SheetText().contains('\n' + kSunSafety + '\t' + shown(kSunSafety) + "\t\n"));
}

QTEST_MAIN(DataSheetWindowTest)
#include "data_sheet_window_test.moc"
