#pragma once
// The pause point of a search that runs inside the design window: lets Qt dispatch the pending
// events often enough that the window answers within a frame, and seldom enough that the search
// keeps the speed of the bare geometry.

#include <QTimer>
#include <chrono>
#include <functional>

namespace planetary {

class EventPump {
 public:
  using Clock = std::chrono::steady_clock;

  // Pause points between two readings of the clock; one costs well under a microsecond.
  static constexpr int kCallsPerClockRead = 128;
  // Search time between the end of one dispatch and the next one, at least and at most; in
  // between, kCostFactor times the cost of the last dispatch, so that slow dispatches (a big
  // repaint) take no more than about a tenth of the search's time.
  static constexpr std::chrono::microseconds kLeastInterval{5000};
  static constexpr std::chrono::microseconds kLongestInterval{12000};
  static constexpr int kCostFactor = 9;
  // Longest wait of a held-up search for an event before it looks at its flags again.
  static constexpr int kHeldUpWakeMs = 20;

  // `beforeDispatch` runs before every dispatch (e.g. to show rows appended since the last).
  explicit EventPump(std::function<void()> beforeDispatch = {});

  // One pause point of the search. Running: dispatches once the interval has passed. Held up:
  // dispatches at every call and sleeps until an event arrives, so that the wait costs no CPU.
  void Pause(bool heldUp);

  long long Dispatches() const { return dispatches_; }

 private:
  void Dispatch(bool wait);

  std::function<void()> beforeDispatch_;
  QTimer wake_;
  Clock::time_point next_{};  // earliest dispatch of a running search
  int calls_ = 0;
  long long dispatches_ = 0;
};

}  // namespace planetary
