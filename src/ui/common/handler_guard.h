#pragma once
// Keeps count of a window's handlers as they run. A handler that starts while another is still
// running (from the event loop of a modal box that the other shows, say) counts as nested; the
// window runs none of its own handlers that way, and its tests read the count.

namespace planetary {

class HandlerGuard {
 public:
  // Marks the time of one handler, from construction to destruction.
  class Scope {
   public:
    explicit Scope(HandlerGuard& guard) : guard_(guard) {
      if (guard_.running_ > 0) ++guard_.nested_;
      ++guard_.running_;
    }
    ~Scope() { --guard_.running_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    HandlerGuard& guard_;
  };

  // A handler is running now.
  bool Busy() const { return running_ > 0; }
  // Handlers that started while another one was running, since the window was created.
  int Nested() const { return nested_; }

 private:
  int running_ = 0;
  int nested_ = 0;
};

}  // namespace planetary
