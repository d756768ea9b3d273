// Both windows on a screen too small for them: 1920 × 1080 pixels at 200 %, an available area
// of 960 × 540 in the windows' own pixels. The design window opens within that area, keeps its
// layout at its own size inside, and every control is reachable, by the keyboard and by
// scrolling; the main window, 507 pixels high, opens whole. Also the placement itself, for
// screens of several sizes and places, and the popup of a row's checks.

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/gear/gear_train.h"
#include "ui/common/window_fit.h"
#include "ui/data_sheet/data_sheet_window.h"
#include "ui/design_window/t_form2.h"
#include "ui/main_window/t_form1.h"

using planetary::WindowFit;

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void screenIsSmall();
  void windowsOpenWithinTheScreen();
  void dataSheetOpensWithinTheScreen();
  void layoutKeepsItsSizeInside();
  void keyboardReachesEveryControl();
  void scrollingReachesEveryControl();
  void viewFollowsTheProgramsFocus();
  void placement_data();
  void placement();
  void framedWindowsFitWithTheirFrame();
  void progressLeavesTheStatusReadable();
  void checksPopupStaysOnTheScreen();
  void popupPlace_data();
  void popupPlace();

 private:
  QWidget* Content() const { return design_->findChild<QWidget*>("Content"); }
  QScrollArea* Area() const { return design_->findChild<QScrollArea*>("ContentArea"); }
  // The control lies whole in the part of the content the window shows.
  bool InView(const QWidget* control) const;

  std::unique_ptr<planetary::GearTrain> state_;
  std::unique_ptr<planetary::TForm1> main_;
  std::unique_ptr<planetary::TForm2> design_;
};

void WindowFitTest::init() {
  state_ = std::make_unique<planetary::GearTrain>();
  main_ = std::make_unique<planetary::TForm1>(*state_, planetary::TForm1::OpenDesign());
  design_ = std::make_unique<planetary::TForm2>(*state_, main_.get(), [] {});
  main_->show();
  QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  design_->show();
  design_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(design_.get()));
}

void WindowFitTest::cleanup() {
  planetary::SetFrameSource(nullptr);
  design_.reset();
  main_.reset();
  state_.reset();
}

bool WindowFitTest::InView(const QWidget* control) const {
  if (!Content()->isAncestorOf(control)) return false;
  const QWidget* viewport = Area()->viewport();
  const QRect view(viewport->mapTo(design_.get(), QPoint(0, 0)), viewport->size());
  const QRect place(control->mapTo(design_.get(), QPoint(0, 0)), control->size());
  return view.contains(place) && design_->rect().contains(place);
}

void WindowFitTest::screenIsSmall() {
  QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 960, 540));
}

void WindowFitTest::windowsOpenWithinTheScreen() {
  const QRect area = design_->screen()->availableGeometry();
  QVERIFY2(area.contains(design_->frameGeometry()),
           qPrintable(QString("design window at %1,%2 %3x%4")
                          .arg(design_->frameGeometry().x())
                          .arg(design_->frameGeometry().y())
                          .arg(design_->frameGeometry().width())
                          .arg(design_->frameGeometry().height())));
  QVERIFY(design_->height() < 574);
  // Still as wide as its layout: only the height is short, and a scroll bar takes its place.
  QCOMPARE(design_->width(), 909 + design_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  QCOMPARE(design_->minimumSize(), design_->maximumSize());
  // The main window's 507 pixels and its frame fit: it opens whole, its controls on the screen.
  QVERIFY(area.contains(main_->frameGeometry()));
  for (const QWidget* control : main_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY2(area.contains(place), qPrintable(control->objectName() + " is off the screen"));
  }
}

void WindowFitTest::dataSheetOpensWithinTheScreen() {
  // 820 x 760 as it opens on a large screen: taller than this screen's 540.
  planetary::DataSheetWindow sheet(design_.get());
  sheet.show();
  QVERIFY(QTest::qWaitForWindowExposed(&sheet));
  const QRect area = sheet.screen()->availableGeometry();
  const QRect frame = sheet.frameGeometry();
  QVERIFY2(area.contains(frame), qPrintable(QString("data sheet at %1,%2 %3x%4")
                                                .arg(frame.x())
                                                .arg(frame.y())
                                                .arg(frame.width())
                                                .arg(frame.height())));
}

void WindowFitTest::layoutKeepsItsSizeInside() {
  QCOMPARE(Content()->size(), QSize(909, 574));
  const std::pair<const char*, QRect> places[] = {{"Edit1", {103, 18, 72, 28}},
                                                  {"Panel1", {585, 14, 320, 320}},
                                                  {"GroupBox1", {13, 256, 373, 96}},
                                                  {"ListView1", {15, 396, 751, 167}},
                                                  {"Button3", {798, 494, 87, 32}}};
  for (const auto& [name, place] : places) {
    const auto* control = Content()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control != nullptr, name);
    QCOMPARE(control->geometry(), place);
  }
  QCOMPARE(Content()->findChild<QWidget*>("Edit1")->font().pixelSize(), 16);
}

// Tab walks the whole focus chain; the view follows it to every control.
void WindowFitTest::keyboardReachesEveryControl() {
  auto* first = design_->findChild<QWidget*>("Edit1");
  // The design window has the focus itself, not only as the main window's child.
  design_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), design_.get());
  first->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), first);
  QStringList reached;
  QWidget* focus = first;
  do {
    QVERIFY2(InView(focus), qPrintable(focus->objectName() + " is out of view"));
    reached << focus->objectName();
    QTest::keyClick(focus, Qt::Key_Tab);
    focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
  } while (focus != first && reached.size() < 40);
  QVERIFY(reached.contains("ListView1"));
  QVERIFY(reached.contains("Button3"));
  QCOMPARE(reached.size(), 18 + 3 + 1 + 2);
}

// Every shown control, the sketch and the group included, can be scrolled into view whole.
void WindowFitTest::scrollingReachesEveryControl() {
  int controls = 0;
  for (QWidget* control : Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    Area()->ensureWidgetVisible(control, 0, 0);
    QVERIFY2(InView(control), qPrintable(control->objectName() + " cannot be scrolled into view"));
    ++controls;
  }
  QVERIFY(controls >= 28);
  QVERIFY(Area()->verticalScrollBar()->maximum() > 0);
}

// The calculations move the focus too (back to a refused field, to the list after a search):
// the view follows it there.
void WindowFitTest::viewFollowsTheProgramsFocus() {
  design_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), design_.get());
  QScrollBar* bar = Area()->verticalScrollBar();
  bar->setValue(0);
  design_->Focus(planetary::DesignControl::ListView1);
  QVERIFY(InView(design_->findChild<QWidget*>("ListView1")));
  QVERIFY(bar->value() > 0);
  bar->setValue(bar->maximum());
  auto* first = design_->findChild<QWidget*>("Edit1");
  QVERIFY(!InView(first));
  design_->Focus(planetary::DesignControl::Edit1);
  QVERIFY(InView(first));
}

void WindowFitTest::placement_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QPoint>("topLeft");
  const int bar = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // 909 × 574 fits 1920 × 1200 at its place 76, 45.
  QTest::newRow("fits") << QRect(0, 0, 1920, 1200) << QSize(8, 30) << QSize(909, 574)
                        << QPoint(76, 45);
  // A screen right of the first: the place 76, 45 lies left of it, the window at its edge.
  QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QSize(0, 0) << QSize(909, 574)
                                 << QPoint(1920, 45);
  // A panel of 40 pixels at the top: the window moves below it.
  QTest::newRow("panel above") << QRect(0, 40, 1920, 1040) << QSize(0, 0) << QSize(909, 574)
                               << QPoint(76, 45);
  // 960 × 540 with a frame of 2 × 2: 538 high, one scroll bar wider, 909 + bar + 2 wide with
  // its frame; as far left as 76 lets it stay within 960, at the top of the area.
  QTest::newRow("200 % of 1920 x 1080")
      << QRect(0, 0, 960, 540) << QSize(2, 2) << QSize(909 + bar, 538)
      << QPoint(std::min(76, 960 - (909 + bar + 2)), 0);
  // Too narrow and too low: the whole area, and at its top-left corner.
  QTest::newRow("both ways") << QRect(0, 0, 640, 480) << QSize(0, 0) << QSize(640, 480)
                             << QPoint(0, 0);
}

void WindowFitTest::placement() {
  QFETCH(QRect, available);
  QFETCH(QSize, frame);
  QFETCH(QSize, size);
  QFETCH(QPoint, topLeft);
  const WindowFit::Placement fitted = WindowFit::Fit({909, 574}, QPoint(76, 45), available, frame);
  QCOMPARE(fitted.size, size);
  QCOMPARE(fitted.topLeft, topLeft);
}

namespace {

// A window manager's frame: a title bar of 20 pixels and borders of 2, given to the top-level
// windows once `framed` is set, as a window manager frames a window after it is mapped.
bool framed = false;
constexpr QMargins kFrame(2, 20, 2, 2);
QMargins ModelledFrame(const QWidget* window) {
  return framed && window->isWindow() ? kFrame : QMargins();
}
QRect FrameOf(const QWidget* window) {
  return QRect(window->pos(), window->size().grownBy(kFrame));
}
QString Where(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

// Under a window manager's frame every window lies within the screen with its frame: the two
// windows framed after they are shown, the data sheet framed as it opens. The main window's
// client of 507 pixels and the frame's 22 fit the 540 of the screen.
void WindowFitTest::framedWindowsFitWithTheirFrame() {
  framed = false;
  planetary::SetFrameSource(&ModelledFrame);
  framed = true;
  for (QWidget* window :
       {static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(design_.get())}) {
    QMoveEvent framing(window->pos() + QPoint(kFrame.left(), kFrame.top()), window->pos());
    QApplication::sendEvent(window, &framing);
  }
  const QRect area = design_->screen()->availableGeometry();
  QVERIFY2(area.contains(FrameOf(design_.get())), qPrintable(Where(FrameOf(design_.get()))));
  QCOMPARE(design_->height(), area.height() - kFrame.top() - kFrame.bottom());
  QVERIFY2(area.contains(FrameOf(main_.get())), qPrintable(Where(FrameOf(main_.get()))));
  planetary::DataSheetWindow sheet(design_.get());
  sheet.show();
  QVERIFY(QTest::qWaitForWindowExposed(&sheet));
  QVERIFY2(area.contains(FrameOf(&sheet)), qPrintable(Where(FrameOf(&sheet))));
  // Still the design window's content, scrolling within the smaller window.
  QVERIFY(Area()->verticalScrollBar()->maximum() > 0);
}

// At 200 % too the bar and the time left stand right of the running search's status text.
void WindowFitTest::progressLeavesTheStatusReadable() {
  design_->SetStatusStyle(planetary::StatusStyle::Progress);
  design_->SetText(planetary::DesignControl::Label39, "Calculation is in progress");
  design_->ShowProgress(1, 3, 5000);
  const auto* status = design_->findChild<QLabel*>("Label39");
  const auto* bar = design_->findChild<QWidget*>("ProgressBar1");
  const auto* left = design_->findChild<QLabel*>("Label60");
  QTRY_VERIFY(bar->isVisible());
  const int textEnd = status->x() + status->fontMetrics().horizontalAdvance(status->text());
  QVERIFY2(textEnd < bar->x(),
           qPrintable(QString("text to %1, bar from %2").arg(textEnd).arg(bar->x())));
  QVERIFY(bar->geometry().right() < left->x());
  QVERIFY(left->geometry().right() < Content()->width());
  design_->HideProgress();
}

// The checks of the third row of the start's search, opened by Shift+F1 with the list scrolled
// into view at the window's foot: the popup lies within the screen, shows its lines whole
// (no scroll bar over a verdict) and keeps the current line in view as the arrows walk it.
void WindowFitTest::checksPopupStaysOnTheScreen() {
  QTest::mouseClick(design_->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  QVERIFY(design_->WaitForSearch(120000));
  auto* list = design_->findChild<QAbstractItemView*>("ListView1");
  QVERIFY(list->model()->rowCount() >= 3);
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(list->model()->index(2, 0));
  QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
  // The checks' own window.
  QWidget* popup = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ChecksPopup" && window->isVisible()) popup = window;
  }
  QVERIFY(popup != nullptr);
  auto* lines = popup->findChild<QListWidget*>("ChecksLines");
  QVERIFY(lines != nullptr);
  QTRY_VERIFY(lines->hasFocus());
  const QRect area = popup->screen()->availableGeometry();
  QVERIFY2(area.contains(popup->frameGeometry()), qPrintable(QString("popup at %1,%2 %3x%4")
                                                                 .arg(popup->frameGeometry().x())
                                                                 .arg(popup->frameGeometry().y())
                                                                 .arg(popup->width())
                                                                 .arg(popup->height())));
  QCOMPARE(lines->count(), 10);  // the nine checks and the inputs they were worked with
  QVERIFY2(lines->sizeHintForColumn(0) <= lines->viewport()->width(),
           "a line is wider than the list shows");
  for (int line = 0; line < lines->count(); ++line) {
    QCOMPARE(lines->currentRow(), line);
    const QRect shown = lines->visualItemRect(lines->currentItem());
    QVERIFY2(lines->viewport()->rect().contains(shown), qPrintable(QString::number(line)));
    QTest::keyClick(lines, Qt::Key_Down);
  }
  QTest::keyClick(lines, Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void WindowFitTest::popupPlace_data() {
  QTest::addColumn<QRect>("anchor");
  QTest::addColumn<QSize>("wanted");
  QTest::addColumn<QRect>("place");
  const QSize popup(400, 200);
  // Room below the row: right under it.
  QTest::newRow("below") << QRect(100, 100, 300, 20) << popup << QRect(100, 120, 400, 200);
  // The row near the foot of the area: above it.
  QTest::newRow("above") << QRect(100, 450, 300, 20) << popup << QRect(100, 250, 400, 200);
  // Near the right edge: moved left into the area.
  QTest::newRow("right edge") << QRect(800, 100, 100, 20) << popup << QRect(560, 120, 400, 200);
  // Room on neither side: on the side with more room, pushed up to the area's foot.
  QTest::newRow("neither side") << QRect(0, 300, 300, 20) << QSize(400, 400)
                                << QRect(0, 0, 400, 400);
  // Taller than the area: the whole height, from its top.
  QTest::newRow("taller") << QRect(0, 300, 300, 20) << QSize(400, 900) << QRect(0, 0, 400, 540);
  // A second screen below the first.
  QTest::newRow("second screen") << QRect(100, 1500, 300, 20) << popup
                                 << QRect(100, 1520, 400, 200);
}

void WindowFitTest::popupPlace() {
  QFETCH(QRect, anchor);
  QFETCH(QSize, wanted);
  QFETCH(QRect, place);
  const QRect available = anchor.top() >= 1080 ? QRect(0, 1080, 1920, 1080) : QRect(0, 0, 960, 540);
  QCOMPARE(planetary::PopupPlace(anchor, wanted, available), place);
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
