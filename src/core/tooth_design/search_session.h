#pragma once
// One search of the design window from its Start to its end: the workers of a ParallelSearch
// and the clock of its progress. The window's event loop drives it a step at a time; ending
// it joins the workers and frees the plan, the table and their buffers.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/search/row_sink.h"
#include "core/search/search_engine.h"
#include "core/search/search_setup.h"

namespace planetary {

class SearchSession {
 public:
  using Clock = std::chrono::steady_clock;
  // `now`: the clock of the progress (the steady clock, or a test's).
  SearchSession(const SearchSetup& setup, unsigned workers,
                std::function<Clock::time_point()> now = Clock::now);
  SearchSession(const SearchSession&) = delete;
  SearchSession& operator=(const SearchSession&) = delete;
  ~SearchSession();

  // The sessions alive in the program, and the most alive at once since ResetMostAlive: a
  // search started anew ends the old one before it builds its own plan, table and workers.
  static int Alive();
  static int MostAlive();
  static void ResetMostAlive();

  // One step: waits a few milliseconds at most for the workers' next rows, then hands what is
  // ready to `list` for a few milliseconds at most; returns how many rows it kept.
  std::size_t TakeRows(RowSink& list);

  // The workers sleep from Hold to Resume, and the clock leaves that time out.
  void Hold();
  void Resume();
  // The workers leave at their next coefficient row.
  void Stop() { search_.Stop(); }

  bool Finished() const { return search_.Finished(); }
  SearchOutcome Outcome() const { return search_.Outcome(); }
  std::uint64_t EvaluationsDone() const { return search_.EvaluationsDone(); }
  std::uint64_t EvaluationsTotal() const { return search_.EvaluationsTotal(); }
  // The most bytes the search itself holds at once: plan, table and the workers' buffers.
  std::size_t MostBytesHeld() const { return search_.MostBytesHeld(); }
  // The time the rest would take at the pace of the time run so far, holds left out [s].
  double SecondsLeft() const;

 private:
  ParallelSearch search_;
  std::function<Clock::time_point()> now_;
  Clock::duration busy_{};  // run time before the last hold
  Clock::time_point since_ = now_();
  bool running_ = true;
};

}  // namespace planetary
