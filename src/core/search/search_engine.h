#pragma once
// The search on every available core. Workers take the units of the plan in order from a
// shared counter and fill each unit's own buffer; the thread that owns the search (the GUI
// thread) takes the buffers over in unit order, each only once every unit before it is
// complete, so the sets it sees are always a prefix of the sequential list. A worker runs a
// unit only while it lies fewer than kMostUnitsAhead units beyond the hand-over, so the sets
// held, and the memory of the whole search, stay bounded whatever the owner's pace.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/row_sink.h"
#include "core/search/search_outcome.h"
#include "core/search/search_plan.h"
#include "core/search/search_setup.h"
#include "core/search/sun_mesh_table.h"

namespace planetary {

// The CPUs this process may run on (its affinity mask), at least 1.
unsigned AvailableCpus();

class ParallelSearch {
 public:
  // Starts the workers at once. A failed allocation or thread start ends the search as
  // ListFull instead of throwing.
  explicit ParallelSearch(const SearchSetup& setup, unsigned workers = AvailableCpus());
  ParallelSearch(const ParallelSearch&) = delete;
  ParallelSearch& operator=(const ParallelSearch&) = delete;
  // Stops and joins the workers.
  ~ParallelSearch();

  // The owning thread only. Hands the sets of every unit that is complete at the call and
  // whose predecessors are all complete to `sink`, in order, and returns how many it kept;
  // it stops after the unit that reaches `mostSets`. A sink that keeps fewer than offered
  // ends the search as ListFull.
  std::size_t TakeReady(RowSink& sink, std::size_t mostSets = static_cast<std::size_t>(-1));
  // Sleeps until TakeReady has sets to hand over, every worker has left, or the timeout has
  // passed; true unless the timeout passed.
  bool WaitForProgress(std::chrono::milliseconds timeout);

  // Workers pause at their next coefficient row and sleep until Resume or Stop.
  void Hold();
  void Resume();
  bool Held() const { return held_.load(); }
  // Every worker leaves its unit at its next coefficient row.
  void Stop();

  // Some worker has not left yet (after a Stop, for a few microseconds).
  bool Working() const;
  // Nothing will change any more: the workers have left, and TakeReady has handed over
  // everything it ever will (after a Stop, the complete units before the first incomplete
  // one; an owner that wants none of them simply destroys the search).
  bool Finished() const;
  SearchOutcome Outcome() const;

  // Mesh evaluations made so far and in the whole search (exact).
  std::uint64_t EvaluationsDone() const { return evaluationsDone_.load(std::memory_order_relaxed); }
  std::uint64_t EvaluationsTotal() const { return evaluationsTotal_; }
  // The most bytes the search holds besides the sink at any time after its start: the plan,
  // the table of sun meshes and the buffers of the units ahead of the hand-over. (Forming the
  // plan and the table takes more for a moment, before any set is listed.)
  std::size_t MostBytesHeld() const { return mostBytesHeld_; }
  unsigned Workers() const { return static_cast<unsigned>(threads_.size()); }
  const SearchSetup& Setup() const { return setup_; }

  // Workers run no unit this many units or more after the first one not handed over, so that
  // an owner slower than they are does not make them pile up sets without bound.
  static constexpr std::uint64_t kMostUnitsAhead = 256;

 private:
  class Control;
  struct Unit {
    std::vector<ListedSet> sets;
    bool complete = false;
  };
  void Work(std::size_t worker, std::size_t workers);
  // Waits while `unit` lies kMostUnitsAhead units or more beyond the owner's hand-over; false
  // once stopped.
  bool RoomFor(std::uint64_t unit);
  // The buffer of a unit within kMostUnitsAhead of the hand-over.
  Unit& Slot(std::uint64_t unit) { return slots_[unit % kMostUnitsAhead]; }
  const Unit& Slot(std::uint64_t unit) const { return slots_[unit % kMostUnitsAhead]; }
  bool Waits(std::unique_lock<std::mutex>& lock);
  bool FinishedLocked() const;
  bool ReadyLocked() const;

  const SearchSetup setup_;
  std::unique_ptr<const SearchPlan> plan_;
  std::unique_ptr<SunMeshTable> table_;  // shared by the workers
  std::uint64_t evaluationsTotal_ = 0;
  std::uint64_t units_ = 0;
  std::size_t mostBytesHeld_ = 0;

  std::atomic<std::uint64_t> nextUnit_{0};
  std::atomic<std::uint64_t> handedOver_{0};  // taken_, for the workers' look without the lock
  std::atomic<std::uint64_t> evaluationsDone_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> held_{false};
  std::atomic<bool> failed_{false};  // memory or threads ran out

  mutable std::mutex mutex_;
  std::condition_variable resumed_;   // workers wait here while held
  std::condition_variable progress_;  // the owner waits here for the next unit
  std::condition_variable room_;      // workers wait here while too far ahead
  std::vector<Unit> slots_;           // by unit modulo kMostUnitsAhead; guarded by mutex_
  std::uint64_t taken_ = 0;           // units handed over; guarded by mutex_
  unsigned working_ = 0;              // workers not yet left; guarded by mutex_
  bool full_ = false;                 // the sink kept no more; owner only

  std::vector<std::thread> threads_;
};

}  // namespace planetary
