// The workers of the ranking and the owner's hand-overs to them.

#include "core/ranking/load_ranking.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "core/ranking/list_rater.h"

namespace planetary::ranking {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The workers rate in the background: a nice value above the window's thread and the search's
// keeps the window answering and the list filling while every CPU rates. On Linux the nice
// value of a thread id is that thread's own.
constexpr int kWorkerNice = 10;

void RateInTheBackground() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
}

}  // namespace

LoadRanking::LoadRanking(unsigned workers)
    : workerCount_(std::max(1u, workers)), limit_(workerCount_) {
  worstKept_.store(kInfinity);
}

LoadRanking::~LoadRanking() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
    current_.store(++generation_);
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void LoadRanking::StartWorkers() {
  // A thread that cannot be started leaves the ranking to those that could.
  try {
    while (threads_.size() < workerCount_) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
  }
}

void LoadRanking::Restart() {
  current_.store(++generation_);
  next_ = 0;
  state_.rated = state_.passing = state_.carrying = 0;
  best_ = BestSets(activeRule_ ? static_cast<std::size_t>(activeRule_->best) : 0);
  worstKept_.store(kInfinity);
}

void LoadRanking::WaitForReaders(std::unique_lock<std::mutex>& lock) {
  left_.wait(lock, [&] { return readers_ == 0; });
}

void LoadRanking::NewList(const SearchSetup& setup) {
  pending_.reset();
  std::unique_lock lock(mutex_);
  rows_.reset();
  state_.listed = 0;
  Restart();
  setup_ = std::make_shared<const SearchSetup>(setup);
  ringSections_ = std::make_shared<RingSections>(setup.AlphaN);
  WaitForReaders(lock);
  Publish();
}

void LoadRanking::Clear() {
  pending_.reset();
  std::unique_lock lock(mutex_);
  rows_.reset();
  state_.listed = 0;
  Restart();
  WaitForReaders(lock);
  Publish();
}

void LoadRanking::Listed(SolutionStore::Rows rows) {
  pending_ = std::move(rows);
  HandOver();
}

bool LoadRanking::HandOver() {
  if (!pending_) return true;
  // The owner never waits for a worker that holds the lock: a worker of low priority may not run
  // again for a while. The rows wait for the next call instead.
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  TakePending();
  Publish();
  // Only as many workers wake as may take a chunk: the others would wake for the lock alone.
  const unsigned idle = limit_ > readers_ ? limit_ - readers_ : 0;
  lock.unlock();
  for (unsigned i = 0; i < idle; ++i) work_.notify_one();
  return true;
}

void LoadRanking::TakePending() {
  if (!pending_) return;
  if (setup_) {
    state_.listed = pending_->Size();
    rows_ = std::make_shared<const SolutionStore::Rows>(std::move(*pending_));
  }
  pending_.reset();
}

void LoadRanking::Publish() {
  shown_ = state_;
  shown_.best = best_.Sets();
  shown_.working = readers_;
}

void LoadRanking::SetRule(std::optional<RankingRule> rule) {
  rule_ = std::move(rule);
  {
    const std::lock_guard lock(mutex_);
    activeRule_ = rule_ ? std::make_shared<const RankingRule>(*rule_) : nullptr;
    state_.ranking = rule_.has_value();
    TakePending();
    Restart();
    Publish();
  }
  if (rule_) StartWorkers();
  work_.notify_all();
}

void LoadRanking::LimitWorkers(unsigned most) {
  {
    const std::lock_guard lock(mutex_);
    limit_ = std::clamp(most, 1u, workerCount_);
    state_.mostWorking = readers_;
  }
  work_.notify_all();
}

unsigned LoadRanking::WorkerLimit() const {
  const std::lock_guard lock(mutex_);
  return limit_;
}

void LoadRanking::Hold(bool held) {
  {
    const std::lock_guard lock(mutex_);
    held_ = held;
    TakePending();
  }
  work_.notify_all();
}

RankingState LoadRanking::State() {
  HandOver();
  if (std::unique_lock lock(mutex_, std::try_to_lock); lock.owns_lock()) Publish();
  RankingState s = shown_;
  // Rows not handed over yet count as listed: the ranking is not complete without them.
  if (pending_) s.listed = pending_->Size();
  return s;
}

void LoadRanking::Work() {
  RateInTheBackground();
  std::unique_ptr<ListRater> rater;
  std::shared_ptr<const RankingRule> raterRule;
  std::shared_ptr<const SearchSetup> raterSetup;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] {
      return stop_ || (!held_ && readers_ < limit_ && activeRule_ && setup_ && rows_ &&
                       next_ < rows_->Size());
    });
    if (stop_) return;
    const std::uint64_t first = next_;
    const std::uint64_t end = std::min<std::uint64_t>(first + kChunkRows, rows_->Size());
    next_ = end;
    const std::uint64_t generation = generation_;
    const std::shared_ptr<const SolutionStore::Rows> rows = rows_;
    const std::shared_ptr<const RankingRule> rule = activeRule_;
    const std::shared_ptr<const SearchSetup> setup = setup_;
    const std::shared_ptr<RingSections> ring = ringSections_;
    state_.mostWorking = std::max(state_.mostWorking, ++readers_);
    lock.unlock();

    if (!rater || rule != raterRule || setup != raterSetup) {
      rater = std::make_unique<ListRater>(*setup, *rule, ring);
      raterRule = rule, raterSetup = setup;
    }
    BestSets best(static_cast<std::size_t>(rule->best));
    std::uint64_t passing = 0, carrying = 0;
    bool dropped = false;
    for (std::uint64_t i = first; i < end; ++i) {
      if (current_.load(std::memory_order_relaxed) != generation) {
        dropped = true;
        break;
      }
      if (!rows->Readable(i)) continue;
      const double worst = std::min(best.WorstKey(), worstKept_.load(std::memory_order_relaxed));
      const RowVerdict v = rater->Rate(i, (*rows)[i], worst);
      passing += v.passes;
      carrying += v.carries;
      if (v.ranked) best.Offer(*v.ranked);
    }

    lock.lock();
    if (--readers_ == 0) left_.notify_all();
    if (!dropped && generation == generation_) {
      state_.rated += end - first;
      state_.passing += passing;
      state_.carrying += carrying;
      best_.Merge(best);
      worstKept_.store(best_.WorstKey());
    }
  }
}

}  // namespace planetary::ranking
