// Throttled dispatch of window events from inside a running search.

#include "ui/design/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

namespace planetary {

EventPump::EventPump(std::function<void()> beforeDispatch)
    : beforeDispatch_(std::move(beforeDispatch)) {
  wake_.setSingleShot(true);
  wake_.setInterval(kHeldUpWakeMs);
}

void EventPump::Pause(bool heldUp) {
  if (heldUp) {
    calls_ = 0;
    Dispatch(true);
    return;
  }
  if (++calls_ < kCallsPerClockRead) return;
  calls_ = 0;
  if (Clock::now() < next_) return;
  Dispatch(false);
}

void EventPump::Dispatch(bool wait) {
  const Clock::time_point start = Clock::now();
  ++dispatches_;
  if (beforeDispatch_) beforeDispatch_();
  if (wait) {
    // The timer is an event too: the wait ends after kHeldUpWakeMs at the latest.
    wake_.start();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } else {
    QCoreApplication::processEvents();
  }
  const Clock::time_point end = Clock::now();
  // The time a held-up dispatch spent waiting is no cost of the dispatch.
  const auto cost = wait ? std::chrono::microseconds{0}
                         : std::chrono::duration_cast<std::chrono::microseconds>(end - start);
  next_ = end + std::clamp(cost * kCostFactor, kLeastInterval, kLongestInterval);
}

}  // namespace planetary
