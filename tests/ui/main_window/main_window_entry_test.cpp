// Entries in the main window: typing, Enter and leaving fields, refusals, the info trigger, Enter
// on the other controls.

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "core/power_flow/main_view.h"
#include "main_window_driver.h"
#include "main_window_fixture.h"
#include "modal_box_watch.h"
#include "ui/design_window/t_form2.h"

class MainWindowEntryTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindow(); }
  void cleanup() { StopWindow(); }

  void entryAtTheInput_data();
  void entryAtTheInput();
  void entryAtTheOutputRereadsItsText();
  void rejectedEntry_data();
  void rejectedEntry();
  void editionTextOnTrigger();
  void clickAfterARefusalDoesNothing_data();
  void clickAfterARefusalDoesNothing();
  void triggerTextIsEnteredWhenTheFieldIsLeft();
  void leavingAFieldRunsItsEntry();
  void tabRoundChangesNothing_data();
  void tabRoundChangesNothing();
  void messageFromAnExitDoesNotRepeatIt();
  void enterThenLeavingRunsTheEntryTwice();
  void switchingToAnotherWindowIsNoExit();
  void disabledFieldNeverRunsItsEntry();
  void enterOnOtherControlsDoesNothing();
  void enterOnAPushButtonPressesIt_data();
  void enterOnAPushButtonPressesIt();
  void typingSurvivesTheWindowsOwnRedraws();
  void idleWindowDoesNotRepaint();
};

// ---- entries ----

void MainWindowEntryTest::entryAtTheInput_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("power P1 at the input of version 3")
      << "Edit1"
      << "100"
      << QStringList{"Edit7=73.46",  "Edit1=100.00", "Edit8=220.37", "Edit2=0.00", "Edit9=293.82",
                     "Edit3=100.00", "Edit4=13000",  "Edit5=  0",    "Edit6=3250"};
  QTest::newRow("speed n1 at the input of version 3")
      << "Edit4"
      << "6500" << QStringList{"Edit7=117.53",      "Edit9=470.12", "Edit6=1625", "Edit8=352.59",
                               "Label49=n  = 4875", "Edit4=6500",   "Edit1=80.00"};
  QTest::newRow("ratio 5 in version 3")
      << "Edit10"
      << "5" << QStringList{"Edit6=2600",        "Edit9=293.82", "Edit8=235.06",
                            "Label49=n  = 6933", "Edit10=5",     "Edit4=13000"};
  QTest::newRow("ratio just above the bound of version 3")
      << "Edit10"
      << "2.0000001" << QStringList{"Edit10=2.0000001", "Edit6=6500"};
  QTest::newRow("leading blanks and an exponent")
      << "Edit1"
      << "  1e2" << QStringList{"Edit1=100.00", "Edit3=100.00", "Edit9=293.82"};
}

void MainWindowEntryTest::entryAtTheInput() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QStringList, expected);
  window_->TypeAndEnter(field, text);
  CheckTexts(expected);
  // Enter keeps the focus in the field.
  QCOMPARE(QApplication::focusWidget(), window_->Field(field));
}

void MainWindowEntryTest::entryAtTheOutputRereadsItsText() {
  window_->TypeAndEnter("Edit10", "4.0001");
  CheckTexts({"Edit6=3250", "Edit9=235.07", "Edit8=176.30"});
  // The carrier's fields are read-only in version 3 but are still entered: the shown,
  // rounded speed replaces the exact one and the carrier's torque follows from it alone.
  QTest::mouseClick(window_->Field("Edit6"), Qt::LeftButton);
  window_->PressEnter("Edit6");
  CheckTexts({"Edit6=3250", "Edit9=235.06", "Edit8=176.29", "Edit4=13000", "Edit7=58.76",
              "Edit10=4.0001"});
  QCOMPARE(window_->State().LastEntry, planetary::kNU);
  QCOMPARE(window_->State().NU, 3250.0);
}

void MainWindowEntryTest::rejectedEntry_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  const QString format = "Invalid format of the number.";
  QTest::newRow("decimal comma") << "Edit1"
                                 << "12,5" << format;
  QTest::newRow("trailing blank") << "Edit7"
                                  << "12 " << format;
  QTest::newRow("empty field") << "Edit4"
                               << "" << format;
  QTest::newRow("zero power") << "Edit1"
                              << "0"
                              << "Power must be greater than zero";
  QTest::newRow("negative speed") << "Edit4"
                                  << "-5"
                                  << "Rotation speed must be greater than zero";
  QTest::newRow("zero torque") << "Edit7"
                               << "0"
                               << "Torque moment must be greater than zero";
  QTest::newRow("ratio not a number") << "Edit10"
                                      << "abc" << format;
  QTest::newRow("trigger in capitals") << "Edit10"
                                       << "ZQX" << format;
  QTest::newRow("ratio on the bound of version 3")
      << "Edit10"
      << "2"
      << "Given transmission ratio is out of the range";
  QTest::newRow("huge negative power") << "Edit1"
                                       << "-1e308"
                                       << "Power must be greater than zero";
  QTest::newRow("negative torque") << "Edit7"
                                   << "-10"
                                   << "Torque moment must be greater than zero";
  QTest::newRow("speed that leaves the numbers")
      << "Edit4"
      << "1e-320"
      << "The result is out of the range of numbers that can be calculated";
}

void MainWindowEntryTest::rejectedEntry() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  const planetary::GearTrain before = window_->State();
  window_->TypeAndEnter(field, text);
  ExpectOneBox("  Error !", message);
  // The typed text stays, the other fields keep their values and the focus returns.
  QCOMPARE(window_->Text(field), text);
  QStringList others = kStartTexts;
  others.removeIf([&field](const QString& entry) { return entry.startsWith(field + "="); });
  CheckTexts(others);
  QCOMPARE(window_->Form().focusWidget(), window_->Field(field));
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field(field));
  // Nothing of the state moved, and repaints keep the typed text.
  window_->Form().repaint();
  window_->Form().repaint();
  QCOMPARE(window_->Text(field), text);
  CheckTexts(others);
  const planetary::GearTrain& after = window_->State();
  const double values[][2] = {{before.P1, after.P1},
                              {before.P2, after.P2},
                              {before.PU, after.PU},
                              {before.N1, after.N1},
                              {before.N2, after.N2},
                              {before.NU, after.NU},
                              {before.T1, after.T1},
                              {before.T2, after.T2},
                              {before.TU, after.TU},
                              {before.Ratio, after.Ratio},
                              {before.RatioEntered, after.RatioEntered}};
  for (const auto& [was, is] : values) QCOMPARE(is, was);
  QCOMPARE(after.LastEntry, before.LastEntry);
  QCOMPARE(after.RatioChanged, before.RatioChanged);
}

void MainWindowEntryTest::editionTextOnTrigger() {
  window_->TypeAndEnter("Edit10", "zqx");
  ExpectOneBox("  Info !", "    Free version - 2024");
  CheckTexts({"Edit10=4.000", "Label4=Version 3", "Edit6=3250"});
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit10"));
}

void MainWindowEntryTest::clickAfterARefusalDoesNothing_data() {
  QTest::addColumn<QStringList>("before");  // clicks before the typing
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("target");
  QTest::newRow("blocked member") << QStringList{} << "Edit1"
                                  << "abc"
                                  << "RadioGroup1Item0";
  QTest::newRow("torque input") << QStringList{} << "Edit7"
                                << "-1"
                                << "RadioGroup2Item2";
  QTest::newRow("teeth number") << QStringList{} << "Edit10"
                                << "1"
                                << "Button2";
  QTest::newRow("differential input") << QStringList{"RadioGroup1Item3"} << "Edit5"
                                      << "0"
                                      << "CheckBox2";
  QTest::newRow("leaving differential mode") << QStringList{"RadioGroup1Item3"} << "Edit9"
                                             << "1e400"
                                             << "RadioGroup1Item1";
}

void MainWindowEntryTest::clickAfterARefusalDoesNothing() {
  QFETCH(QStringList, before);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, target);
  ClickAll(before);
  const int version = window_->State().Version;
  window_->Type(field, text);
  window_->Click(target);
  QCOMPARE(watch_.Take().size(), 1);
  QVERIFY(window_->Activate());
  // The refused text keeps the focus, and the click changed no choice.
  QCOMPARE(QApplication::focusWidget(), window_->Field(field));
  QCOMPARE(window_->Text(field), text);
  QCOMPARE(window_->State().Version, version);
  QCOMPARE(window_->designOpened, 0);
  QVERIFY(!window_->Control(target)->hasFocus());
  window_->Form().repaint();
  QCOMPARE(window_->Text(field), text);
}

void MainWindowEntryTest::triggerTextIsEnteredWhenTheFieldIsLeft() {
  window_->TypeAndEnter("Edit10", "5");
  window_->TypeAndEnter("Edit10", "zqx");
  ExpectOneBox("  Info !", "    Free version - 2024");
  QVERIFY(window_->Activate());
  QCOMPARE(window_->Text("Edit10"), QString("4.000"));
  QCOMPARE(window_->State().Ratio, 5.0);
  // The text the trigger put there counts as typed: leaving the field enters it.
  QTest::mouseClick(window_->Field("Edit1"), Qt::LeftButton);
  QVERIFY(watch_.Take().isEmpty());
  QCOMPARE(window_->State().Ratio, 4.0);
  CheckTexts({"Edit6=3250", "Edit9=235.06"});
}

void MainWindowEntryTest::leavingAFieldRunsItsEntry() {
  window_->Type("Edit1", "100");
  CheckTexts({"Edit7=58.76"});
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  CheckTexts({"Edit7=73.46", "Edit9=293.82", "Edit3=100.00"});
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit4"));
}

void MainWindowEntryTest::tabRoundChangesNothing_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("version 3") << QStringList{};
  QTest::newRow("version 1") << QStringList{"RadioGroup1Item0"};
  QTest::newRow("differential") << QStringList{"RadioGroup1Item3"};
  QTest::newRow("differential, two inputs") << QStringList{"RadioGroup1Item3", "CheckBox3"};
}

void MainWindowEntryTest::tabRoundChangesNothing() {
  QFETCH(QStringList, clicks);
  ClickAll(clicks);
  const planetary::GearTrain before = window_->State();
  QStringList texts;
  for (const QString& name : kMemberFields + QStringList{"Edit10", "Label49"}) {
    texts << name + "=" + window_->Text(name);
  }
  // Twice round the window: leaving a field whose text nobody changed runs no entry.
  QWidget* first = window_->Control("Button1");
  first->setFocus(Qt::TabFocusReason);
  int steps = 0;
  int laps = 0;
  while (laps < 2 && ++steps < 100) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == first) ++laps;
  }
  QCOMPARE(laps, 2);
  QVERIFY(watch_.Take().isEmpty());
  const planetary::GearTrain& after = window_->State();
  const double values[][2] = {{before.P1, after.P1}, {before.P2, after.P2},
                              {before.PU, after.PU}, {before.N1, after.N1},
                              {before.N2, after.N2}, {before.NU, after.NU},
                              {before.T1, after.T1}, {before.T2, after.T2},
                              {before.TU, after.TU}, {before.Ratio, after.Ratio}};
  for (const auto& [was, is] : values) QCOMPARE(is, was);
  QCOMPARE(after.LastEntry, before.LastEntry);
  CheckTexts(texts);
}

void MainWindowEntryTest::messageFromAnExitDoesNotRepeatIt() {
  const double t1 = window_->State().T1;
  window_->Type("Edit1", "abc");
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  // One box: neither the box taking the focus nor the focus coming back runs an entry.
  ExpectOneBox("  Error !", "Invalid format of the number.");
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
  QCOMPARE(window_->State().T1, t1);
  CheckTexts({"Edit1=abc", "Edit4=13000", "Edit7=58.76"});
  QVERIFY(watch_.Take().isEmpty());
}

void MainWindowEntryTest::enterThenLeavingRunsTheEntryTwice() {
  window_->TypeAndEnter("Edit1", "abc");
  ExpectOneBox("  Error !", "Invalid format of the number.");
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  ExpectOneBox("  Error !", "Invalid format of the number.");
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
}

void MainWindowEntryTest::switchingToAnotherWindowIsNoExit() {
  window_->Type("Edit1", "abc");
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(watch_.Take().isEmpty());
  // Coming back finds the typed text still there, and leaving the field now is an exit.
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
  QCOMPARE(window_->Text("Edit1"), QString("abc"));
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  ExpectOneBox("  Error !", "Invalid format of the number.");
}

void MainWindowEntryTest::disabledFieldNeverRunsItsEntry() {
  QLineEdit* field = window_->Field("Edit2");
  field->setText("abc");
  QTest::mouseClick(field, Qt::LeftButton);
  QVERIFY(QApplication::focusWidget() != field);
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(watch_.Take().isEmpty());
  QCOMPARE(field->text(), QString("abc"));
}

void MainWindowEntryTest::enterOnOtherControlsDoesNothing() {
  for (const char* name : {"RadioGroup1Item1", "RadioGroup2Item0"}) {
    QWidget* control = window_->Control(name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);
  }
  QCOMPARE(window_->designOpened, 0);
  CheckTexts(kStartTexts);
}

void MainWindowEntryTest::enterOnAPushButtonPressesIt_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void MainWindowEntryTest::enterOnAPushButtonPressesIt() {
  QFETCH(int, key);
  QWidget* teeth = window_->Control("Button2");
  teeth->setFocus(Qt::TabFocusReason);
  QTest::keyClick(teeth, static_cast<Qt::Key>(key));
  QCOMPARE(window_->designOpened, 1);
  // The captions keep their texts: no mnemonic marks the key.
  QCOMPARE(window_->Text("Button2"), QString("Teeth number"));
  QCOMPARE(window_->Text("Button1"), QString("End"));
}

void MainWindowEntryTest::typingSurvivesTheWindowsOwnRedraws() {
  window_->Type("Edit1", "123");
  const int paints = window_->Paints();
  // The cursor blinks meanwhile; that redraws the field but not the window beneath it.
  QTest::qWait(1300);
  QCOMPARE(window_->Text("Edit1"), QString("123"));
  QCOMPARE(window_->Paints(), paints);
}

void MainWindowEntryTest::idleWindowDoesNotRepaint() {
  QTest::qWait(100);
  const int paints = window_->Paints();
  QTest::qWait(500);
  QCOMPARE(window_->Paints(), paints);
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  MainWindowEntryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_entry_test.moc"
