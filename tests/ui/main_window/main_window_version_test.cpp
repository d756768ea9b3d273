// Version switching and the differential inputs as the user drives them.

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

class MainWindowVersionTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindow(); }
  void cleanup() { StopWindow(); }

  void versionSwitch_data();
  void versionSwitch();
  void programMadeSelectionsRunNoHandler();
  void keyboardSelectionsRunTheHandlers();
  void checkBoxes_data();
  void checkBoxes();
  void differentialEntry_data();
  void differentialEntry();
  void correctedPowerConfirmedAsShown();
  void speedFieldsTellTheSenseOfRotation_data();
  void speedFieldsTellTheSenseOfRotation();
};

// ---- version switching ----

void MainWindowVersionTest::versionSwitch_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("hidden");
  QTest::addColumn<QStringList>("disabled");
  QTest::addColumn<QStringList>("readOnly");
  QTest::addColumn<QStringList>("checked");

  const QStringList allImages = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"};
  const QStringList ratioRow = {"Edit10",  "Button2", "Label44", "Label45",
                                "Label46", "Label47", "Label48"};
  const QStringList teeth = {"Label51", "Label52", "Label53", "Label54", "Label55", "Label56"};
  const auto without = [](QStringList list, const QString& name) {
    list.removeAll(name);
    return list;
  };
  const QStringList v1Fields = {"Edit1=0.00",  "Edit2=80.00",      "Edit3=80.00", "Edit4=  0",
                                "Edit5=13000", "Edit6=9750",       "Edit7=19.59", "Edit8=58.76",
                                "Edit9=78.35", "Label49=n  = 9750"};
  const QStringList v5Fields = {"Edit1=80.00",  "Edit2=80.00",       "Edit3=0.00",  "Edit4=13000",
                                "Edit5=4333",   "Edit6=  0",         "Edit7=58.76", "Edit8=176.29",
                                "Edit9=235.06", "Label49=n  = 13000"};

  QTest::newRow("sun gear 1: version 1")
      << QStringList{"RadioGroup1Item0"}
      << QStringList{"Label4=Version 1", "Edit10=1.333", "Label45=2 U", "Label46=1",
                     "Label48=( 1 ... 2 )"} +
             v1Fields + Arrows("", kLeft, kRight)
      << QStringList{"Image1", "RadioGroup2"} + ratioRow + ArrowLabels(1) + ArrowLabels(2)
      << without(allImages, "Image1") + ArrowLabels(0) + teeth + QStringList{"Image7", "GroupBox1"}
      << QStringList{"Edit1", "Edit4", "Edit7", "RadioGroup2Item0"}
      << QStringList{"Edit3", "Edit6", "Edit9"} << QStringList{"RadioGroup2Item1"};
  QTest::newRow("sun gear 1, torque input U: version 2")
      << QStringList{"RadioGroup1Item0", "RadioGroup2Item2"}
      << QStringList{"Label4=Version 2", "Edit10=0.750", "Label45=U 2", "Label46=1",
                     "Label48=( 0,5 ... 1)"} +
             v1Fields + Arrows("", kRight, kLeft)
      << QStringList{"Image2"} << without(allImages, "Image2") + ArrowLabels(0)
      << QStringList{"Edit1", "Edit4", "Edit7", "RadioGroup2Item0"}
      << QStringList{"Edit2", "Edit5", "Edit8"} << QStringList{"RadioGroup2Item2"};
  QTest::newRow("ring gear 2 again: version 3 unchanged")
      << QStringList{"RadioGroup1Item1"} << kStartTexts + Arrows(kRight, "", kRight)
      << QStringList{"Image3"} << without(allImages, "Image3") + ArrowLabels(1)
      << QStringList{"Edit2", "Edit5", "Edit8", "RadioGroup2Item1"}
      << QStringList{"Edit3", "Edit6", "Edit9"} << QStringList{"RadioGroup2Item0"};
  QTest::newRow("torque input U: version 4")
      << QStringList{"RadioGroup2Item2"}
      << QStringList{"Label4=Version 4",     "Edit10=0.250", "Label45=U 1", "Label46=2",
                     "Label48=( 0 ... 0,5)", "Edit1=80.00",  "Edit6=3250",  "Edit9=235.06"} +
             Arrows(kLeft, "", kLeft)
      << QStringList{"Image4"} << without(allImages, "Image4") + ArrowLabels(1)
      << QStringList{"Edit2", "Edit5", "Edit8", "RadioGroup2Item1"}
      << QStringList{"Edit1", "Edit4", "Edit7"} << QStringList{"RadioGroup2Item2"};
  QTest::newRow("carrier U: version 5")
      << QStringList{"RadioGroup1Item2"}
      << QStringList{"Label4=Version 5", "Edit10=3.000", "Label45=1 2", "Label46=U",
                     "Label48=> 1"} +
             v5Fields + Arrows(kRight, kRight, "")
      << QStringList{"Image5"} << without(allImages, "Image5") + ArrowLabels(2)
      << QStringList{"Edit3", "Edit6", "Edit9", "RadioGroup2Item2"}
      << QStringList{"Edit2", "Edit5", "Edit8"} << QStringList{"RadioGroup2Item0"};
  QTest::newRow("carrier U, torque input 2: version 6")
      << QStringList{"RadioGroup1Item2", "RadioGroup2Item1"}
      << QStringList{"Label4=Version 6", "Edit10=0.333", "Label45=2 1", "Label46=U",
                     "Label48=( 0 ... 1)"} +
             v5Fields + Arrows(kLeft, kLeft, "")
      << QStringList{"Image6"} << without(allImages, "Image6") + ArrowLabels(2)
      << QStringList{"Edit3", "Edit6", "Edit9", "RadioGroup2Item2"}
      << QStringList{"Edit1", "Edit4", "Edit7"} << QStringList{"RadioGroup2Item1"};
  QTest::newRow("differential: version 7")
      << QStringList{"RadioGroup1Item3"}
      << QStringList{"Label4=Version 7", "Edit1=80.00",       "Edit2=40.00",
                     "Edit3=40.00",      "Edit4=13000",       "Edit5=2167",
                     "Edit6=1625",       "Edit7=58.76",       "Edit8=176.29",
                     "Edit9=235.06",     "Label51=z  =  30",  "Label53=z  =  30",
                     "Label55=z  =  90", "Label49=n  = 11375"} +
             Arrows(kRight, kRight, kRight)
      << QStringList{"Image7", "GroupBox1", "CheckBox1"} + teeth + ArrowLabels(0) + ArrowLabels(1) +
             ArrowLabels(2) + kMemberFields
      << allImages + ratioRow + QStringList{"RadioGroup2"} << QStringList{} << QStringList{}
      << QStringList{"CheckBox1"};
  QTest::newRow("differential clicked twice and back: the start state")
      << QStringList{"RadioGroup1Item3", "RadioGroup1Item3", "RadioGroup1Item1"}
      << kStartTexts + Arrows(kRight, "", kRight) << QStringList{"Image3", "RadioGroup2"} + ratioRow
      << without(allImages, "Image3") + teeth + ArrowLabels(1) + QStringList{"Image7", "GroupBox1"}
      << QStringList{"Edit2", "Edit5", "Edit8", "RadioGroup2Item1"}
      << QStringList{"Edit3", "Edit6", "Edit9"} << QStringList{"RadioGroup2Item0"};
  QTest::newRow("differential and back to ring gear 2: the start state")
      << QStringList{"RadioGroup1Item3", "RadioGroup1Item1"}
      << kStartTexts + Arrows(kRight, "", kRight) << QStringList{"Image3", "RadioGroup2"} + ratioRow
      << without(allImages, "Image3") + teeth + ArrowLabels(1) + QStringList{"Image7", "GroupBox1"}
      << QStringList{"Edit2", "Edit5", "Edit8", "RadioGroup2Item1"}
      << QStringList{"Edit3", "Edit6", "Edit9"} << QStringList{"RadioGroup2Item0"};
  QTest::newRow("differential and on to sun gear 1: version 1")
      << QStringList{"RadioGroup1Item3", "RadioGroup1Item0"}
      << QStringList{"Label4=Version 1", "Edit10=1.333"} + v1Fields + Arrows("", kLeft, kRight)
      << QStringList{"Image1", "RadioGroup2"} + ratioRow
      << without(allImages, "Image1") + teeth + ArrowLabels(0) + QStringList{"Image7"}
      << QStringList{"Edit1", "Edit4", "Edit7", "RadioGroup2Item0"}
      << QStringList{"Edit3", "Edit6", "Edit9"} << QStringList{"RadioGroup2Item1"};
}

void MainWindowVersionTest::versionSwitch() {
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, texts);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, hidden);
  QFETCH(QStringList, disabled);
  QFETCH(QStringList, readOnly);
  QFETCH(QStringList, checked);
  ClickAll(clicks);
  CheckTexts(texts);
  CheckVisible(shown, true);
  CheckVisible(hidden, false);
  CheckEnabled(disabled, false);
  QStringList enabled = kMemberFields;
  for (const QString& name : disabled) enabled.removeAll(name);
  CheckEnabled(enabled, true);
  CheckReadOnly(readOnly, true);
  QStringList writable = kMemberFields;
  for (const QString& name : readOnly) writable.removeAll(name);
  CheckReadOnly(writable, false);
  for (const QString& name : checked) {
    QVERIFY2(qobject_cast<QAbstractButton*>(window_->Control(name))->isChecked(), qPrintable(name));
  }
}

void MainWindowVersionTest::programMadeSelectionsRunNoHandler() {
  // The window runs a group's handler when the group reports a newly selected item, and a
  // box's handler when the box is clicked; selections the operations make stay silent.
  planetary::TForm1& form = window_->Form();
  QSignalSpy blocked(form.findChild<QGroupBox*>("RadioGroup1")->findChild<QButtonGroup*>(),
                     &QButtonGroup::idToggled);
  QSignalSpy torqueInput(form.findChild<QGroupBox*>("RadioGroup2")->findChild<QButtonGroup*>(),
                         &QButtonGroup::idToggled);
  const auto selections = [](const QSignalSpy& spy) {
    return std::count_if(spy.begin(), spy.end(),
                         [](const QList<QVariant>& args) { return args.at(1).toBool(); });
  };
  QList<std::shared_ptr<QSignalSpy>> toggles;
  QList<std::shared_ptr<QSignalSpy>> clicks;
  for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
    auto* box = form.findChild<QCheckBox*>(name);
    toggles << std::make_shared<QSignalSpy>(box, &QAbstractButton::toggled);
    clicks << std::make_shared<QSignalSpy>(box, &QAbstractButton::clicked);
  }
  // "Sun gear 1" moves the torque input to "2" itself.
  window_->Click("RadioGroup1Item0");
  QCOMPARE(selections(blocked), 1);
  QCOMPARE(torqueInput.size(), 0);
  QVERIFY(form.findChild<QRadioButton*>("RadioGroup2Item1")->isChecked());
  CheckTexts({"Label4=Version 1", "Edit10=1.333"});
  // "Differential" checks the box of the torque input member itself.
  window_->Click("RadioGroup1Item3");
  QCOMPARE(selections(blocked), 2);
  QVERIFY(form.findChild<QCheckBox*>("CheckBox2")->isChecked());
  for (const auto& spy : toggles) QCOMPARE(spy->size(), 0);
  CheckTexts({"Label4=Version 8"});
  // Unchecking the only input checks it again, silently.
  window_->Click("CheckBox2");
  QCOMPARE(clicks[1]->size(), 1);
  QCOMPARE(toggles[1]->size(), 1);
  QVERIFY(form.findChild<QCheckBox*>("CheckBox2")->isChecked());
  CheckTexts({"Label4=Version 8"});
}

void MainWindowVersionTest::keyboardSelectionsRunTheHandlers() {
  // Arrow keys move through a radio group (skipping a disabled item), Space ticks a box.
  QWidget* ring = window_->Control("RadioGroup1Item1");
  ring->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ring, Qt::Key_Down);
  CheckTexts({"Label4=Version 5", "Edit10=3.000", "Edit5=4333"});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  CheckTexts({"Label4=Version 3", "Edit10=4.000", "Edit6=3250"});
  QWidget* one = window_->Control("RadioGroup2Item0");
  one->setFocus(Qt::TabFocusReason);
  QTest::keyClick(one, Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("RadioGroup2Item2"));
  CheckTexts({"Label4=Version 4", "Edit10=0.250"});
  window_->Click("RadioGroup1Item3");
  QWidget* box = window_->Control("CheckBox2");
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key_Space);
  CheckTexts({"Label4=Version 14"});
}

void MainWindowVersionTest::checkBoxes_data() {
  QTest::addColumn<QStringList>("entries");  // "field=text", entered before the clicks
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<int>("version");
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QStringList>("disabled");
  QTest::addColumn<QStringList>("texts");
  const QStringList none;
  const auto row = [](const char* tag, QStringList entries, QStringList clicks, int version,
                      QStringList checked, QStringList disabled, QStringList texts) {
    QTest::newRow(tag) << entries << clicks << version << checked << disabled << texts;
  };
  row("1 then 2: version 11", none, {"CheckBox2"}, 11, {"CheckBox1", "CheckBox2"}, {"CheckBox3"},
      {"Edit1=20.00", "Edit2=20.00", "Edit3=40.00", "Edit4=3250", "Edit5=1083", "Edit6=1625",
       "Edit7=58.76", "Edit8=176.29", "Edit9=235.06"});
  row("2 then 1: version 10", none, {"CheckBox2", "CheckBox1", "CheckBox1"}, 10,
      {"CheckBox1", "CheckBox2"}, {"CheckBox3"}, none);
  row("1 then U: version 13", none, {"CheckBox3"}, 13, {"CheckBox1", "CheckBox3"}, {"CheckBox2"},
      none);
  row("U then 1: version 12", none, {"CheckBox3", "CheckBox1", "CheckBox1"}, 12,
      {"CheckBox1", "CheckBox3"}, {"CheckBox2"}, none);
  row("2 then U: version 15", none, {"CheckBox2", "CheckBox1", "CheckBox3"}, 15,
      {"CheckBox2", "CheckBox3"}, {"CheckBox1"}, none);
  row("U then 2: version 14", none, {"CheckBox3", "CheckBox1", "CheckBox2"}, 14,
      {"CheckBox2", "CheckBox3"}, {"CheckBox1"}, none);
  row("from a pair back to one: version 8", none, {"CheckBox2", "CheckBox1"}, 8, {"CheckBox2"},
      none, {"Edit1=10.00", "Edit2=20.00", "Edit3=10.00"});
  row("the only input stays checked: version 7", none, {"CheckBox1"}, 7, {"CheckBox1"}, none,
      {"Edit2=40.00", "Edit3=40.00", "Edit5=2167", "Edit6=1625"});
  row("an unequal split returns to halves", {"Edit2=30"}, {"CheckBox1"}, 7, {"CheckBox1"}, none,
      {"Edit2=40.00", "Edit3=40.00"});
  row("clicking the selected Differential again changes nothing", none,
      {"CheckBox2", "RadioGroup1Item3"}, 11, {"CheckBox1", "CheckBox2"}, {"CheckBox3"},
      {"Edit1=20.00", "Edit2=20.00", "Edit3=40.00", "Edit7=58.76", "Edit8=176.29"});
  row("re-entering keeps a disabled box disabled", none,
      {"RadioGroup1Item1", "RadioGroup2Item2", "RadioGroup1Item3", "CheckBox1", "RadioGroup1Item1",
       "RadioGroup1Item3"},
      9, {"CheckBox3"}, {"CheckBox2"}, none);
}

void MainWindowVersionTest::checkBoxes() {
  QFETCH(QStringList, entries);
  QFETCH(QStringList, clicks);
  QFETCH(int, version);
  QFETCH(QStringList, checked);
  QFETCH(QStringList, disabled);
  QFETCH(QStringList, texts);
  window_->Click("RadioGroup1Item3");
  for (const QString& entry : entries) {
    window_->TypeAndEnter(entry.section('=', 0, 0), entry.section('=', 1));
  }
  ClickAll(clicks);
  CheckTexts({QString("Label4=Version %1").arg(version)});
  CheckTexts(texts);
  const QString names[3] = {"CheckBox1", "CheckBox2", "CheckBox3"};
  for (int member = 0; member < 3; ++member) {
    auto* box = qobject_cast<QCheckBox*>(window_->Control(names[member]));
    const bool input = checked.contains(names[member]);
    QVERIFY2(box->isChecked() == input, qPrintable(names[member]));
    QVERIFY2(box->isEnabled() == !disabled.contains(names[member]), qPrintable(names[member]));
    // An arrow towards the fork marks an input: member 1 stands left of it, 2 and U right.
    const QString arrow = (member == 0) == input ? kRight : kLeft;
    for (const QString& label : ArrowLabels(member)) {
      QCOMPARE(window_->Text(label), arrow);
      QVERIFY(window_->Control(label)->isVisible());
    }
  }
}

void MainWindowVersionTest::differentialEntry_data() {
  QTest::addColumn<QStringList>("entries");  // "field=text", entered in this order
  QTest::addColumn<QString>("message");      // empty: accepted
  QTest::addColumn<QStringList>("texts");
  // Version 7: the torques stand 1 : 3 : 4 (teeth 30 : 90 : 120) and each speed is
  // 30000·P/(π·T). 100 kW at 13000 give T1 = 73.46; 50 kW at three and four times that turn at
  // 13000/6 and 13000/8.
  QTest::newRow("power of the input")
      << QStringList{"Edit1=100"} << QString()
      << QStringList{"Edit2=50.00", "Edit3=50.00", "Edit4=13000",  "Edit5=2167",
                     "Edit6=1625",  "Edit7=73.46", "Edit8=220.37", "Edit9=293.82"};
  // The limit |80 - 40| = 40 less 0.005, 39.995, lies below its decimal text as a double.
  QTest::newRow("power of an output above its limit")
      << QStringList{"Edit2=50"} << "Power P2 must be smaller one"
      << QStringList{"Edit2=39.99", "Edit3=40.00", "Edit8=176.29", "Edit9=235.06"};
  // PU = 50; the torques stay with the sun's 80 kW at 13000: N2 = 2166.67·30/40 = 1625,
  // NU = 1625·50/40 = 2031.25.
  QTest::newRow("power of an output below its limit")
      << QStringList{"Edit2=30"} << QString()
      << QStringList{"Edit3=50.00", "Edit5=1625", "Edit6=2031", "Edit8=176.29", "Edit9=235.06"};
  QTest::newRow("speed after an unequal split")
      << QStringList{"Edit2=30", "Edit4=13000"} << QString()
      << QStringList{"Edit5=1625", "Edit6=2031", "Edit8=176.29", "Edit9=235.06"};
  QTest::newRow("torque of an output above its limit")
      << QStringList{"Edit8=200"} << "Torque moment T2 must be smaller one"
      << QStringList{"Edit8=176.29", "Edit2=40.00", "Edit5=2167"};
  QTest::newRow("torque of the input")
      << QStringList{"Edit7=50"} << QString()
      << QStringList{"Edit1=80.00", "Edit4=15279",  "Edit5=2546",
                     "Edit6=1910",  "Edit8=150.00", "Edit9=200.00"};
  QTest::newRow("a speed has no limit")
      << QStringList{"Edit5=99999"} << QString() << QStringList{"Edit5=99999"};
}

void MainWindowVersionTest::differentialEntry() {
  QFETCH(QStringList, entries);
  QFETCH(QString, message);
  QFETCH(QStringList, texts);
  window_->Click("RadioGroup1Item3");
  QString field;
  for (const QString& entry : entries) {
    field = entry.section('=', 0, 0);
    window_->TypeAndEnter(field, entry.section('=', 1));
  }
  if (message.isEmpty()) {
    QVERIFY(watch_.Take().isEmpty());
  } else {
    ExpectOneBox("  Error !", message);
    QVERIFY(window_->Activate());
    QCOMPARE(QApplication::focusWidget(), window_->Field(field));
  }
  CheckTexts(texts);
}

void MainWindowVersionTest::correctedPowerConfirmedAsShown() {
  window_->Click("RadioGroup1Item3");
  // 80.019 kW split 40.0095 + 40.0095: the ring's limit 40.0095 is proposed 0.005 below it,
  // as "40.00", which passes when confirmed.
  window_->TypeAndEnter("Edit1", "80.019");
  window_->TypeAndEnter("Edit2", "50");
  ExpectOneBox("  Error !", "Power P2 must be smaller one");
  QVERIFY(window_->Activate());
  CheckTexts({"Edit2=40.00"});
  window_->PressEnter("Edit2");
  QVERIFY(watch_.Take().isEmpty());
  CheckTexts({"Edit2=40.00", "Edit3=40.02"});  // PU = 80.019 - 40
  QCOMPARE(window_->State().LastEntry, planetary::kP2);
}

void MainWindowVersionTest::speedFieldsTellTheSenseOfRotation_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("senses");  // of n1, n2, nU
  const QString reference = "The sun gear sets the sense of rotation the others are compared with";
  QTest::newRow("version 3") << QStringList{}
                             << QStringList{reference, "The ring gear is blocked",
                                            "The carrier turns with the sun gear"};
  QTest::newRow("version 5") << QStringList{"RadioGroup1Item2"}
                             << QStringList{reference, "The ring gear turns against the sun gear",
                                            "The carrier is blocked"};
  QTest::newRow("version 1") << QStringList{"RadioGroup1Item0"}
                             << QStringList{"The sun gear is blocked",
                                            "The ring gear turns with the carrier",
                                            "The carrier turns with the ring gear"};
  QTest::newRow("version 7") << QStringList{"RadioGroup1Item3"}
                             << QStringList{reference, "The ring gear turns against the sun gear",
                                            "The carrier turns with the sun gear"};
  QTest::newRow("version 13") << QStringList{"RadioGroup1Item3", "CheckBox3"}
                              << QStringList{reference, "The ring gear turns against the sun gear",
                                             "The carrier turns against the sun gear"};
}

void MainWindowVersionTest::speedFieldsTellTheSenseOfRotation() {
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, senses);
  ClickAll(clicks);
  const QString fields[3] = {"Edit4", "Edit5", "Edit6"};
  for (int i = 0; i < 3; ++i) {
    const QLineEdit* field = window_->Field(fields[i]);
    QCOMPARE(field->toolTip(), senses[i]);
    QCOMPARE(field->accessibleDescription(), senses[i]);
  }
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  MainWindowVersionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_version_test.moc"
