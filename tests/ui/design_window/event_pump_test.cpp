// The search's dispatch of window events: a running search dispatches what is pending and goes
// on at once; a held one sleeps until an event arrives, so that holding costs no CPU.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "ui/design_window/event_pump.h"

class EventPumpTest : public QObject {
  Q_OBJECT

 private slots:
  void runningDispatchesWhatIsPendingWithoutWaiting();
  void heldWaitsForTheNextEvent();
};

void EventPumpTest::runningDispatchesWhatIsPendingWithoutWaiting() {
  int before = 0;
  planetary::EventPump pump([&before] { ++before; });
  bool posted = false, later = false;
  QMetaObject::invokeMethod(
      this, [&posted] { posted = true; }, Qt::QueuedConnection);
  QTimer::singleShot(200, this, [&later] { later = true; });
  pump.Dispatch(false);
  QVERIFY(posted);
  QVERIFY(!later);       // it did not wait for the timer
  pump.Dispatch(false);  // nothing pending now: still no wait
  QVERIFY(!later);
  QCOMPARE(before, 2);
  QCOMPARE(pump.Dispatches(), 2);
  QTRY_VERIFY(later);
}

void EventPumpTest::heldWaitsForTheNextEvent() {
  planetary::EventPump pump;
  QCoreApplication::processEvents();  // nothing left pending
  bool fired = false;
  QTimer::singleShot(60, this, [&fired] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  pump.Dispatch(true);
  QVERIFY(fired);  // it slept until the timer's event and dispatched it
  QVERIFY(clock.elapsed() >= 50);
}

QTEST_MAIN(EventPumpTest)
#include "event_pump_test.moc"
