// The design window driven as a user drives it: its layout, the entries with their messages
// and focus, the default search, selections by double click and Enter with the sketch, a
// search held up, resumed, erased, closed and ended while it runs, and the hand-over of the
// selected ratio to the main window.

#include <unistd.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/gear/number_text.h"
#include "core/tooth_design/tooth_design.h"
#include "default_search_rows.h"
#include "design_window_fixture.h"
#include "ui/design_window/solution_list_model.h"

namespace {

constexpr const char* kError = "  Error !";
// The longest a search of these tests may take to end, however slow the build [ms].
constexpr int kSearchWaitMs = 120000;

// Ring, first satellite and its pin, sun of z1 = zS = 30, z2 = 90, K = 3, no profile shift:
// ring radius 136 about (152, 152), satellite radius 50 about (152, 59), pin radius 8 about it,
// sun radius 50 about the centre.
struct SketchPoint {
  const char* what;
  QPoint at;
  QColor colour;
};
const SketchPoint kSketch30[] = {
    {"ring below the centre", {152, 152 + 136}, QColor(0, 0, 255)},
    {"first satellite's top", {152, 59 - 50}, QColor(0, 0, 0)},
    {"first satellite's left", {152 - 50, 59}, QColor(0, 0, 0)},
    {"pin of the first satellite", {152, 59 - 8}, QColor(0, 128, 0)},
    {"sun below the centre", {152, 152 + 50}, QColor(255, 0, 0)},
};

// The colour within one pixel of `at` (the outline of a 2 px pen may sit on either side).
bool ColourNear(const QImage& image, QPoint at, QColor colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.valid(p) && image.pixelColor(p) == colour) return true;
    }
  }
  return false;
}

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
    }
  }
  return true;
}

}  // namespace

class DesignWindowTest : public DesignWindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { CloseWindows(); }

  void windowAndControls_data();
  void windowAndControls();
  void tabOrderAndNames();
  void entries_data();
  void entries();
  void enterKeepsFocusAndLeavingEntersAgain();
  void clickOnStartEntersTheTypedValueFirst();
  void minimumBeyondItsMaximumsLimitIsRefused();
  void defaultSearchListsFiveRows();
  void selection_data();
  void selection();
  void sketchFrameWidensAfterTheFirstDrawing();
  void doubleClickWithoutSelectionChangesNothing();
  void enterOnAButtonPressesIt();
  void regionalSeparator_data();
  void regionalSeparator();
  void headerClickDoesNotSort();
  void keysMoveThroughALongList();
  void holdUpResumeAndEraseDuringSearch();
  void progressShowsWhileTheSearchRunsAndWhereItWasHeld();
  void progressLeavesTheStatusReadable_data();
  void progressLeavesTheStatusReadable();
  void timeLeftText_data();
  void timeLeftText();
  void eraseWhileHeldUpEndsTheHold();
  void erasedListGivesItsMemoryBack();
  void selectionDuringSearchKeepsItsCourse();
  void closingDuringSearchStopsIt_data();
  void closingDuringSearchStopsIt();
  void endProgram_data();
  void endProgram();
  void endLeavesTheEventLoopOfTheProgram();
  void handlersRunOneAtATimeDuringASearch_data();
  void handlersRunOneAtATimeDuringASearch();
  void backHandsTheRatioToTheMainWindow();
  void showingAgain_data();
  void showingAgain();

 private:
  QLineEdit* Edit(int n) const { return Child<QLineEdit>(qPrintable(QString("Edit%1").arg(n))); }
  QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
  QString LabelText(const char* name) const { return Child<QLabel>(name)->text(); }
  QString Focused() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
  }
  // The workload of the search benchmark: hundreds of thousands of rows.
  void TypeLargeSearch();
  // The large search with a finer step: it runs for a good while on every core.
  void TypeHeavySearch(const char* step = "0.01");
  int ShownRows() const;
  QStringList RowTexts(int row) const;
  int RowOf(int z1, int zS, int z2) const;
  QImage Sketch() const { return Child<QWidget>("PaintBox1")->grab().toImage(); }
  // Runs `inside` from the event loop of the design window's modal showing, opened by the main
  // window's "Teeth number"; returns once that showing has ended.
  void OpenModally(const std::function<void()>& inside);

  int ends_ = 0;
};

void DesignWindowTest::init() {
  MakeUnderMainWindow([this] { ++ends_; });
  WatchBoxes();
  ends_ = 0;
}

void DesignWindowTest::TypeLargeSearch() {
  const std::pair<int, const char*> fields[] = {
      {1, "3"},     {2, "5"},     {3, "60"}, {4, "5"},     {5, "60"}, {6, "300"}, {7, "5"},
      {12, "0.05"}, {13, "-0.5"}, {14, "1"}, {15, "-0.5"}, {16, "1"}, {17, "-5"}, {18, "0"}};
  for (const auto& [field, text] : fields) Type(field, text);
}

void DesignWindowTest::TypeHeavySearch(const char* step) {
  TypeLargeSearch();
  Type(12, step);
}

int DesignWindowTest::ShownRows() const {
  QCoreApplication::processEvents();
  return List()->model()->rowCount();
}

QStringList DesignWindowTest::RowTexts(int row) const {
  QStringList texts;
  const QAbstractItemModel* model = List()->model();
  for (int column = 0; column < model->columnCount(); ++column) {
    texts << model->index(row, column).data().toString();
  }
  return texts;
}

int DesignWindowTest::RowOf(int z1, int zS, int z2) const {
  const QStringList teeth = {QString::number(z1), QString::number(zS), QString::number(z2)};
  for (int row = 0; row < ShownRows(); ++row) {
    if (RowTexts(row).mid(0, 3) == teeth) return row;
  }
  return -1;
}

void DesignWindowTest::OpenModally(const std::function<void()>& inside) {
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  bool ran = false;
  QTimer::singleShot(0, form_.get(), [&] {
    ran = true;
    form_->activateWindow();
    if (QTest::qWaitForWindowActive(form_.get())) inside();
    // Whatever `inside` did, the showing ends here at the latest.
    if (form_->isVisible()) form_->close();
  });
  QTest::mouseClick(main_->findChild<QPushButton*>("Button2"), Qt::LeftButton);
  QVERIFY(ran);
  QVERIFY(!form_->isVisible());
}

void DesignWindowTest::windowAndControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<QString>("text");
  auto row = [](const char* name, QRect place, int pixels, const QString& text) {
    QTest::newRow(name) << QString(name) << place << pixels << text;
  };
  const char* startTexts[18] = {" 3",    "27",    "30",      "27",     "30",     "120",
                                "0.0",   "1.000", "20.0000", "0.0000", "1.000",  "0.0",
                                "0.000", "0.000", "0.000",   "0.000",  "-5.000", "0.000"};
  const QPoint fieldPlaces[18] = {{103, 18},  {103, 57},  {103, 96}, {103, 136}, {103, 175},
                                  {103, 214}, {314, 17},  {314, 56}, {314, 96},  {314, 135},
                                  {314, 175}, {314, 214}, {504, 16}, {504, 55},  {504, 93},
                                  {504, 134}, {504, 174}, {504, 213}};
  for (int i = 0; i < 18; ++i) {
    const QByteArray name = QString("Edit%1").arg(i + 1).toLatin1();
    row(name.constData(), QRect(fieldPlaces[i], QSize(72, 28)), 16, startTexts[i]);
  }
  row("Button1", {397, 285, 87, 30}, 16, "Start");
  row("Button4", {493, 265, 87, 30}, 16, "Erase");
  row("Button5", {494, 309, 85, 30}, 16, "Hold up");
  row("Button2", {796, 429, 87, 32}, 16, "Back");
  row("Button3", {798, 494, 87, 32}, 16, "End");
  row("ListView1", {15, 396, 751, 167}, 16, QString());
  row("Panel1", {585, 14, 320, 320}, 11, QString());
  row("PaintBox1", {8, 8, 305, 305}, 11, QString());
  row("GroupBox1", {13, 256, 373, 96}, 15, "Selected solution");
  row("Label1", {10, 21, 85, 20}, 16, "Satellites  k");
  row("Label3", {66, 73, 22, 13}, 11, "1min");
  row("Label23", {267, 20, 10, 20}, 16, "\u0394");
  row("Label24", {282, 24, 20, 16}, 13, "[%]");
  row("Label16", {246, 100, 11, 20}, 16, "\u03b1");
  row("Label46", {247, 138, 10, 20}, 16, "\u03b2");
  row("Label26", {284, 100, 12, 16}, 13, "[\u00b0]");
  row("Label19", {196, 175, 92, 20}, 16, "Addendum h");
  row("Label50", {290, 171, 6, 20}, 16, "*");
  row("Label57", {288, 186, 13, 13}, 11, "aS");
  row("Label21", {196, 212, 98, 20}, 16, "Step for  x  , x");
  row("Label40", {406, 20, 57, 20}, 16, "AMC   x");
  row("Label28", {9, 22, 27, 20}, 16, "z  =");
  row("Label58", {287, 69, 8, 13}, 11, "w");
  row("Label56", {142, 370, 329, 20}, 16, "Results of solving, number of found solutions");
}

void DesignWindowTest::windowAndControls() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(int, pixels);
  QFETCH(QString, text);
  QVERIFY(ShowDesignWindow());
  QCOMPARE(form_->windowTitle(),
           QString("Teeth number and an Addendum Modification Coefficient (AMC) design"));
  QCOMPARE(form_->size(), QSize(909, 574));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QCOMPARE(form_->pos(), QPoint(76, 45));
  QCOMPARE(form_->font().pixelSize(), 11);

  const QWidget* control = Child<QWidget>(qPrintable(name));
  QCOMPARE(control->font().pixelSize(), pixels);
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    // Labels grow to the right with their text.
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), place.topLeft());
    QCOMPARE(label->height(), place.height());
    QVERIFY(label->width() >= place.width());
  } else {
    QCOMPARE(control->geometry(), place);
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) QCOMPARE(field->text(), text);
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
      QCOMPARE(button->text(), text);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
      QCOMPARE(group->title(), text);
      QVERIFY(group->font().bold());
    }
  }
}

void DesignWindowTest::tabOrderAndNames() {
  QStringList expected;
  for (int i = 1; i <= 18; ++i) expected << QString("Edit%1").arg(i);
  expected << "Button1"
           << "Button4"
           << "Button5"
           << "ListView1"
           << "Button2"
           << "Button3"
           << "Panel1"
           << "GroupBox1";
  QStringList order;
  QWidget* widget = Edit(1);
  do {
    if (expected.contains(widget->objectName()) && !order.contains(widget->objectName())) {
      order << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != Edit(1));
  QCOMPARE(order, expected);

  QStringList names;
  QList<QWidget*> named;
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) named << field;
  for (QPushButton* button : form_->findChildren<QPushButton*>()) named << button;
  named << List();
  for (QWidget* control : named) {
    QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    QVERIFY2(!names.contains(control->accessibleName()), qPrintable(control->accessibleName()));
    names << control->accessibleName();
  }
  QCOMPARE(Edit(1)->accessibleName(), QString("Number of satellites k"));
  QCOMPARE(Edit(2)->accessibleName(), QString("Least teeth of the sun gear z1min"));
  QCOMPARE(List()->accessibleName(), QString("Results"));
}

void DesignWindowTest::entries_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("byTab");
  QTest::addColumn<QString>("message");  // empty: accepted
  QTest::addColumn<QString>("focus");
  QTest::newRow("K of one by Enter")
      << 1 << "1" << false << "Number of satellites must be two at least."
      << "Edit1";
  QTest::newRow("K of four by Enter") << 1 << "4" << false << ""
                                      << "Edit1";
  QTest::newRow("K of four by Tab") << 1 << "4" << true << ""
                                    << "Edit2";
  QTest::newRow("decimal comma by Tab") << 8 << "1,5" << true << "Invalid format of the number."
                                        << "Edit8";
  QTest::newRow("tolerance above 20 by Enter")
      << 7 << "25" << false << "Tolerance of the transmission ratio is in the range from 0 to 20 %"
      << "Edit7";
  QTest::newRow("pressure angle of 45 by Tab")
      << 9 << "45" << true << "Normal rack flank angle must lay from 0 to 40\u00b0"
      << "Edit9";
  QTest::newRow("ring shift below -10 by Tab")
      << 17 << "-11" << true << "Minimal value of the ring gear AMC is -10"
      << "Edit17";
  QTest::newRow("last field by Tab goes on to Start") << 18 << "0.5" << true << ""
                                                      << "Button1";
}

void DesignWindowTest::entries() {
  QFETCH(int, field);
  QFETCH(QString, text);
  QFETCH(bool, byTab);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  QVERIFY(ShowDesignWindow());
  Type(field, text, byTab ? Qt::Key_Tab : Qt::Key_Return);
  const QList<BoxWatch::Box> boxes = watch_->Take();
  if (message.isEmpty()) {
    QVERIFY(boxes.isEmpty());
  } else {
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QString(kError));
    QCOMPARE(boxes.front().text, message);
  }
  QCOMPARE(Focused(), focus);
  QCOMPARE(Edit(field)->text(), text);
}

void DesignWindowTest::enterKeepsFocusAndLeavingEntersAgain() {
  QVERIFY(ShowDesignWindow());
  Type(1, "1");
  QCOMPARE(watch_->Take().size(), 1);
  QCOMPARE(Focused(), QString("Edit1"));
  QCOMPARE(form_->Design().Inputs.K, 3);  // the refused value changed nothing
  QCOMPARE(Edit(1)->text(), QString("1"));
  QTest::keyClick(Edit(1), Qt::Key_Tab);
  const QList<BoxWatch::Box> again = watch_->Take();
  QCOMPARE(again.size(), 1);
  QCOMPARE(again.front().text, QString("Number of satellites must be two at least."));
  QCOMPARE(Focused(), QString("Edit1"));
  // Enter in a button or the list is no entry.
  QTest::keyClick(Edit(1), Qt::Key_Backspace);
  QTest::keyClicks(Edit(1), "3");
  Button("Button4")->setFocus(Qt::TabFocusReason);
  QCOMPARE(watch_->Take().size(), 0);
  QCOMPARE(form_->Design().Inputs.K, 3);
}

// x1min of 10 would have Start write 10.0000 into x1max, whose limit is 3: refused, and Start
// searches the range as it was.
void DesignWindowTest::minimumBeyondItsMaximumsLimitIsRefused() {
  QVERIFY(ShowDesignWindow());
  Type(13, "10");
  const QList<BoxWatch::Box> boxes = watch_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().text,
           QString("Minimal value of the sun gear AMC must not exceed 3, the limit of the maximal "
                   "value"));
  QCOMPARE(Focused(), QString("Edit13"));
  Edit(13)->setText("0.000");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(Edit(14)->text(), QString("0.000"));
  QCOMPARE(ShownRows(), kDefaultSearchRows);
}

void DesignWindowTest::clickOnStartEntersTheTypedValueFirst() {
  QVERIFY(ShowDesignWindow());
  QLineEdit* z1Max = Edit(3);
  QTest::mouseClick(z1Max, Qt::LeftButton);
  z1Max->selectAll();
  QTest::keyClicks(z1Max, "27");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(form_->Design().Inputs.Z1Max, 27);
  QCOMPARE(ShownRows(), 4);
  for (int row = 0; row < 4; ++row) QCOMPARE(RowTexts(row).front(), QString("27"));
}

void DesignWindowTest::defaultSearchListsFiveRows() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(ShownRows(), kDefaultSearchRows);
  // The real columns with the regional separator, as the list shows them.
  const QChar separator = planetary::SolutionListModel::RegionalSeparator();
  for (int row = 0; row < kDefaultSearchRows; ++row) {
    QStringList expected;
    for (const char* text : kDefaultSearchTexts[row]) {
      expected << QString(text).replace('.', separator);
    }
    QCOMPARE(RowTexts(row), expected);
  }
  QCOMPARE(LabelText("Label39"), QString("5"));
  QVERIFY(Child<QLabel>("Label39")->font().bold());
  QCOMPARE(Child<QLabel>("Label39")->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
  QCOMPARE(Focused(), QString("ListView1"));
  QCOMPARE(Button("Button5")->text(), QString("Hold up"));
}

void DesignWindowTest::selection_data() {
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("double click") << false;
  QTest::newRow("Enter") << true;
}

void DesignWindowTest::selection() {
  QFETCH(bool, byEnter);
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  const int row = RowOf(30, 30, 90);
  QVERIFY(row >= 0);
  QVERIFY(!form_->Design().Selected());
  Select(row, byEnter);
  QCOMPARE(LabelText("Label28"), QString("z  = 30"));
  QCOMPARE(LabelText("Label30"), QString("z  = 30"));
  QCOMPARE(LabelText("Label32"), QString("z  = 90"));
  QCOMPARE(LabelText("Label34"), QString("x  = 0.000"));
  QCOMPARE(LabelText("Label36"), QString("x  = 0.000"));
  QCOMPARE(LabelText("Label38"), QString("x  = 0.000"));
  QCOMPARE(LabelText("Label49"), QString("u  = 4.000"));
  QCOMPARE(LabelText("Label59"), QString("a  = 30.000"));
  QVERIFY(form_->Design().Selected());
  QVERIFY(form_->Design().SketchReady());
  const QImage sketch = Sketch();
  for (const SketchPoint& point : kSketch30)
    QVERIFY2(ColourNear(sketch, point.at, point.colour), point.what);
  QCOMPARE(sketch.pixelColor(152, 152), QColor(Qt::white));  // inside the hub

  // Erase takes the selection back from the labels and whitens the sketch.
  QTest::mouseClick(Button("Button4"), Qt::LeftButton);
  QCOMPARE(ShownRows(), 0);
  QCOMPARE(LabelText("Label28"), QString("z  = "));
  QCOMPARE(LabelText("Label49"), QString("u  = "));
  QCOMPARE(LabelText("Label39"), QString());
  QVERIFY(AllWhite(Sketch()));
  QCOMPARE(state_->Ratio, state_->RatioEntered);
}

void DesignWindowTest::sketchFrameWidensAfterTheFirstDrawing() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  Select(RowOf(30, 30, 90), false);
  const QImage first = form_->SketchBitmap().copy();
  QCOMPARE(first.size(), QSize(305, 305));
  QCOMPARE(first.pixelColor(0, 150), QColor(Qt::black));
  QCOMPARE(first.pixelColor(1, 150), QColor(Qt::white));
  Child<QWidget>("PaintBox1")->repaint();
  (void)Sketch();
  const QImage later = form_->SketchBitmap();
  QCOMPARE(later.pixelColor(1, 150), QColor(Qt::black));
  QCOMPARE(later.pixelColor(303, 150), QColor(Qt::black));
  QCOMPARE(later.pixelColor(2, 150), QColor(Qt::white));
}

void DesignWindowTest::enterOnAButtonPressesIt() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(ShownRows(), 5);
  Button("Button4")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Button("Button4"), Qt::Key_Return);
  QCOMPARE(ShownRows(), 0);
  QVERIFY(state_->ListErased);
}

void DesignWindowTest::regionalSeparator_data() {
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("x2");
  QTest::addColumn<QString>("aw");
  // The second row of the default search, (27, 28, 81): x2 = -1.1268, aw = 27.5 mm.
  QTest::newRow("point") << QChar('.') << "-1.127"
                         << "27.5";
  QTest::newRow("comma") << QChar(',') << "-1,127"
                         << "27,5";
  QTest::newRow("Arabic separator") << QChar(0x066b) << "-1\u066b127"
                                    << "27\u066b5";
}

void DesignWindowTest::regionalSeparator() {
  QFETCH(QChar, separator);
  QFETCH(QString, x2);
  QFETCH(QString, aw);
  planetary::ToothDesign& design = form_->Design();
  design.Button1Click();
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  planetary::SolutionListModel model(design, separator);
  model.Publish();
  QCOMPARE(model.rowCount(), 5);
  QCOMPARE(model.index(1, 3).data().toString(), QString("0"));
  QCOMPARE(model.index(1, 5).data().toString(), x2);
  QCOMPARE(model.index(1, 7).data().toString(), QString("0"));
  QCOMPARE(model.index(1, 8).data().toString(), aw);
  QCOMPARE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable, Qt::NoItemFlags);
}

void DesignWindowTest::doubleClickWithoutSelectionChangesNothing() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(ShownRows(), 5);
  List()->clearSelection();
  const QPoint below(20, List()->viewport()->height() - 4);
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, below);
  QTest::keyClick(List(), Qt::Key_Return);
  QCOMPARE(LabelText("Label28"), QString("z  ="));
  QVERIFY(!form_->Design().Selected());
  QVERIFY(!form_->Design().SketchReady());
}

void DesignWindowTest::headerClickDoesNotSort() {
  QVERIFY(ShowDesignWindow());
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QList<QStringList> before;
  for (int row = 0; row < ShownRows(); ++row) before << RowTexts(row);
  QHeaderView* header = List()->horizontalHeader();
  for (int column : {1, 5}) {
    const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  QList<QStringList> after;
  for (int row = 0; row < ShownRows(); ++row) after << RowTexts(row);
  QCOMPARE(after, before);
  QCOMPARE(header->sectionSize(0), 80);
  QCOMPARE(header->sectionSize(8), 92);
  QCOMPARE(List()->model()->headerData(1, Qt::Horizontal).toString(), QString("     zs  "));
}

// The 809,999 rows of the large search: the keys move the current row, the view follows it,
// and the row under a point is the row drawn there.
void DesignWindowTest::keysMoveThroughALongList() {
  QVERIFY(ShowDesignWindow());
  TypeLargeSearch();
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  const int rows = ShownRows();
  QCOMPARE(rows, 809999);
  planetary::SolutionListView* list = List();
  QVERIFY(list->hasFocus());  // given by the end of the search
  // The end of the search brought the last row into view.
  const QRect last = list->visualRect(list->model()->index(rows - 1, 0));
  QVERIFY(list->viewport()->rect().contains(last));
  QTest::keyClick(list, Qt::Key_Home);
  QCOMPARE(list->currentIndex().row(), 0);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentIndex().row(), 2);
  const int page = list->viewport()->height() / list->RowHeight();
  QTest::keyClick(list, Qt::Key_PageDown);
  QCOMPARE(list->currentIndex().row(), 2 + page);
  QTest::keyClick(list, Qt::Key_End);
  QCOMPARE(list->currentIndex().row(), rows - 1);
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentIndex().row(), rows - 1);
  for (int row : {rows - 1, rows - page}) {
    const QModelIndex cell = list->model()->index(row, 4);
    list->scrollTo(cell);
    QCOMPARE(list->indexAt(list->visualRect(cell).center()), cell);
  }
  // A click selects the whole row under it, and the selection is what the design reads.
  const QModelIndex middle = list->model()->index(rows - page / 2, 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(middle).center());
  QCOMPARE(form_->SelectedRow(),
           std::optional<std::size_t>(static_cast<std::size_t>(middle.row())));
  QCOMPARE(list->selectionModel()->selectedIndexes().size(), planetary::kSolutionColumns);
}

void DesignWindowTest::holdUpResumeAndEraseDuringSearch() {
  QVERIFY(ShowDesignWindow());
  TypeHeavySearch();
  planetary::ToothDesign& design = form_->Design();
  struct {
    bool runningAtHold = false, runningAtErase = false;
    QString heldCaption, resumedCaption, statusAtHold;
    QColor statusInk;
    std::size_t atHold = 0, beforeResume = 0, atErase = 0;
    int shownWhileHeld = -1;
    bool sketchWhite = false;
  } seen;
  // Held once the first rows are listed, however fast the machine.
  QTimer hold;
  connect(&hold, &QTimer::timeout, form_.get(), [&] {
    if (design.SolutionRows() == 0) return;
    hold.stop();
    seen.runningAtHold = design.SearchUnderWay();
    seen.statusInk = Child<QLabel>("Label39")->palette().color(QPalette::ButtonText);
    seen.sketchWhite = AllWhite(Sketch());
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    seen.heldCaption = Button("Button5")->text();
    seen.atHold = design.SolutionRows();
    QTimer::singleShot(200, form_.get(), [&] {
      seen.beforeResume = design.SolutionRows();
      seen.shownWhileHeld = List()->model()->rowCount();
      seen.statusAtHold = LabelText("Label39");
      QTest::mouseClick(Button("Button5"), Qt::LeftButton);
      seen.resumedCaption = Button("Button5")->text();
      // Erased once the resumed search has listed more, however slow the build.
      auto* erase = new QTimer(form_.get());
      connect(erase, &QTimer::timeout, form_.get(), [&, erase] {
        if (design.SolutionRows() == seen.atHold) return;
        erase->deleteLater();
        erase->stop();
        seen.runningAtErase = design.SearchUnderWay();
        seen.atErase = design.SolutionRows();
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
      });
      erase->start(5);
    });
  });
  hold.start(1);
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));

  QVERIFY(seen.runningAtHold);
  QVERIFY(seen.sketchWhite);
  QCOMPARE(seen.statusInk, QColor(255, 0, 0));
  QCOMPARE(seen.heldCaption, QString("Resume"));
  QCOMPARE(seen.beforeResume, seen.atHold);  // no rows while held up
  QCOMPARE(seen.shownWhileHeld, static_cast<int>(seen.atHold));
  QCOMPARE(seen.statusAtHold, QString::number(seen.atHold));
  QCOMPARE(seen.resumedCaption, QString("Hold up"));
  QVERIFY(seen.runningAtErase);
  QVERIFY(seen.atErase > seen.atHold);  // resumed
  // Erased: the search listed nothing more and the list, its count and the sketch are empty.
  QVERIFY(!design.SearchUnderWay());
  QCOMPARE(design.SolutionRows(), std::size_t{0});
  QCOMPARE(ShownRows(), 0);
  QCOMPARE(LabelText("Label39"), QString());
  QVERIFY(state_->ListErased);
}

void DesignWindowTest::progressShowsWhileTheSearchRunsAndWhereItWasHeld() {
  QVERIFY(ShowDesignWindow());
  TypeHeavySearch();
  auto* bar = Child<QProgressBar>("ProgressBar1");
  QVERIFY(!bar->isVisible());
  struct {
    bool shown = false, shownHeld = false;
    int first = 0, value = -1, heldValue = -1, laterHeldValue = -2;
    QString left, status;
  } seen;
  // The bar fills as the search runs: once it shows some progress, it shows more later.
  QTimer poll;
  connect(&poll, &QTimer::timeout, form_.get(), [&] {
    if (seen.first <= 0) {
      seen.first = bar->value();
      return;
    }
    if (bar->value() <= seen.first) return;
    poll.stop();
    seen.shown = bar->isVisible() && Child<QLabel>("Label60")->isVisible();
    seen.value = bar->value();
    seen.left = LabelText("Label60");
    seen.status = LabelText("Label39");
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    seen.heldValue = bar->value();
    QTimer::singleShot(100, form_.get(), [&] {
      seen.shownHeld = bar->isVisible();
      seen.laterHeldValue = bar->value();
      QTest::mouseClick(Button("Button4"), Qt::LeftButton);
    });
  });
  poll.start(10);
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QVERIFY2(seen.first > 0 && seen.value > seen.first, "the bar grows while the search runs");
  QVERIFY(seen.value < bar->maximum());
  QVERIFY(seen.shown);
  QVERIFY2(seen.left.endsWith(" left"), qPrintable(seen.left));
  QVERIFY(seen.status == "Calculation is in progress" || seen.status.toInt() > 0);
  // Held up, the bar stays where the search stopped.
  QVERIFY(seen.shownHeld);
  QCOMPARE(seen.laterHeldValue, seen.heldValue);
  // Erased: gone.
  QVERIFY(!bar->isVisible());
  QVERIFY(!Child<QLabel>("Label60")->isVisible());
}

void DesignWindowTest::progressLeavesTheStatusReadable_data() {
  QTest::addColumn<QString>("status");
  QTest::addColumn<double>("secondsLeft");
  QTest::newRow("starting") << "Calculation is in progress" << 5000.0;
  QTest::newRow("counting") << "12345678" << 75.0;
}

// The status, in the bold of a running search, and the progress beside it: every text whole,
// none under another control, all within the window's layout.
void DesignWindowTest::progressLeavesTheStatusReadable() {
  QFETCH(QString, status);
  QFETCH(double, secondsLeft);
  QVERIFY(ShowDesignWindow());
  form_->SetStatusStyle(planetary::StatusStyle::Progress);
  form_->SetText(planetary::DesignControl::Label39, status.toStdString());
  form_->ShowProgress(1, 3, secondsLeft);
  auto* label = Child<QLabel>("Label39");
  auto* bar = Child<QProgressBar>("ProgressBar1");
  auto* left = Child<QLabel>("Label60");
  QCOMPARE(label->text(), status);
  QTRY_VERIFY(bar->isVisible() && left->isVisible());
  const auto textPlace = [](const QLabel* l) {
    return QRect(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
  };
  const QRect layout(QPoint(0, 0), label->parentWidget()->size());
  for (const QLabel* l : {label, left}) {
    QVERIFY2(l->geometry().contains(textPlace(l)), qPrintable(l->objectName() + " is cut"));
    QVERIFY2(layout.contains(l->geometry()), qPrintable(l->objectName() + " leaves the window"));
  }
  QVERIFY2(!textPlace(label).intersects(bar->geometry()), "the bar covers the status");
  QVERIFY(!label->geometry().intersects(left->geometry()));
  QVERIFY(!bar->geometry().intersects(left->geometry()));
  QVERIFY(layout.contains(bar->geometry()));
  form_->HideProgress();
}

void DesignWindowTest::timeLeftText_data() {
  QTest::addColumn<double>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("nothing") << 0.0 << "0.0 s left";
  QTest::newRow("tenths") << 0.34 << "0.3 s left";
  QTest::newRow("below ten") << 9.94 << "9.9 s left";
  QTest::newRow("ten") << 9.96 << "10 s left";
  QTest::newRow("whole seconds") << 89.4 << "89 s left";
  QTest::newRow("minutes") << 95.0 << "2 min left";
  QTest::newRow("last minutes") << 5369.0 << "89 min left";
  QTest::newRow("hours") << 5400.0 << "2 h left";
}

void DesignWindowTest::timeLeftText() {
  QFETCH(double, seconds);
  QFETCH(QString, text);
  QCOMPARE(planetary::TForm2::TimeLeftText(seconds), text);
}

void DesignWindowTest::eraseWhileHeldUpEndsTheHold() {
  QVERIFY(ShowDesignWindow());
  TypeHeavySearch();
  QString heldCaption;
  QTimer::singleShot(60, form_.get(), [&] {
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    heldCaption = Button("Button5")->text();
    QTimer::singleShot(30, form_.get(),
                       [&] { QTest::mouseClick(Button("Button4"), Qt::LeftButton); });
  });
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(heldCaption, QString("Resume"));
  QVERIFY(!form_->Design().SearchUnderWay());
  QCOMPARE(Button("Button5")->text(), QString("Hold up"));
  QVERIFY(form_->Design().Running);
  // A new search runs without a click on "Hold up" first.
  Type(6, "120");
  Type(7, "0");
  Type(12, "0");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QVERIFY(ShownRows() > 0);
}

// Resident size of the process [bytes].
long long ResidentBytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

void DesignWindowTest::erasedListGivesItsMemoryBack() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("AddressSanitizer keeps freed memory in its quarantine");
#elif defined(__SANITIZE_THREAD__)
  QSKIP("ThreadSanitizer's allocator keeps freed memory for itself");
#endif
  QVERIFY(ShowDesignWindow());
  // A first small search and its Erase: what the toolkit and the search threads set up once
  // (glyph caches, thread stacks) is in place before the measurement starts.
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QVERIFY(ShownRows() > 0);
  QTest::mouseClick(Button("Button4"), Qt::LeftButton);
  TypeHeavySearch();  // 20 million rows, far more than any allocator keeps at hand
  QCoreApplication::processEvents();
  const long long before = ResidentBytes();
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QCOMPARE(ShownRows(), static_cast<int>(form_->Design().SolutionRows()));
  const long long full = ResidentBytes();
  QTest::mouseClick(Button("Button4"), Qt::LeftButton);
  Type(6, "120");
  Type(7, "0");
  Type(12, "0");
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);  // a few rows without profile shift
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QVERIFY(ShownRows() > 0 && ShownRows() < 100);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  QVERIFY(!form_->isVisible());
  QCoreApplication::processEvents();
  const long long after = ResidentBytes();
  qInfo(
      "resident: %.1f MB before the search, %.1f MB with its rows, %.1f MB after Erase, "
      "a new Start and Back",
      before / 1048576.0, full / 1048576.0, after / 1048576.0);
  QVERIFY(full - before > 80 << 20);  // the rows took memory
  // Back within about a tenth of the start: the allocator may keep a few pages the toolkit's
  // own allocations pin between the rows' blocks, under a twentieth of what the rows took.
  QVERIFY2(after <= before + before / 10 + (full - before) / 20,
           qPrintable(QString::number(after - before)));
}

void DesignWindowTest::selectionDuringSearchKeepsItsCourse() {
  QVERIFY(ShowDesignWindow());
  TypeHeavySearch("0.02");
  planetary::ToothDesign& design = form_->Design();
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  std::vector<planetary::SolutionRecord> undisturbed;
  for (std::size_t row = 0; row < design.SolutionRows(); ++row) {
    undisturbed.push_back(design.Solution(row));
  }
  QVERIFY(undisturbed.size() > 1000);

  bool during = false;
  QString z1Label;
  bool drawn = false;
  // As soon as the search holds rows: a fast machine may end the search before the list's
  // first refresh, so Hold up and Resume show them at once, and the selection is made while
  // the workers run on.
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, form_.get(), [&] {
    if (design.SolutionRows() == 0) return;
    poll.stop();
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    QTest::mouseClick(Button("Button5"), Qt::LeftButton);
    during = design.SearchUnderWay() && ShownRows() > 0;
    Select(0, false);
    z1Label = LabelText("Label28");
    drawn = design.SketchReady() && !AllWhite(Sketch());
  });
  poll.start();
  QTest::mouseClick(Button("Button1"), Qt::LeftButton);
  QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  QVERIFY(during);
  QCOMPARE(z1Label, "z  = " + QString::number(undisturbed.front().Z1));
  QVERIFY(drawn);
  QCOMPARE(design.SolutionRows(), undisturbed.size());
  for (std::size_t row = 0; row < undisturbed.size(); ++row) {
    const planetary::SolutionRecord& a = design.Solution(row);
    const planetary::SolutionRecord& b = undisturbed[row];
    if (a.Z1 != b.Z1 || a.ZS != b.ZS || a.Z2 != b.Z2 || a.X1 != b.X1 || a.XS != b.XS ||
        a.X2 != b.X2 || a.Gap != b.Gap || a.Deviation != b.Deviation || a.Aw != b.Aw) {
      QFAIL(qPrintable(QString("row %1 differs").arg(row)));
    }
  }
  QCOMPARE(ShownRows(), static_cast<int>(undisturbed.size()));
  QCOMPARE(LabelText("Label39"), QString::number(undisturbed.size()));
}

void DesignWindowTest::closingDuringSearchStopsIt_data() {
  QTest::addColumn<bool>("byBack");
  QTest::addColumn<bool>("held");
  QTest::newRow("close box") << false << false;
  QTest::newRow("Back") << true << false;
  QTest::newRow("close box while held up") << false << true;
  QTest::newRow("Back while held up") << true << true;
}

void DesignWindowTest::closingDuringSearchStopsIt() {
  QFETCH(bool, byBack);
  QFETCH(bool, held);
  const double ratioBefore = state_->RatioEntered;
  std::size_t rowsAtClose = 0;
  bool searchingAtClose = false, shownAfterSearch = true, searchingAfterSearch = true;
  OpenModally([&] {
    TypeHeavySearch();
    auto close = [&] {
      searchingAtClose = form_->Design().SearchUnderWay();
      rowsAtClose = form_->Design().SolutionRows();
      if (byBack) {
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
      } else {
        form_->close();
      }
    };
    // Once the first rows are listed, however fast the build.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form_.get(), [&, close] {
      if (form_->Design().SolutionRows() == 0) return;
      poll.stop();
      if (!held) {
        close();
        return;
      }
      QTest::mouseClick(Button("Button5"), Qt::LeftButton);
      QTimer::singleShot(30, form_.get(), close);
    });
    poll.start(1);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QVERIFY(form_->WaitForSearch(kSearchWaitMs));
    // Once the search has stopped, the window is closed.
    shownAfterSearch = form_->isVisible();
    searchingAfterSearch = form_->Design().SearchUnderWay();
  });
  QVERIFY(searchingAtClose);
  QVERIFY(!shownAfterSearch);
  QVERIFY(!searchingAfterSearch);
  QVERIFY(rowsAtClose > 0);
  // Stopped at once: the rows found stay, and the count shows as at the end of a search.
  QCOMPARE(form_->Design().SolutionRows(), rowsAtClose);
  QCOMPARE(form_->ListModel().rowCount(), static_cast<int>(rowsAtClose));
  QCOMPARE(LabelText("Label39"), QString::number(rowsAtClose));
  QCOMPARE(Button("Button5")->text(), QString("Hold up"));
  QVERIFY(form_->Design().Running);
  // No row was selected: neither way hands a ratio over.
  QCOMPARE(state_->RatioEntered, ratioBefore);
  QCOMPARE(ends_, 0);
}

void DesignWindowTest::endProgram_data() {
  QTest::addColumn<bool>("duringSearch");
  QTest::newRow("idle") << false;
  QTest::newRow("during a search") << true;
}

void DesignWindowTest::endProgram() {
  QFETCH(bool, duringSearch);
  std::size_t rowsAtEnd = 0;
  int endsInside = -1;
  OpenModally([&] {
    if (!duringSearch) {
      QTest::mouseClick(Button("Button3"), Qt::LeftButton);
      return;
    }
    TypeHeavySearch();
    // Once the first rows are listed, however fast the build.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form_.get(), [&] {
      if (form_->Design().SolutionRows() == 0) return;
      poll.stop();
      rowsAtEnd = form_->Design().SolutionRows();
      QTest::mouseClick(Button("Button3"), Qt::LeftButton);
      endsInside = ends_;
    });
    poll.start(1);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  });
  QCOMPARE(ends_, 1);
  if (duringSearch) {
    QCOMPARE(endsInside, 1);  // at once, not after the search
    QVERIFY(rowsAtEnd > 0);
    QCOMPARE(form_->Design().SolutionRows(), rowsAtEnd);  // the search stopped there
    QVERIFY(!form_->Design().SearchUnderWay());
  }
}

void DesignWindowTest::endLeavesTheEventLoopOfTheProgram() {
  QProcess program;
  program.start(QStringLiteral(DESIGN_END_PROBE), {});
  QVERIFY(program.waitForFinished(120000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  const QString output = QString::fromLatin1(program.readAllStandardOutput());
  QVERIFY2(output.contains("ended with the search stopped"), qPrintable(output));
}

void DesignWindowTest::handlersRunOneAtATimeDuringASearch_data() {
  QTest::addColumn<QString>("press");
  QTest::addColumn<bool>("searchGoesOn");  // the press leaves a search under way
  QTest::newRow("Hold up") << "Button5" << true;
  QTest::newRow("Erase") << "Button4" << false;
  QTest::newRow("Start") << "Button1" << true;
  QTest::newRow("Back") << "Button2" << false;
  QTest::newRow("close box") << "close" << false;
  QTest::newRow("End") << "Button3" << false;
  // The message box's own event loop runs while the entry's handler waits for it.
  QTest::newRow("refused entry") << "Edit1" << true;
}

// Start, then one press while the search runs: every handler, and every step of the search,
// runs by itself, none inside another.
void DesignWindowTest::handlersRunOneAtATimeDuringASearch() {
  QFETCH(QString, press);
  QFETCH(bool, searchGoesOn);
  const planetary::HandlerGuard& handlers = form_->Handlers();
  bool searchingAtPress = false, busyAtPress = true, searchingAfter = !searchGoesOn;
  int nestedAfterPress = -1;
  long long stepsAtPress = 0, stepsLater = 0;
  OpenModally([&] {
    TypeHeavySearch();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, form_.get(), [&] {
      if (form_->Design().SolutionRows() == 0) return;
      poll.stop();
      searchingAtPress = form_->Design().SearchUnderWay();
      busyAtPress = handlers.Busy();
      stepsAtPress = form_->SearchSteps();
      if (press == "close") {
        form_->close();
      } else if (press.startsWith("Edit")) {
        Type(press.mid(4).toInt(), "1");
      } else {
        QTest::mouseClick(Button(qPrintable(press)), Qt::LeftButton);
      }
      nestedAfterPress = handlers.Nested();
      searchingAfter = form_->Design().SearchUnderWay();
      if (!searchingAfter) return;
      // The search goes on in its steps; Erase ends it.
      QTimer::singleShot(50, form_.get(), [&] {
        stepsLater = form_->SearchSteps();
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
      });
    });
    poll.start(1);
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QVERIFY(form_->WaitForSearch(kSearchWaitMs));
  });
  (void)watch_->Take();  // the refused entry's message
  QVERIFY(searchingAtPress);
  QVERIFY(!busyAtPress);
  QCOMPARE(nestedAfterPress, 0);
  QCOMPARE(searchingAfter, searchGoesOn);
  if (searchGoesOn && press != "Button5") QVERIFY(stepsLater > stepsAtPress);
  QVERIFY(!form_->Design().SearchUnderWay());
  QCOMPARE(handlers.Nested(), 0);
  QVERIFY(!handlers.Busy());
}

void DesignWindowTest::backHandsTheRatioToTheMainWindow() {
  auto* ratioField = main_->findChild<QLineEdit*>("Edit10");
  const QString ratioBefore = ratioField->text();
  const double carrierSpeedBefore = state_->NU;
  int z2 = 0;
  OpenModally([&] {
    // Sun gears of 20 teeth within 5 %: rings of 58, 61 and 64 teeth, ratios 3.9, 4.05, 4.2.
    Type(7, "5");
    Type(2, "20");
    Type(3, "20");
    Type(4, "19");
    Type(5, "22");
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QVERIFY(form_->WaitForSearch(kSearchWaitMs));
    for (int row = 0; row < ShownRows(); ++row) {
      if (RowTexts(row)[2] == "60") continue;
      z2 = RowTexts(row)[2].toInt();
      Select(row, false);
      break;
    }
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  });
  QVERIFY(z2 > 0);
  const double ratio = (20.0 + z2) / 20.0;
  QCOMPARE(state_->RatioEntered, ratio);
  QCOMPARE(state_->Z2, z2);
  QCOMPARE(ratioField->text().trimmed(), QString::fromStdString(planetary::FixedText(ratio, 0, 3)));
  QVERIFY(ratioField->text() != ratioBefore);
  QVERIFY(state_->NU != carrierSpeedBefore);
  QCOMPARE(state_->NU, state_->N1 / state_->Ratio);
}

void DesignWindowTest::showingAgain_data() {
  QTest::addColumn<bool>("ratioChanged");
  QTest::newRow("ratio unchanged") << false;
  QTest::newRow("ratio changed in the main window") << true;
}

void DesignWindowTest::showingAgain() {
  QFETCH(bool, ratioChanged);
  OpenModally([&] {
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QVERIFY(form_->WaitForSearch(kSearchWaitMs));
    if (const int row = RowOf(30, 30, 90); row >= 0) Select(row, true);
    form_->close();
  });
  QVERIFY(form_->Design().Selected());
  if (ratioChanged) {
    auto* ratio = main_->findChild<QLineEdit*>("Edit10");
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QTest::mouseClick(ratio, Qt::LeftButton);
    ratio->selectAll();
    QTest::keyClicks(ratio, "5");
    QTest::keyClick(ratio, Qt::Key_Return);
    QVERIFY(state_->RatioChanged);
  }
  int rows = -1;
  QString z1Label;
  bool sketchWhite = false;
  OpenModally([&] {
    rows = ShownRows();
    z1Label = LabelText("Label28");
    sketchWhite = AllWhite(Sketch());
  });
  QCOMPARE(rows, ratioChanged ? 0 : 5);
  QCOMPARE(z1Label, QString(ratioChanged ? "z  = " : "z  = 30"));
  QCOMPARE(sketchWhite, ratioChanged);
}

QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
