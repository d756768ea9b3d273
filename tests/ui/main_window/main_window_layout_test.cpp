// The main window as it starts: state, font, control layout, names, tab order.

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

class MainWindowLayoutTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindow(); }
  void cleanup() { StopWindow(); }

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
};

// ---- start state and layout ----

void MainWindowLayoutTest::startState() {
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

void MainWindowLayoutTest::windowAndDefaultFont() {
  planetary::TForm1& form = window_->Form();
  QCOMPARE(form.windowTitle(),
           QString("FREE Transformation and splitting of power and torque - simple planetary "
                   "gearbox (differential)"));
  QCOMPARE(form.size(), QSize(783, 507));
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QCOMPARE(form.font().pixelSize(), 16);
  QCOMPARE(form.palette().color(form.backgroundRole()), form.palette().color(QPalette::Button));
  QVERIFY(form.autoFillBackground());
  // Centred on the desktop with its frame.
  const QRect desktop = form.screen()->availableGeometry();
  const QSize outer = form.frameGeometry().size();
  QCOMPARE(form.pos(), QPoint(desktop.x() + (desktop.width() - outer.width()) / 2,
                              desktop.y() + (desktop.height() - outer.height()) / 2));
}

void MainWindowLayoutTest::controlLayout_data() {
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

void MainWindowLayoutTest::controlLayout() {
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

void MainWindowLayoutTest::everyControlOfTheOperationsIsNamed() {
  for (int i = 0; i <= static_cast<int>(planetary::MainControl::Button2); ++i) {
    const std::string_view name = planetary::ControlName(static_cast<planetary::MainControl>(i));
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QVERIFY2(window_->Control(objectName) != nullptr, qPrintable(objectName));
  }
}

void MainWindowLayoutTest::accessibleNames_data() {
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

void MainWindowLayoutTest::accessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, accessible);
  QCOMPARE(window_->Control(name)->accessibleName(), accessible);
}

void MainWindowLayoutTest::tabOrder() {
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

void MainWindowLayoutTest::tabWalk_data() {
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

void MainWindowLayoutTest::tabWalk() {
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

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  MainWindowLayoutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_layout_test.moc"
