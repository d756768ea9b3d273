// Workers, their pause and stop, and the ordered hand-over of the units' sets.

#include "core/search/search_engine.h"

#include <sched.h>

#include <new>
#include <system_error>

#include "core/search/unit_search.h"

namespace planetary {

unsigned AvailableCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<unsigned>(n);
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? n : 1;
}

// A worker's view of stop and hold, and its share of the progress count, added in batches
// so that the workers do not contend for the counter.
class ParallelSearch::Control final : public SearchControl {
 public:
  explicit Control(ParallelSearch& search) : search_(search) {}
  ~Control() { Flush(); }
  bool GoOn(std::uint64_t evaluated) override {
    pending_ += evaluated;
    if (pending_ >= kBatch) Flush();
    if (search_.stop_.load(std::memory_order_relaxed)) return false;
    if (!search_.held_.load(std::memory_order_relaxed)) return true;
    Flush();
    std::unique_lock lock(search_.mutex_);
    return search_.Waits(lock);
  }
  void Flush() {
    search_.evaluationsDone_.fetch_add(pending_, std::memory_order_relaxed);
    pending_ = 0;
  }

 private:
  static constexpr std::uint64_t kBatch = std::uint64_t{1} << 14;
  ParallelSearch& search_;
  std::uint64_t pending_ = 0;
};

ParallelSearch::ParallelSearch(const SearchSetup& setup, unsigned workers) : setup_(setup) {
  try {
    plan_ = std::make_unique<const SearchPlan>(setup_);
    table_ = std::make_unique<SunMeshTable>(setup_, *plan_);
    evaluationsTotal_ = plan_->Evaluations();
    units_ = plan_->Units();
    slots_.resize(static_cast<std::size_t>(std::min(units_, kMostUnitsAhead)));
    // Every buffer belongs to a unit within kMostUnitsAhead of the hand-over, and one more is
    // being handed over; none grows beyond its unit's evaluations.
    mostBytesHeld_ = plan_->BytesUsed() + table_->BytesUsed() + slots_.capacity() * sizeof(Unit) +
                     static_cast<std::size_t>((std::min(units_, kMostUnitsAhead) + 1) *
                                              plan_->MostUnitEvaluations() * sizeof(ListedSet));
  } catch (const std::bad_alloc&) {
    failed_ = true;
    units_ = 0;
    return;
  }
  if (!plan_->Listable()) failed_ = true;
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(std::max(workers, 1u), units_));
  std::lock_guard lock(mutex_);
  try {
    threads_.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i) {
      threads_.emplace_back([this, i, wanted] { Work(i, wanted); });
      ++working_;
    }
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  if (threads_.empty() && units_ > 0) failed_ = true;
}

ParallelSearch::~ParallelSearch() {
  Stop();
  for (std::thread& t : threads_) t.join();
}

bool ParallelSearch::Waits(std::unique_lock<std::mutex>& lock) {
  resumed_.wait(lock, [this] { return !held_.load() || stop_.load(); });
  return !stop_.load();
}

void ParallelSearch::Work(std::size_t worker, std::size_t workers) {
  try {
    UnitSearch search(setup_, *plan_, table_.get());
    Control control(*this);
    // Every tooth sum's sun meshes first, shared out among the workers, so that no worker
    // waits for a row that another one, perhaps not running just then, is solving.
    if (table_->Usable()) {
      for (std::size_t sum = plan_->LeastToothSum() + worker;
           sum <= static_cast<std::size_t>(plan_->GreatestToothSum()) && control.GoOn(0);
           sum += workers) {
        table_->CosinesFor(static_cast<int>(sum));
      }
    }
    std::vector<ListedSet> sets;
    std::size_t lastSets = 0;
    for (;;) {
      if (!control.GoOn(0)) break;
      const std::uint64_t unit = nextUnit_.fetch_add(1);
      if (unit >= units_ || !RoomFor(unit)) break;
      // Units of a search list similar numbers of sets: room for a few more than the last.
      sets.reserve(std::min<std::size_t>(lastSets + lastSets / 4 + 16,
                                         static_cast<std::size_t>(plan_->UnitEvaluations(unit))));
      if (!search.Run(unit, sets, control)) break;
      lastSets = sets.size();
      control.Flush();
      std::lock_guard lock(mutex_);
      Slot(unit).sets = std::move(sets);
      Slot(unit).complete = true;
      if (unit == taken_) progress_.notify_all();
      sets = {};
    }
  } catch (const std::bad_alloc&) {
    failed_ = true;
    Stop();
  }
  std::lock_guard lock(mutex_);
  if (--working_ == 0) progress_.notify_all();
}

bool ParallelSearch::RoomFor(std::uint64_t unit) {
  auto room = [&] { return unit < handedOver_.load(std::memory_order_relaxed) + kMostUnitsAhead; };
  if (!room()) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stop_.load() || room(); });
  }
  return !stop_.load();
}

std::size_t ParallelSearch::TakeReady(RowSink& sink, std::size_t mostSets) {
  // Only the units complete at the call: workers that keep completing units must not keep
  // the owner here.
  std::uint64_t first = 0, end = 0;
  {
    std::lock_guard lock(mutex_);
    first = end = taken_;
    while (end < units_ && end < first + kMostUnitsAhead && Slot(end).complete) ++end;
  }
  std::size_t kept = 0;
  for (std::uint64_t unit = taken_; unit < end && !full_ && kept < mostSets; ++unit) {
    std::vector<ListedSet> sets;
    {
      std::lock_guard lock(mutex_);
      sets = std::move(Slot(unit).sets);
      Slot(unit).sets = {};
      Slot(unit).complete = false;
      ++taken_;
      handedOver_.store(taken_, std::memory_order_relaxed);
    }
    const std::size_t n = sink.Append(sets);
    kept += n;
    if (n < sets.size()) {
      full_ = true;
      Stop();
    }
  }
  // Workers waiting for room ahead may go on.
  if (taken_ > first) room_.notify_all();
  return kept;
}

bool ParallelSearch::ReadyLocked() const {
  return taken_ < units_ && Slot(taken_).complete;
}

bool ParallelSearch::WaitForProgress(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return progress_.wait_for(lock, timeout,
                            [this] { return ReadyLocked() || stop_.load() || working_ == 0; });
}

void ParallelSearch::Hold() {
  held_ = true;
}

void ParallelSearch::Resume() {
  std::lock_guard lock(mutex_);
  held_ = false;
  resumed_.notify_all();
}

void ParallelSearch::Stop() {
  std::lock_guard lock(mutex_);
  stop_ = true;
  resumed_.notify_all();
  progress_.notify_all();
  room_.notify_all();
}

bool ParallelSearch::FinishedLocked() const {
  return working_ == 0 && (full_ || !ReadyLocked());
}

bool ParallelSearch::Working() const {
  std::lock_guard lock(mutex_);
  return working_ > 0;
}

bool ParallelSearch::Finished() const {
  std::lock_guard lock(mutex_);
  return FinishedLocked();
}

SearchOutcome ParallelSearch::Outcome() const {
  std::lock_guard lock(mutex_);
  if (!FinishedLocked()) return SearchOutcome::Running;
  if (full_ || failed_) return SearchOutcome::ListFull;
  if (taken_ == units_) return SearchOutcome::Complete;
  return SearchOutcome::Stopped;
}

}  // namespace planetary
