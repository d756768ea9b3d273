// The steps of a search session and the clock of its progress.

#include "core/tooth_design/search_session.h"

#include <atomic>
#include <utility>

#include "core/tooth_design/search_progress.h"

namespace planetary {

namespace {

// A step waits at most this long for the workers' next rows.
constexpr std::chrono::milliseconds kWaitForRows{4};
// Rows are taken in batches of about this many, for about this long in one step: the window
// keeps answering between steps, and the list keeps up with every worker.
constexpr std::size_t kRowsPerTake = std::size_t{1} << 16;
constexpr std::chrono::milliseconds kTakeTime{4};

std::atomic<int> alive{0};
std::atomic<int> mostAlive{0};

}  // namespace

SearchSession::SearchSession(const SearchSetup& setup, unsigned workers,
                             std::function<Clock::time_point()> now)
    : search_(setup, workers), now_(std::move(now)) {
  const int count = ++alive;
  int most = mostAlive.load();
  while (count > most && !mostAlive.compare_exchange_weak(most, count)) {
  }
}

SearchSession::~SearchSession() {
  --alive;
}

int SearchSession::Alive() {
  return alive.load();
}

int SearchSession::MostAlive() {
  return mostAlive.load();
}

void SearchSession::ResetMostAlive() {
  mostAlive = alive.load();
}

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
  if (running_) busy_ += now_() - since_;
  running_ = false;
}

void SearchSession::Resume() {
  search_.Resume();
  if (!running_) since_ = now_();
  running_ = true;
}

double SearchSession::SecondsLeft() const {
  Clock::duration busy = busy_;
  if (running_) busy += now_() - since_;
  return RemainingSeconds(std::chrono::duration<double>(busy).count(), EvaluationsDone(),
                          EvaluationsTotal());
}

}  // namespace planetary
