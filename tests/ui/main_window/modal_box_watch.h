#pragma once
// Closes every modal box that appears while a test runs and records what it showed, so that
// an unexpected box fails the test instead of hanging it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class ModalBoxWatch : public QObject {
 public:
  struct Box {
    QString title;
    QString text;
    int buttons = 0;      // number of buttons the box offered
    bool okOnly = false;  // its one button is OK
  };

  ModalBoxWatch();

  // The boxes closed since the last call.
  QList<Box> Take();
  // After closing a box, makes this window active again before the code that showed the box
  // goes on, as a desktop's window manager does; null: leaves activation alone.
  void ReactivateAfterClosing(QWidget* window) { reactivate_ = window; }

 private:
  void CloseActiveBox();

  QTimer timer_;
  QList<Box> boxes_;
  QPointer<QWidget> reactivate_;
};
