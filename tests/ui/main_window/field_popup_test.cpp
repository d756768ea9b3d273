// A popup menu over the main window takes the keyboard focus from a field for as long as it is
// open; the user has not left the field, so its entry must not run.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "main_window_driver.h"
#include "modal_box_watch.h"

class FieldPopupTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void popupIsNoExitFromTheField_data();
  void popupIsNoExitFromTheField();

 private:
  ModalBoxWatch watch_;
  std::unique_ptr<MainWindowDriver> window_;
};

void FieldPopupTest::init() {
  window_ = std::make_unique<MainWindowDriver>();
  watch_.ReactivateAfterClosing(&window_->Form());
  QVERIFY(window_->Start());
}

void FieldPopupTest::cleanup() {
  watch_.ReactivateAfterClosing(nullptr);
  window_.reset();
  QVERIFY(watch_.Take().isEmpty());
}

void FieldPopupTest::popupIsNoExitFromTheField_data() {
  QTest::addColumn<bool>("fieldsOwnMenu");
  QTest::newRow("the field's context menu") << true;
  QTest::newRow("a menu of the window") << false;
}

void FieldPopupTest::popupIsNoExitFromTheField() {
  QFETCH(bool, fieldsOwnMenu);
  // A text that the entry would refuse with a message box: any run of it shows.
  window_->Type("Edit1", "abc");
  QLineEdit* field = window_->Field("Edit1");
  QCOMPARE(QApplication::focusWidget(), field);
  const double t1 = window_->State().T1;

  // The menu may run its own event loop (exec) or return at once (popup): it is looked at and
  // closed from a timer either way.
  bool popupShown = false;
  bool closed = false;
  QTimer::singleShot(50, this, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    popupShown = popup != nullptr;
    if (popup != nullptr) popup->close();
    closed = true;
  });
  QMenu menu(&window_->Form());
  if (fieldsOwnMenu) {
    const QPoint at(4, field->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
  } else {
    menu.addAction("Item");
    menu.popup(window_->Form().mapToGlobal(QPoint(20, 20)));
  }
  QTRY_VERIFY(closed);
  QVERIFY2(watch_.Take().isEmpty(), "the popup's taking the focus ran the field's entry");
  QVERIFY(popupShown);
  QCOMPARE(field->text(), QString("abc"));
  QCOMPARE(window_->State().T1, t1);
  QTRY_COMPARE(QApplication::focusWidget(), field);

  // The text still counts as typed: leaving the field now runs its entry.
  QTest::mouseClick(window_->Field("Edit4"), Qt::LeftButton);
  const QList<ModalBoxWatch::Box> boxes = watch_.Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().text, QString("Invalid format of the number."));
  QVERIFY(window_->Activate());
}

QTEST_MAIN(FieldPopupTest)
#include "field_popup_test.moc"
