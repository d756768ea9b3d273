// What the suites of the design window share.

#include "design_window_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

using planetary::GearTrain;
using planetary::TForm1;
using planetary::TForm2;

void DesignWindowFixture::OpenDesignWindow() {
  state_ = std::make_unique<GearTrain>();
  state_->StartMainWindow();
  form_ = std::make_unique<TForm2>(*state_);
  WatchBoxes();
  QVERIFY(ShowDesignWindow());
}

void DesignWindowFixture::MakeUnderMainWindow(std::function<void()> endProgram) {
  state_ = std::make_unique<GearTrain>();
  main_ = std::make_unique<TForm1>(*state_, [this] {
    form_->exec();
    return form_->Design().TakeHandOver();
  });
  form_ = std::make_unique<TForm2>(*state_, main_.get(), std::move(endProgram));
  QObject::connect(main_.get(), &TForm1::stateChanged, form_.get(), &TForm2::LoadChanged);
}

void DesignWindowFixture::WatchBoxes() {
  watch_ = std::make_unique<BoxWatch>();
  watch_->ReactivateAfterClosing(form_.get());
}

void DesignWindowFixture::CloseWindows() {
  const QList<BoxWatch::Box> boxes = watch_ != nullptr ? watch_->Take() : QList<BoxWatch::Box>();
  const QStringList stuck = watch_ != nullptr ? watch_->Stuck() : QStringList();
  // The windows go first, so that a failure below leaves none to the next test.
  watch_.reset();
  form_.reset();
  main_.reset();
  state_.reset();
  for (const BoxWatch::Box& box : boxes) qWarning("unexpected box: %s", qPrintable(box.text));
  QVERIFY(boxes.isEmpty());
  QVERIFY2(stuck.isEmpty(), qPrintable("left modal: " + stuck.join(", ")));
}

bool DesignWindowFixture::ShowDesignWindow() {
  form_->show();
  form_->activateWindow();
  return QTest::qWaitForWindowActive(form_.get());
}

planetary::SolutionListView* DesignWindowFixture::List() const {
  return Child<planetary::SolutionListView>("ListView1");
}

void DesignWindowFixture::Type(int field, const QString& text, Qt::Key key) {
  auto* edit = Child<QLineEdit>(qPrintable(QString("Edit%1").arg(field)));
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, key);
}

void DesignWindowFixture::Select(int row, bool byEnter) {
  planetary::SolutionListView* list = List();
  list->scrollTo(list->model()->index(row, 0));
  const QPoint cell = list->visualRect(list->model()->index(row, 1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
  if (byEnter) {
    QTest::keyClick(list, Qt::Key_Return);
  } else {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
  }
}

QWidget* DesignWindowFixture::ChecksWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "ChecksPopup" && window->isVisible()) return window;
  }
  return nullptr;
}

QStringList DesignWindowFixture::ChooseFromMenu(QWidget* widget, const QString& entry) {
  QStringList entries;
  // The menu runs its own event loop: it is read and answered from a timer inside that loop.
  QTimer::singleShot(0, this, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
      if (action->text() == entry) chosen = action;
    }
    if (chosen != nullptr && chosen->isEnabled()) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    } else {
      menu->close();
    }
  });
  const QPoint at(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  return entries;
}
