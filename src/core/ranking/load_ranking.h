#pragma once
// The ranking of a results list while it fills: worker threads rate the listed rows in chunks
// and merge each chunk's best sets and counts into the ranking, which the owner (the window
// thread) reads at any time. It only ever holds rows that are listed; once every listed row is
// rated it is the ranking a rating of every row gives, ties in list order. A new rule re-ranks
// from the first row at once (work under the old rule is dropped, not queued); holding pauses the
// workers, and a limit lets only some of them rate while a search shares the CPUs. Besides the
// list it keeps the best sets, a few caches per worker and the pointers to the list's blocks.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/ranking/best_sets.h"
#include "core/ranking/ranking_rule.h"
#include "core/ranking/ring_sections.h"
#include "core/search/search_setup.h"
#include "core/search/solution_store.h"

namespace planetary::ranking {

struct RankingState {
  std::uint64_t listed = 0;    // rows of the list the ranking has been given
  std::uint64_t rated = 0;     // rows rated under the rule
  std::uint64_t passing = 0;   // of them, sets that pass every check
  std::uint64_t carrying = 0;  // of those, sets that carry the load at the rating's face width
  std::vector<RankedSet> best;
  bool ranking = false;  // a rule is set
  unsigned working = 0;  // workers inside a chunk of rows
  // The most workers inside a chunk at once since the limit was last set.
  unsigned mostWorking = 0;
  // The ranking is the one of every listed row.
  bool Complete() const { return ranking && rated == listed; }
};

class LoadRanking {
 public:
  // The workers start when a rule is first set.
  explicit LoadRanking(unsigned workers);
  LoadRanking(const LoadRanking&) = delete;
  LoadRanking& operator=(const LoadRanking&) = delete;
  ~LoadRanking();

  // The owner's calls.
  // A new, empty list of a search with this setup: forgets every row. Returns once no worker
  // reads a row of the old list, so that its store may be cleared.
  void NewList(const SearchSetup& setup);
  // The list is emptied (as NewList, keeping the setup).
  void Clear();
  // The rows listed now: the list has grown to `rows`. Never waits for the workers: rows that
  // find the ranking busy are handed over by the next call of Listed or State.
  void Listed(SolutionStore::Rows rows);
  // Ranks by `rule` from the first row; none stops ranking and forgets the sets.
  void SetRule(std::optional<RankingRule> rule);
  const std::optional<RankingRule>& Rule() const { return rule_; }
  void Hold(bool held);
  // The workers that may rate at once, from 1 to Workers(): fewer while a search needs the CPUs,
  // so that the list fills at nearly its own pace; all of them by default. Workers above a lower
  // limit end their chunk first.
  void LimitWorkers(unsigned most);
  unsigned WorkerLimit() const;
  unsigned Workers() const { return workerCount_; }
  // The limit while a search runs on the same CPUs: an eighth of them, at least 1 (the window
  // thread that takes the search's rows waits for a CPU beside every further worker).
  static unsigned WorkersBesideASearch(unsigned workers) { return std::max(1u, workers / 8); }
  // The ranking as it stands, or as it stood at the last call where the workers left it free for
  // a moment; rows not yet handed over count as listed.
  RankingState State();

  static constexpr std::size_t kChunkRows = 2048;

 private:
  void StartWorkers();
  void Work();
  // Drops the work under way; the caller holds the lock.
  void Restart();
  void WaitForReaders(std::unique_lock<std::mutex>& lock);
  // Hands pending rows to the workers if the lock is free now; true when none are left.
  bool HandOver();
  // Gives the workers the pending rows; the caller holds the lock.
  void TakePending();
  // Copies the state for State(); the caller holds the lock.
  void Publish();

  const unsigned workerCount_;
  std::optional<RankingRule> rule_;  // the owner's copy
  // The owner's: rows not yet handed over, and the state last read.
  std::optional<SolutionStore::Rows> pending_;
  RankingState shown_;

  mutable std::mutex mutex_;
  std::condition_variable work_;  // workers wait here for rows, a rule or the end of a hold
  std::condition_variable left_;  // the owner waits here for readers of an old list to leave
  std::shared_ptr<const SearchSetup> setup_;         // guarded by mutex_
  std::shared_ptr<const SolutionStore::Rows> rows_;  // guarded by mutex_
  std::shared_ptr<const RankingRule> activeRule_;    // guarded by mutex_
  std::shared_ptr<RingSections> ringSections_;       // guarded by mutex_
  std::uint64_t next_ = 0;                           // first row not handed out
  std::uint64_t generation_ = 0;                     // counts restarts
  std::atomic<std::uint64_t> current_{0};            // generation_, for the workers' look
  unsigned readers_ = 0;                             // workers inside a chunk
  unsigned limit_;                                   // LimitWorkers
  bool held_ = false, stop_ = false;
  RankingState state_;                // guarded by mutex_
  BestSets best_;                     // guarded by mutex_
  std::atomic<double> worstKept_{0};  // best_.WorstKey(), for the workers' pruning
  std::vector<std::thread> threads_;
};

}  // namespace planetary::ranking
