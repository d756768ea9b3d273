#pragma once
// The dispatch of window events from inside a running search. The search itself paces its
// dispatch points (every few milliseconds, between takes of the workers' rows), so a running
// search dispatches at every call; a held-up one sleeps until an event arrives.

#include <functional>

namespace planetary {

class EventPump {
 public:
  // `beforeDispatch` runs before every dispatch (e.g. to show rows appended since the last).
  explicit EventPump(std::function<void()> beforeDispatch = {});

  // Running: dispatches the pending events. Held up: waits for an event and dispatches it, so
  // that the wait costs no CPU.
  void Dispatch(bool heldUp);

  long long Dispatches() const { return dispatches_; }

 private:
  std::function<void()> beforeDispatch_;
  long long dispatches_ = 0;
};

}  // namespace planetary
