// Polls the application's active modal widget from a timer, which also fires inside the nested
// event loops of modal boxes and of a running search.

#include "box_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

BoxWatch::BoxWatch(int stuckAfterMs) : stuckAfterMs_(stuckAfterMs) {
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &BoxWatch::Poll);
  timer_.start();
}

QList<BoxWatch::Box> BoxWatch::Take() {
  QList<Box> boxes;
  boxes.swap(boxes_);
  return boxes;
}

void BoxWatch::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) {
    modal_ = nullptr;
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    boxes_.append({box->windowTitle(), box->text()});
    box->done(QMessageBox::Ok);
    if (reactivate_ != nullptr) {
      reactivate_->activateWindow();
      (void)QTest::qWaitForWindowActive(reactivate_);
    }
    return;
  }
  if (modal != modal_) {
    modal_ = modal;
    modalFor_.start();
    return;
  }
  if (modalFor_.elapsed() < stuckAfterMs_) return;
  stuck_.append(modal->objectName());
  modal_ = nullptr;
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->done(QDialog::Rejected);
  } else {
    modal->close();
  }
}
