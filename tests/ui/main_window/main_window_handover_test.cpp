// The repaint that adopts a chosen solution, "Teeth number", copying the values and "End".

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

namespace {

// The end of the program is tested in a child process: this runs there, pressing "End" with
// the gesture `how` ("click", "Return" or "Enter") from the program's event loop, which must
// end with code 0 right after it; code 3 when it is still running a second later.
int PressEndInChild(const QByteArray& how) {
  planetary::GearTrain state;
  planetary::TForm2* design = nullptr;
  planetary::TForm1 form(state, [&design] {
    design->exec();
    return design->Design().TakeHandOver();
  });
  planetary::TForm2 form2(state, &form);
  design = &form2;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  QWidget* end = form.findChild<QWidget*>("Button1");
  QTimer::singleShot(0, &form, [&] {
    if (how == "click") {
      QTest::mouseClick(end, Qt::LeftButton);
    } else {
      end->setFocus(Qt::TabFocusReason);
      QTest::keyClick(end, how == "Return" ? Qt::Key_Return : Qt::Key_Enter);
    }
    QTimer::singleShot(1000, &form, [] { QCoreApplication::exit(3); });
  });
  return QApplication::exec();
}

}  // namespace

class MainWindowHandoverTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartWindow(); }
  void cleanup() { StopWindow(); }

  void repaintAdoptsNothing();
  void teethNumberEntersTheRatioFirst();
  void teethNumberAfterARejectedRatioDoesNotOpen();
  void solutionChosenInTheDesignWindowIsAdoptedOnReturn();
  void adoptedSetGivesTheSatelliteSpeedOfItsTeeth();
  void copyValues_data();
  void copyValues();
  void contextMenuOffersCopyValues_data();
  void contextMenuOffersCopyValues();
  void shiftF10OpensAFieldsMenu();
  void endButtonEndsTheProgramAtOnce_data();
  void endButtonEndsTheProgramAtOnce();
};

// ---- repaint and buttons ----

void MainWindowHandoverTest::repaintAdoptsNothing() {
  // A ratio left in the state by anything but a hand-over is no chosen set's: repaints only
  // show the fields, and do not make the window repaint itself again and again.
  window_->State().Ratio = 5;
  window_->Form().repaint();
  CheckTexts({"Edit10=4.000", "Edit6=3250", "Edit9=235.06", "Edit7=58.76", "Edit4=13000"});
  QCOMPARE(window_->State().NU, 3250.0);
  QTest::qWait(100);
  const int paints = window_->Paints();
  QTest::qWait(400);
  QCOMPARE(window_->Paints(), paints);
}

void MainWindowHandoverTest::teethNumberEntersTheRatioFirst() {
  window_->Type("Edit10", "5");
  window_->Click("Button2");
  QCOMPARE(window_->designOpened, 1);
  QCOMPARE(window_->ratioAtOpen, 5.0);
  QVERIFY(window_->State().RatioChanged);
}

void MainWindowHandoverTest::teethNumberAfterARejectedRatioDoesNotOpen() {
  window_->Type("Edit10", "1");  // out of the range of version 3
  watch_.Take();
  window_->Click("Button2");
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, QString("Given transmission ratio is out of the range"));
  QCOMPARE(window_->designOpened, 0);
  QCOMPARE(window_->State().Ratio, 4.0);
}

void MainWindowHandoverTest::solutionChosenInTheDesignWindowIsAdoptedOnReturn() {
  // 30/30/120 in version 3: u = 150/30 = 5.
  window_->design = [](planetary::GearTrain&) {
    return std::optional<planetary::HandOver>({30, 30, 120, 5.0, true});
  };
  QSignalSpy changes(&window_->Form(), &planetary::TForm1::stateChanged);
  window_->Click("Button2");
  QCOMPARE(window_->designOpened, 1);
  // Adopted at once, without waiting for a repaint, and followers are told.
  CheckTexts({"Edit10=5.000", "Edit6=2600", "Edit9=293.82", "Edit8=235.06"});
  QCOMPARE(window_->State().RatioEntered, 5.0);
  QVERIFY(!changes.isEmpty());
  // The close box hands the ratio over without making it the next search's target.
  window_->design = [](planetary::GearTrain&) {
    return std::optional<planetary::HandOver>({30, 30, 90, 4.0, false});
  };
  window_->Click("Button2");
  CheckTexts({"Edit10=4.000", "Edit6=3250"});
  QCOMPARE(window_->State().RatioEntered, 5.0);
  // Nothing handed over: nothing changes.
  window_->design = {};
  window_->Click("Button2");
  CheckTexts({"Edit10=4.000", "Edit6=3250"});
}

void MainWindowHandoverTest::adoptedSetGivesTheSatelliteSpeedOfItsTeeth() {
  // A profile-shifted set of the default search: 27/28/81, u = 108/27 = 4, so the speeds stay
  // 13000 and 3250; relative to the carrier the satellites turn at 9750·27/28 = 9401.79.
  window_->design = [](planetary::GearTrain&) {
    return std::optional<planetary::HandOver>({27, 28, 81, 4.0, true});
  };
  window_->Click("Button2");
  QCOMPARE(window_->Text("Label49"), QString("n  = 9402"));
  CheckTexts({"Edit10=4.000", "Edit4=13000", "Edit6=3250", "Label53=z  =  28"});
}

// ---- copying ----

void MainWindowHandoverTest::copyValues_data() {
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
void MainWindowHandoverTest::copyValues() {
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

void MainWindowHandoverTest::contextMenuOffersCopyValues_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("picture") << "Image3";
  QTest::newRow("symbol label") << "Label1";
  QTest::newRow("radio item") << "RadioGroup1Item1";
  QTest::newRow("window") << "Form1";
  QTest::newRow("field") << "Edit4";
}

// A right click anywhere but in a field opens the window's menu; choosing its entry copies.
void MainWindowHandoverTest::contextMenuOffersCopyValues() {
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

// On a keyboard without a menu key, Shift+F10 opens a field's menu at its text cursor, and
// "Copy values" is one key away.
void MainWindowHandoverTest::shiftF10OpensAFieldsMenu() {
  QWidget* field = window_->Control("Edit4");
  field->setFocus(Qt::TabFocusReason);
  QApplication::clipboard()->clear();
  QString last;
  bool atTheField = false;
  // Owned here: a menu that never opens leaves no timer to the next test.
  QObject scope;
  QTimer::singleShot(0, &scope, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    atTheField = field->geometry().contains(field->parentWidget()->mapFromGlobal(menu->pos()));
    last = menu->actions().back()->text();
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
  QCOMPARE(last, QString("Copy values"));
  QVERIFY(atTheField);
  QVERIFY(QApplication::clipboard()->text().startsWith("Version 3: ring gear blocked"));
}

void MainWindowHandoverTest::endButtonEndsTheProgramAtOnce_data() {
  QTest::addColumn<QString>("how");
  for (const char* how : {"click", "Return", "Enter"}) QTest::newRow(how) << QString(how);
}

void MainWindowHandoverTest::endButtonEndsTheProgramAtOnce() {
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
  MainWindowHandoverTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_handover_test.moc"
