// Polls for the application's active modal widget and closes it.

#include "modal_box_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

ModalBoxWatch::ModalBoxWatch() {
  // The timer also fires inside the nested loop of a modal box, which is where it is needed.
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &ModalBoxWatch::CloseActiveBox);
  timer_.start();
}

QList<ModalBoxWatch::Box> ModalBoxWatch::Take() {
  QList<Box> boxes;
  boxes.swap(boxes_);
  return boxes;
}

void ModalBoxWatch::CloseActiveBox() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return;
  Box box;
  box.title = modal->windowTitle();
  auto* message = qobject_cast<QMessageBox*>(modal);
  if (message != nullptr) {
    box.text = message->text();
    const QList<QAbstractButton*> buttons = message->buttons();
    box.buttons = static_cast<int>(buttons.size());
    box.okOnly = buttons.size() == 1 && message->standardButton(buttons.front()) == QMessageBox::Ok;
  }
  boxes_.append(box);
  if (box.okOnly) {
    message->buttons().front()->click();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
  if (reactivate_ != nullptr) {
    reactivate_->activateWindow();
    (void)QTest::qWaitForWindowActive(reactivate_);
  }
}
