// Dispatch of window events from inside a running search.

#include "ui/design_window/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace planetary {

EventPump::EventPump(std::function<void()> beforeDispatch)
    : beforeDispatch_(std::move(beforeDispatch)) {}

void EventPump::Dispatch(bool heldUp) {
  ++dispatches_;
  if (beforeDispatch_) beforeDispatch_();
  QCoreApplication::processEvents(heldUp ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

}  // namespace planetary
