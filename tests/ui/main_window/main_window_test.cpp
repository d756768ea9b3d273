// The main window driven through its widgets: start state and layout, field entries and their
// messages, version switching, differential mode and its limits, repaints, buttons.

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
#include "modal_box_watch.h"
#include "ui/design/t_form2.h"

namespace {

const QString kRight = QString::fromUtf8("\u2192");
const QString kLeft = QString::fromUtf8("\u2190");

// The field texts right after start, once the window has painted.
const QStringList kStartTexts = {"Edit1=80.00",  "Edit2=0.00",       "Edit3=80.00",
                                 "Edit4=13000",  "Edit5=  0",        "Edit6=3250",
                                 "Edit7=58.76",  "Edit8=176.29",     "Edit9=235.06",
                                 "Edit10=4.000", "Label4=Version 3", "Label49=n  = 9750"};

const QStringList kMemberFields = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                   "Edit6", "Edit7", "Edit8", "Edit9"};

// The arrow labels of member 1, 2 and U (P, n and T rows).
const QStringList kArrows[3] = {{"Label8", "Label21", "Label35"},
                                {"Label6", "Label19", "Label33"},
                                {"Label7", "Label20", "Label34"}};

QStringList Arrows(const QString& one, const QString& two, const QString& carrier) {
  QStringList texts;
  const QString arrows[3] = {one, two, carrier};
  for (int member = 0; member < 3; ++member) {
    if (arrows[member].isEmpty()) continue;
    for (const QString& label : kArrows[member]) texts << label + "=" + arrows[member];
  }
  return texts;
}

QStringList ArrowLabels(int member) {
  return kArrows[member];
}

// The end of the program is tested in a child process: this runs there, pressing "End" with
// the gesture `how` ("click", "Return" or "Enter").
int PressEndInChild(const QByteArray& how) {
  planetary::GearTrain state;
  planetary::TForm2* design = nullptr;
  planetary::TForm1 form(state, [&design] { design->exec(); });
  planetary::TForm2 form2(state, &form);
  design = &form2;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  QWidget* end = form.findChild<QWidget*>("Button1");
  if (how == "click") {
    QTest::mouseClick(end, Qt::LeftButton);
  } else {
    end->setFocus(Qt::TabFocusReason);
    QTest::keyClick(end, how == "Return" ? Qt::Key_Return : Qt::Key_Enter);
  }
  return 3;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startState();
  void windowAndDefaultFont();
  void controlLayout_data();
  void controlLayout();
  void everyControlOfTheOperationsIsNamed();
  void accessibleNames_data();
  void accessibleNames();
  void tabOrder();
  void tabWalk_data();
  void tabWalk();

  void entryAtTheInput_data();
  void entryAtTheInput();
  void entryAtTheOutputRereadsItsText();
  void rejectedEntry_data();
  void rejectedEntry();
  void editionTextOnTrigger();
  void triggerTextIsEnteredWhenTheFieldIsLeft();
  void clickAfterARefusalDoesNothing_data();
  void clickAfterARefusalDoesNothing();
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

  void versionSwitch_data();
  void versionSwitch();
  void programMadeSelectionsRunNoHandler();
  void keyboardSelectionsRunTheHandlers();
  void checkBoxes_data();
  void checkBoxes();
  void differentialEntry_data();
  void differentialEntry();
  void correctedPowerConfirmedAsShown();

  void repaintAdoptsChosenSolution();
  void teethNumberEntersTheRatioFirstAndClearsTheChoice();
  void teethNumberAfterARejectedRatioDoesNotOpen();
  void solutionChosenInTheDesignWindowIsAdoptedOnReturn();
  void copyValues_data();
  void copyValues();
  void contextMenuOffersCopyValues_data();
  void contextMenuOffersCopyValues();
  void endButtonEndsTheProgramAtOnce_data();
  void endButtonEndsTheProgramAtOnce();

 private:
  void CheckTexts(const QStringList& expected);
  void CheckVisible(const QStringList& names, bool visible);
  void CheckEnabled(const QStringList& names, bool enabled);
  void CheckReadOnly(const QStringList& names, bool readOnly);
  void ClickAll(const QStringList& names);
  void ExpectOneBox(const QString& title, const QString& text);

  ModalBoxWatch watch_;
  std::unique_ptr<MainWindowDriver> window_;
};

void MainWindowTest::init() {
  window_ = std::make_unique<MainWindowDriver>();
  watch_.ReactivateAfterClosing(&window_->Form());
  QVERIFY(window_->Start());
}

void MainWindowTest::cleanup() {
  watch_.ReactivateAfterClosing(nullptr);
  window_.reset();
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  for (const ModalBoxWatch::Box& box : boxes) qWarning() << "unexpected box:" << box.text;
  QVERIFY2(boxes.isEmpty(), "a modal box appeared that the test did not expect");
}

void MainWindowTest::CheckTexts(const QStringList& expected) {
  for (const QString& entry : expected) {
    const qsizetype split = entry.indexOf('=');
    const QString name = entry.left(split);
    QCOMPARE(QString(name + ": " + window_->Text(name)),
             QString(name + ": " + entry.mid(split + 1)));
  }
}

void MainWindowTest::CheckVisible(const QStringList& names, bool visible) {
  for (const QString& name : names) {
    QWidget* control = window_->Control(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY2(control->isVisible() == visible, qPrintable(name));
  }
}

void MainWindowTest::CheckEnabled(const QStringList& names, bool enabled) {
  for (const QString& name : names) {
    QVERIFY2(window_->Control(name)->isEnabled() == enabled, qPrintable(name));
  }
}

void MainWindowTest::CheckReadOnly(const QStringList& names, bool readOnly) {
  for (const QString& name : names) {
    QVERIFY2(window_->Field(name)->isReadOnly() == readOnly, qPrintable(name));
  }
}

void MainWindowTest::ClickAll(const QStringList& names) {
  for (const QString& name : names) window_->Click(name);
}

void MainWindowTest::ExpectOneBox(const QString& title, const QString& text) {
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().title, title);
  QCOMPARE(boxes.front().text, text);
  QVERIFY(boxes.front().okOnly);
}

// ---- start state and layout ----

void MainWindowTest::startState() {
  CheckTexts(kStartTexts);
  CheckTexts({"Label45=1 U", "Label46=2", "Label48=> 2", "Label44=   Ratio  u",
              "Label47= Admissible range ", "Button2=Teeth number", "Button1=End"});
  CheckTexts(Arrows(kRight, "", kRight));
  CheckVisible({"Image3", "RadioGroup2", "Edit10", "Button2", "Button1", "Label44", "Label45",
                "Label46", "Label47", "Label48", "Label49", "Label50"},
               true);
  CheckVisible(ArrowLabels(0) + ArrowLabels(2), true);
  CheckVisible({"Image1", "Image2", "Image4", "Image5", "Image6", "Image7", "GroupBox1", "Label51",
                "Label52", "Label53", "Label54", "Label55", "Label56"},
               false);
  CheckVisible(ArrowLabels(1), false);
  CheckEnabled({"Edit2", "Edit5", "Edit8", "RadioGroup2Item1"}, false);
  CheckEnabled({"Edit1", "Edit3", "Edit4", "Edit6", "Edit7", "Edit9", "Edit10", "RadioGroup2Item0",
                "RadioGroup2Item2", "CheckBox1", "CheckBox2", "CheckBox3"},
               true);
  CheckReadOnly({"Edit3", "Edit6", "Edit9"}, true);
  CheckReadOnly({"Edit1", "Edit4", "Edit7", "Edit10"}, false);
  QVERIFY(window_->Form().findChild<QRadioButton*>("RadioGroup1Item1")->isChecked());
  QVERIFY(window_->Form().findChild<QRadioButton*>("RadioGroup2Item0")->isChecked());
  for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
    QVERIFY(!window_->Form().findChild<QCheckBox*>(box)->isChecked());
  }
}

void MainWindowTest::windowAndDefaultFont() {
  planetary::TForm1& form = window_->Form();
  QCOMPARE(form.windowTitle(),
           QString("FREE Transformation and splitting of power and torque - simple planetary "
                   "gearbox (differential)"));
  QCOMPARE(form.size(), QSize(783, 507));
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QCOMPARE(form.font().pixelSize(), 16);
  QCOMPARE(form.palette().color(form.backgroundRole()), form.palette().color(QPalette::Button));
  QVERIFY(form.autoFillBackground());
  // Centred on the desktop with its outer size.
  const QRect desktop = form.screen()->availableGeometry();
  QCOMPARE(form.pos(), QPoint(desktop.x() + (desktop.width() - 799) / 2,
                              desktop.y() + (desktop.height() - 546) / 2));
}

void MainWindowTest::controlLayout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<int>("pixels");  // 0: not checked
  QTest::addColumn<QColor>("ink");  // invalid: not checked
  QTest::addColumn<bool>("bold");
  const QColor none;
  const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), black(0, 0, 0);
  const struct {
    const char* name;
    QRect place;
    int pixels;
    QColor ink;
    bool bold;
  } rows[] = {
      {"Edit10", {457, 44, 72, 28}, 16, none, false},
      {"Edit1", {458, 141, 72, 28}, 16, none, false},
      {"Edit2", {700, 117, 72, 28}, 16, none, false},
      {"Edit3", {700, 167, 72, 28}, 16, none, false},
      {"Edit4", {458, 246, 72, 28}, 16, none, false},
      {"Edit5", {699, 222, 72, 28}, 16, none, false},
      {"Edit6", {700, 272, 72, 28}, 16, none, false},
      {"Edit7", {457, 348, 72, 28}, 16, none, false},
      {"Edit8", {699, 324, 72, 28}, 16, none, false},
      {"Edit9", {699, 375, 72, 28}, 16, none, false},
      {"Image1", {18, 26, 300, 300}, 0, none, false},
      {"Image7", {18, 26, 300, 300}, 0, none, false},
      {"RadioGroup1", {32, 338, 167, 143}, 16, none, false},
      {"RadioGroup2", {221, 370, 137, 109}, 16, none, false},
      {"GroupBox1", {221, 370, 137, 109}, 16, none, false},
      {"CheckBox1", {9, 25, 71, 19}, 16, none, false},
      {"CheckBox2", {9, 53, 71, 19}, 16, none, false},
      {"CheckBox3", {9, 80, 71, 19}, 16, none, false},
      {"Button2", {557, 459, 114, 32}, 16, none, false},
      {"Button1", {703, 459, 69, 32}, 16, none, false},
      {"Label44", {357, 45, 68, 20}, 16, none, false},
      {"Label45", {424, 61, 20, 16}, 13, none, false},
      {"Label46", {427, 35, 7, 16}, 13, none, false},
      {"Label47", {543, 46, 136, 20}, 16, none, false},
      {"Label48", {688, 46, 23, 20}, 16, none, false},
      {"Label51", {422, 56, 49, 20}, 16, none, false},
      {"Label52", {432, 68, 6, 13}, 11, none, false},
      {"Label12", {406, 145, 34, 20}, 16, black, false},
      {"Label8", {536, 142, 19, 23}, 19, none, false},
      {"Label1", {563, 140, 16, 29}, 23, red, false},
      {"Label9", {574, 159, 9, 20}, 16, red, false},
      {"Label15", {588, 139, 18, 37}, 32, none, false},
      {"Label14", {596, 139, 18, 37}, 32, none, false},
      {"Label17", {611, 128, 14, 32}, 29, none, true},
      {"Label16", {611, 151, 14, 32}, 29, none, true},
      {"Label2", {635, 119, 16, 29}, 23, blue, false},
      {"Label10", {647, 134, 9, 20}, 16, blue, false},
      {"Label6", {660, 120, 19, 23}, 19, none, false},
      {"Label3", {635, 167, 16, 29}, 23, green, false},
      {"Label11", {647, 182, 10, 16}, 13, green, false},
      {"Label7", {659, 166, 19, 23}, 19, none, false},
      {"Label39", {378, 248, 65, 20}, 16, black, false},
      {"Label30", {563, 244, 13, 29}, 23, red, false},
      {"Label36", {575, 262, 9, 20}, 16, red, false},
      {"Label27", {611, 256, 14, 32}, 29, none, true},
      {"Label37", {648, 238, 9, 20}, 16, blue, false},
      {"Label38", {648, 286, 10, 16}, 13, green, false},
      {"Label25", {405, 350, 36, 20}, 16, black, false},
      {"Label40", {596, 346, 18, 37}, 32, none, false},
      {"Label13", {635, 327, 16, 29}, 23, blue, false},
      {"Label18", {635, 375, 16, 29}, 23, green, false},
      {"Label24", {647, 390, 10, 16}, 13, green, false},
      {"Label34", {659, 373, 19, 23}, 19, none, false},
      {"Label4", {221, 345, 70, 20}, 16, none, false},
      {"Label49", {390, 431, 67, 20}, 16, none, false},
      {"Label50", {400, 443, 7, 13}, 11, none, false},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << QString(row.name) << row.place << row.pixels << row.ink << row.bold;
  }
}

void MainWindowTest::controlLayout() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(int, pixels);
  QFETCH(QColor, ink);
  QFETCH(bool, bold);
  QWidget* control = window_->Control(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->pos(), place.topLeft());
  QCOMPARE(control->height(), place.height());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // A label is at least as wide as its box and wide enough for its text.
    QVERIFY(control->width() >= place.width());
    if (name != "Label15" && name != "Label14" && name != "Label40" && name != "Label17" &&
        name != "Label16" && name != "Label27") {
      QVERIFY(control->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    } else {
      QCOMPARE(control->width(), place.width());
    }
  } else {
    QCOMPARE(control->width(), place.width());
  }
  if (pixels != 0) QCOMPARE(control->font().pixelSize(), pixels);
  if (ink.isValid()) {
    // Drawn in its colour, not just given it: some pixel of the rendered text is the ink or,
    // for small antialiased glyphs, close to it.
    const QImage image = control->grab().toImage();
    const auto close = [&ink](QColor c) {
      return std::abs(c.red() - ink.red()) <= 60 && std::abs(c.green() - ink.green()) <= 60 &&
             std::abs(c.blue() - ink.blue()) <= 60;
    };
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) {
      for (int x = 0; x < image.width() && !inked; ++x) inked = close(image.pixelColor(x, y));
    }
    QVERIFY2(inked, qPrintable(name));
  }
  QCOMPARE(control->font().bold(), bold);
}

void MainWindowTest::everyControlOfTheOperationsIsNamed() {
  for (int i = 0; i <= static_cast<int>(planetary::MainControl::Button2); ++i) {
    const std::string_view name = planetary::ControlName(static_cast<planetary::MainControl>(i));
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QVERIFY2(window_->Control(objectName) != nullptr, qPrintable(objectName));
  }
}

void MainWindowTest::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("accessible");
  const char* rows[][2] = {
      {"Edit1", "Power P1 of the sun gear [kW], input"},
      {"Edit2", "Power P2 of the ring gear [kW], blocked"},
      {"Edit3", "Power PU of the carrier [kW], output"},
      {"Edit4", "Rotation speed n1 of the sun gear [rev/min], input"},
      {"Edit6", "Rotation speed nU of the carrier [rev/min], output"},
      {"Edit7", "Torque T1 of the sun gear [Nm], input"},
      {"Edit9", "Torque TU of the carrier [Nm], output"},
      {"Edit10", "Ratio u from the sun gear to the carrier, ring gear blocked"},
      {"Image3", "Version 3: ring gear blocked, input at the sun gear, output at the carrier"},
      {"Label49", "Satellite speed nS relative to the carrier [rev/min] = 9750"},
      {"RadioGroup1Item0", "Blocked: Sun gear 1"},
      {"RadioGroup1Item3", "Blocked: Differential"},
      {"RadioGroup2Item0", "Torque input 1"},
      {"RadioGroup2Item2", "Torque input U"},
      {"CheckBox1", "Torque input 1"},
      {"CheckBox3", "Torque input U"},
      {"Button2", "Teeth number"},
      {"Button1", "End"},
  };
  for (const auto& row : rows) QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void MainWindowTest::accessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, accessible);
  QCOMPARE(window_->Control(name)->accessibleName(), accessible);
}

void MainWindowTest::tabOrder() {
  const QStringList order = {"RadioGroup1Item0",
                             "RadioGroup1Item1",
                             "RadioGroup1Item2",
                             "RadioGroup1Item3",
                             "RadioGroup2Item0",
                             "RadioGroup2Item1",
                             "RadioGroup2Item2",
                             "Edit10",
                             "Edit1",
                             "Edit2",
                             "Edit3",
                             "Edit4",
                             "Edit5",
                             "Edit6",
                             "Edit7",
                             "Edit8",
                             "Edit9",
                             "Button2",
                             "Button1",
                             "CheckBox1",
                             "CheckBox2",
                             "CheckBox3"};
  QWidget* first = window_->Control(order.front());
  QStringList chain;
  QWidget* w = first;
  do {
    if (order.contains(w->objectName())) chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != first);
  QCOMPARE(chain, order);
}

void MainWindowTest::tabWalk_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QStringList>("walk");
  // A radio group is entered at its selected item; disabled and hidden controls are skipped.
  QTest::newRow("version 3") << QStringList{}
                             << QStringList{"RadioGroup1Item1",
                                            "RadioGroup2Item0",
                                            "Edit10",
                                            "Edit1",
                                            "Edit3",
                                            "Edit4",
                                            "Edit6",
                                            "Edit7",
                                            "Edit9",
                                            "Button2",
                                            "Button1",
                                            "RadioGroup1Item1"};
  QTest::newRow("differential") << QStringList{"RadioGroup1Item3"}
                                << QStringList{"RadioGroup1Item3",
                                               "Edit1",
                                               "Edit2",
                                               "Edit3",
                                               "Edit4",
                                               "Edit5",
                                               "Edit6",
                                               "Edit7",
                                               "Edit8",
                                               "Edit9",
                                               "Button1",
                                               "CheckBox1",
                                               "CheckBox2",
                                               "CheckBox3",
                                               "RadioGroup1Item3"};
}

void MainWindowTest::tabWalk() {
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, walk);
  ClickAll(clicks);
  window_->Control(walk.front())->setFocus(Qt::TabFocusReason);
  QStringList walked = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < walk.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(walked, walk);
  QVERIFY(watch_.Take().isEmpty());
}

// ---- entries ----

void MainWindowTest::entryAtTheInput_data() {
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

void MainWindowTest::entryAtTheInput() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QStringList, expected);
  window_->TypeAndEnter(field, text);
  CheckTexts(expected);
  // Enter keeps the focus in the field.
  QCOMPARE(QApplication::focusWidget(), window_->Field(field));
}

void MainWindowTest::entryAtTheOutputRereadsItsText() {
  window_->TypeAndEnter("Edit10", "4.0001");
  CheckTexts({"Edit6=3250", "Edit9=235.07", "Edit8=176.30"});
  // The carrier's fields are read-only in version 3 but are still entered: the shown,
  // rounded speed replaces the exact one and the carrier's torque follows from it alone.
  QTest::mouseClick(window_->Field("Edit6"), Qt::LeftButton);
  window_->PressEnter("Edit6");
  CheckTexts({"Edit6=3250", "Edit9=235.06", "Edit8=176.29", "Edit4=13000", "Edit7=58.76",
              "Edit10=4.0001"});
  QCOMPARE(window_->State().LastEntry, 6);
  QCOMPARE(window_->State().NU, 3250.0);
}

void MainWindowTest::rejectedEntry_data() {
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

void MainWindowTest::rejectedEntry() {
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
  QCOMPARE(after.DesignInvalid, before.DesignInvalid);
}

void MainWindowTest::editionTextOnTrigger() {
  window_->TypeAndEnter("Edit10", "zqx");
  ExpectOneBox("  Info !", "    Free version - 2024");
  CheckTexts({"Edit10=4.000", "Label4=Version 3", "Edit6=3250"});
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit10"));
}

void MainWindowTest::clickAfterARefusalDoesNothing_data() {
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

void MainWindowTest::clickAfterARefusalDoesNothing() {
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

void MainWindowTest::triggerTextIsEnteredWhenTheFieldIsLeft() {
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

void MainWindowTest::leavingAFieldRunsItsEntry() {
  window_->Type("Edit1", "100");
  CheckTexts({"Edit7=58.76"});
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  CheckTexts({"Edit7=73.46", "Edit9=293.82", "Edit3=100.00"});
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit4"));
}

void MainWindowTest::tabRoundChangesNothing_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("version 3") << QStringList{};
  QTest::newRow("version 1") << QStringList{"RadioGroup1Item0"};
  QTest::newRow("differential") << QStringList{"RadioGroup1Item3"};
  QTest::newRow("differential, two inputs") << QStringList{"RadioGroup1Item3", "CheckBox3"};
}

void MainWindowTest::tabRoundChangesNothing() {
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

void MainWindowTest::messageFromAnExitDoesNotRepeatIt() {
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

void MainWindowTest::enterThenLeavingRunsTheEntryTwice() {
  window_->TypeAndEnter("Edit1", "abc");
  ExpectOneBox("  Error !", "Invalid format of the number.");
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  ExpectOneBox("  Error !", "Invalid format of the number.");
  QVERIFY(window_->Activate());
  QCOMPARE(QApplication::focusWidget(), window_->Field("Edit1"));
}

void MainWindowTest::switchingToAnotherWindowIsNoExit() {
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

void MainWindowTest::disabledFieldNeverRunsItsEntry() {
  QLineEdit* field = window_->Field("Edit2");
  field->setText("abc");
  QTest::mouseClick(field, Qt::LeftButton);
  QVERIFY(QApplication::focusWidget() != field);
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(watch_.Take().isEmpty());
  QCOMPARE(field->text(), QString("abc"));
}

void MainWindowTest::enterOnOtherControlsDoesNothing() {
  for (const char* name : {"RadioGroup1Item1", "RadioGroup2Item0"}) {
    QWidget* control = window_->Control(name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);
  }
  QCOMPARE(window_->designOpened, 0);
  CheckTexts(kStartTexts);
}

void MainWindowTest::enterOnAPushButtonPressesIt_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void MainWindowTest::enterOnAPushButtonPressesIt() {
  QFETCH(int, key);
  QWidget* teeth = window_->Control("Button2");
  teeth->setFocus(Qt::TabFocusReason);
  QTest::keyClick(teeth, static_cast<Qt::Key>(key));
  QCOMPARE(window_->designOpened, 1);
  QVERIFY(!window_->solutionChosenAtOpen);
  // The captions keep their texts: no mnemonic marks the key.
  QCOMPARE(window_->Text("Button2"), QString("Teeth number"));
  QCOMPARE(window_->Text("Button1"), QString("End"));
}

void MainWindowTest::typingSurvivesTheWindowsOwnRedraws() {
  window_->Type("Edit1", "123");
  const int paints = window_->Paints();
  // The cursor blinks meanwhile; that redraws the field but not the window beneath it.
  QTest::qWait(1300);
  QCOMPARE(window_->Text("Edit1"), QString("123"));
  QCOMPARE(window_->Paints(), paints);
}

void MainWindowTest::idleWindowDoesNotRepaint() {
  QTest::qWait(100);
  const int paints = window_->Paints();
  QTest::qWait(500);
  QCOMPARE(window_->Paints(), paints);
}

// ---- version switching ----

void MainWindowTest::versionSwitch_data() {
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
      << QStringList{"Label4=Version 7", "Edit1=80.00",      "Edit2=40.00",      "Edit3=40.00",
                     "Edit4=13000",      "Edit5=2167",       "Edit6=4875",       "Edit7=58.76",
                     "Edit8=176.29",     "Edit9=78.35",      "Label51=z  =  30", "Label53=z  =  30",
                     "Label55=z  =  90", "Label49=n  = 8125"} +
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

void MainWindowTest::versionSwitch() {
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

void MainWindowTest::programMadeSelectionsRunNoHandler() {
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

void MainWindowTest::keyboardSelectionsRunTheHandlers() {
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

void MainWindowTest::checkBoxes_data() {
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
      {"Edit1=20.00", "Edit2=20.00", "Edit3=40.00", "Edit4=13000", "Edit5=2167", "Edit6=4875",
       "Edit7=14.69", "Edit8=88.15", "Edit9=78.35"});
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
      {"Edit2=40.00", "Edit3=40.00", "Edit5=2167", "Edit6=4875"});
  row("an unequal split returns to halves", {"Edit2=30"}, {"CheckBox1"}, 7, {"CheckBox1"}, none,
      {"Edit2=40.00", "Edit3=40.00"});
  row("clicking the selected Differential again changes nothing", none,
      {"CheckBox2", "RadioGroup1Item3"}, 11, {"CheckBox1", "CheckBox2"}, {"CheckBox3"},
      {"Edit1=20.00", "Edit2=20.00", "Edit3=40.00", "Edit7=14.69", "Edit8=88.15"});
  row("re-entering keeps a disabled box disabled", none,
      {"RadioGroup1Item1", "RadioGroup2Item2", "RadioGroup1Item3", "CheckBox1", "RadioGroup1Item1",
       "RadioGroup1Item3"},
      9, {"CheckBox3"}, {"CheckBox2"}, none);
}

void MainWindowTest::checkBoxes() {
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
    for (const QString& label : kArrows[member]) {
      QCOMPARE(window_->Text(label), arrow);
      QVERIFY(window_->Control(label)->isVisible());
    }
  }
}

void MainWindowTest::differentialEntry_data() {
  QTest::addColumn<QStringList>("entries");  // "field=text", entered in this order
  QTest::addColumn<QString>("message");      // empty: accepted
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("power of the input")
      << QStringList{"Edit1=100"} << QString()
      << QStringList{"Edit2=50.00", "Edit3=50.00", "Edit4=13000",  "Edit5=2167",
                     "Edit6=4875",  "Edit7=73.46", "Edit8=220.37", "Edit9=97.94"};
  QTest::newRow("power of an output above its limit")
      << QStringList{"Edit2=50"} << "Power P2 must be smaller one"
      << QStringList{"Edit2=40.00", "Edit3=40.00", "Edit8=176.29", "Edit9=78.35"};
  QTest::newRow("power of an output below its limit")
      << QStringList{"Edit2=30"} << QString()
      << QStringList{"Edit3=50.00", "Edit5=2167", "Edit6=4875", "Edit8=132.22", "Edit9=97.94"};
  QTest::newRow("speed after an unequal split")
      << QStringList{"Edit2=30", "Edit4=13000"} << QString()
      << QStringList{"Edit5=1625", "Edit6=4469", "Edit8=176.29", "Edit9=106.85"};
  QTest::newRow("torque of an output above its limit")
      << QStringList{"Edit8=200"} << "Torque moment T2 must be smaller one"
      << QStringList{"Edit8=176.29", "Edit2=40.00", "Edit5=2167"};
  QTest::newRow("torque of the input") << QStringList{"Edit7=50"} << QString()
                                       << QStringList{"Edit1=80.00", "Edit4=15279",  "Edit5=2546",
                                                      "Edit6=5730",  "Edit8=150.00", "Edit9=66.67"};
  QTest::newRow("a speed has no limit")
      << QStringList{"Edit5=99999"} << QString() << QStringList{"Edit5=99999"};
}

void MainWindowTest::differentialEntry() {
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

void MainWindowTest::correctedPowerConfirmedAsShown() {
  window_->Click("RadioGroup1Item3");
  window_->TypeAndEnter("Edit2", "50");
  ExpectOneBox("  Error !", "Power P2 must be smaller one");
  QVERIFY(window_->Activate());
  // The corrected value equals the limit, and equal passes.
  window_->PressEnter("Edit2");
  QVERIFY(watch_.Take().isEmpty());
  CheckTexts({"Edit2=40.00", "Edit3=40.00", "Edit9=78.35"});
  QCOMPARE(window_->State().LastEntry, 2);
}

// ---- repaint and buttons ----

void MainWindowTest::repaintAdoptsChosenSolution() {
  // What the design window leaves when a solution is selected.
  window_->State().Ratio = 5;
  window_->State().SolutionChosen = true;
  window_->Form().repaint();
  CheckTexts(
      {"Edit10=5.000", "Edit6=2600", "Edit9=293.82", "Edit8=235.06", "Edit7=58.76", "Edit4=13000"});
  const planetary::GearTrain adopted = window_->State();
  window_->Form().repaint();
  QCOMPARE(window_->State().NU, adopted.NU);
  QCOMPARE(window_->State().TU, adopted.TU);
  CheckTexts({"Edit10=5.000", "Edit6=2600", "Edit9=293.82"});
  // Adopting on every repaint does not make the window repaint itself again and again.
  QTest::qWait(100);
  const int paints = window_->Paints();
  QTest::qWait(400);
  QCOMPARE(window_->Paints(), paints);
}

void MainWindowTest::teethNumberEntersTheRatioFirstAndClearsTheChoice() {
  window_->State().SolutionChosen = true;
  window_->Type("Edit10", "5");
  window_->Click("Button2");
  QCOMPARE(window_->designOpened, 1);
  QCOMPARE(window_->solutionChosenAtOpen, false);
  QCOMPARE(window_->ratioAtOpen, 5.0);
  QVERIFY(window_->State().DesignInvalid);
}

void MainWindowTest::teethNumberAfterARejectedRatioDoesNotOpen() {
  window_->Type("Edit10", "1");  // out of the range of version 3
  watch_.Take();
  window_->Click("Button2");
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, QString("Given transmission ratio is out of the range"));
  QCOMPARE(window_->designOpened, 0);
  QCOMPARE(window_->State().Ratio, 4.0);
}

void MainWindowTest::solutionChosenInTheDesignWindowIsAdoptedOnReturn() {
  window_->design = [](planetary::GearTrain& state) {
    state.Ratio = 5;
    state.RatioEntered = 5;
    state.SolutionChosen = true;
  };
  window_->Click("Button2");
  QCOMPARE(window_->designOpened, 1);
  // Closing the design window need not uncover the main window; it repaints all the same.
  QTRY_COMPARE(window_->Text("Edit10"), QString("5.000"));
  CheckTexts({"Edit6=2600", "Edit9=293.82", "Edit8=235.06"});
}

// ---- copying ----

void MainWindowTest::copyValues_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("arrangement");
  QTest::newRow("start") << QStringList()
                         << "Version 3: ring gear blocked, input at the sun gear, output at the "
                            "carrier";
  QTest::newRow("sun gear blocked, input 2")
      << QStringList{"RadioGroup1Item0", "RadioGroup2Item1"}
      << "Version 1: sun gear blocked, input at the ring gear, output at the carrier";
  QTest::newRow("differential")
      << QStringList{"RadioGroup1Item3"}
      << "Version 7: differential, input at the sun gear, output at the ring gear and the "
         "carrier";
}

// The clipboard holds the arrangement, then the ratio and the nine fields as they show them.
void MainWindowTest::copyValues() {
  QFETCH(QStringList, clicks);
  QFETCH(QString, arrangement);
  ClickAll(clicks);
  QApplication::clipboard()->clear();
  const QList<QAction*> actions = window_->Form().actions();
  QCOMPARE(actions.size(), 1);
  QCOMPARE(actions.front()->text(), QString("Copy values"));
  actions.front()->trigger();
  QStringList expected = {arrangement, "u = " + window_->Text("Edit10").trimmed()};
  const char* names[9] = {"P1", "P2", "PU", "n1", "n2", "nU", "T1", "T2", "TU"};
  const char* units[3] = {" kW", " rev/min", " Nm"};
  for (int i = 0; i < 9; ++i) {
    expected << names[i] + QString(" = ") + window_->Text(QString("Edit%1").arg(i + 1)).trimmed() +
                    units[i / 3];
  }
  QCOMPARE(QApplication::clipboard()->text(), expected.join('\n') + '\n');
}

void MainWindowTest::contextMenuOffersCopyValues_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("picture") << "Image3";
  QTest::newRow("symbol label") << "Label1";
  QTest::newRow("radio item") << "RadioGroup1Item1";
  QTest::newRow("window") << "Form1";
  QTest::newRow("field") << "Edit4";
}

// A right click anywhere but in a field opens the window's menu; choosing its entry copies.
void MainWindowTest::contextMenuOffersCopyValues() {
  QFETCH(QString, target);
  QWidget* widget = target == "Form1" ? &window_->Form() : window_->Control(target);
  QApplication::clipboard()->clear();
  QStringList entries;
  QTimer::singleShot(0, this, [&] {
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == "Copy values") copy = action;
      if (!action->isSeparator()) entries << action->text();
    }
    QVERIFY(copy != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
  });
  const QPoint at(2, 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  // A field's menu has the field's own entries first.
  QCOMPARE(entries.back(), QString("Copy values"));
  QCOMPARE(entries.size() == 1, target != "Edit4");
  QVERIFY(QApplication::clipboard()->text().startsWith("Version 3: ring gear blocked"));
  QVERIFY(QApplication::clipboard()->text().contains("\nP1 = 80.00 kW\n"));
}

void MainWindowTest::endButtonEndsTheProgramAtOnce_data() {
  QTest::addColumn<QString>("how");
  for (const char* how : {"click", "Return", "Enter"}) QTest::newRow(how) << QString(how);
}

void MainWindowTest::endButtonEndsTheProgramAtOnce() {
  QFETCH(QString, how);
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {"--press-end", how});
  QVERIFY(child.waitForFinished(20000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--press-end") return PressEndInChild(argv[2]);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
