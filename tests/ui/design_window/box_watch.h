#pragma once
// The watchdog of the design window tests: closes every message box that appears and records
// what it said, so that a test compares the boxes with the ones it expects instead of hanging
// on one; a design window left modal for too long is closed and recorded as stuck.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class BoxWatch : public QObject {
 public:
  struct Box {
    QString title;
    QString text;
  };

  explicit BoxWatch(int stuckAfterMs = 60000);

  // The message boxes closed since the last call.
  QList<Box> Take();
  // Windows other than message boxes that were closed because they stayed modal too long.
  QStringList Stuck() const { return stuck_; }
  // After closing a box, activates this window again, as a window manager would.
  void ReactivateAfterClosing(QWidget* window) { reactivate_ = window; }

 private:
  void Poll();

  QTimer timer_;
  QList<Box> boxes_;
  QStringList stuck_;
  QPointer<QWidget> reactivate_;
  QPointer<QWidget> modal_;  // the modal window other than a box seen last
  QElapsedTimer modalFor_;
  int stuckAfterMs_;
};
