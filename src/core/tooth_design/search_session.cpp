// The steps of a search session and the clock of its progress.

#include "core/tooth_design/search_session.h"

#include "core/tooth_design/search_progress.h"

namespace planetary {

namespace {

// A step waits at most this long for the workers' next rows.
constexpr std::chrono::milliseconds kWaitForRows{4};
// Rows are taken in batches of about this many, for about this long in one step: the window
// keeps answering between steps, and the list keeps up with every worker.
constexpr std::size_t kRowsPerTake = std::size_t{1} << 16;
constexpr std::chrono::milliseconds kTakeTime{4};

}  // namespace

std::size_t SearchSession::TakeRows(RowSink& list) {
  search_.WaitForProgress(kWaitForRows);
  std::size_t kept = 0;
  const Clock::time_point until = Clock::now() + kTakeTime;
  for (;;) {
    const std::size_t taken = search_.TakeReady(list, kRowsPerTake);
    kept += taken;
    if (taken == 0 || Clock::now() >= until) return kept;
  }
}

void SearchSession::Hold() {
  search_.Hold();
  if (running_) busy_ += Clock::now() - since_;
  running_ = false;
}

void SearchSession::Resume() {
  search_.Resume();
  if (!running_) since_ = Clock::now();
  running_ = true;
}

double SearchSession::SecondsLeft() const {
  Clock::duration busy = busy_;
  if (running_) busy += Clock::now() - since_;
  return RemainingSeconds(std::chrono::duration<double>(busy).count(), EvaluationsDone(),
                          EvaluationsTotal());
}

}  // namespace planetary
