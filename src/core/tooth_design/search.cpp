// The search driver of the design window: Start takes a copy of the inputs, the workers of a
// ParallelSearch evaluate the sets, and this thread takes their rows into the list in the
// order of the sequential search, shows the progress and dispatches the window's events, in
// which "Hold up", "Erase", "Start", "Back", "End" and the list can act.

#include <chrono>
#include <new>
#include <string>

#include "core/gear/number_text.h"
#include "core/search/search_plan.h"
#include "core/tooth_design/memory_budget.h"
#include "core/tooth_design/search_progress.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

using C = DesignControl;
using Clock = std::chrono::steady_clock;

namespace {

// Address space a worker thread takes: its stack, and room for the sets it holds ahead of
// the list.
constexpr std::uint64_t kAddressSpacePerWorker = std::uint64_t{16} << 20;

// The window's events are dispatched at least this often while the search runs.
constexpr std::chrono::milliseconds kDispatchInterval{8};
// Rows are taken into the list in batches of about this many, for about this long between
// two dispatches: the window keeps answering, and the list keeps up with every worker.
constexpr std::size_t kRowsPerTake = std::size_t{1} << 16;
constexpr std::chrono::milliseconds kTakeTime{4};

// The time the search has run, holds left out, and the time the rest would take at that pace.
class ProgressClock {
 public:
  void Run(bool running) {
    const Clock::time_point now = Clock::now();
    if (running_) busy_ += now - since_;
    since_ = now;
    running_ = running;
  }
  double SecondsLeft(std::uint64_t done, std::uint64_t total) const {
    return RemainingSeconds(std::chrono::duration<double>(busy_).count(), done, total);
  }

 private:
  Clock::duration busy_{};
  Clock::time_point since_ = Clock::now();
  bool running_ = true;
};

}  // namespace

SearchInputs ToothDesign::NextSearchInputs() const {
  SearchInputs in;
  in.version = s_.Version;
  in.ratioEntered = s_.RatioEntered;
  in.tolerance = Tolerance;
  in.k = K;
  in.z1Min = Z1Min, in.z1Max = Raised(Z1Max, Z1Min);
  in.zSMin = ZSMin, in.zSMax = Raised(ZSMax, ZSMin);
  in.z2Max = Z2Max;
  in.xStep = XStep;
  in.x1Min = X1Min, in.x1Max = Raised(X1Max, X1Min);
  in.xSMin = XSMin, in.xSMax = Raised(XSMax, XSMin);
  in.x2Min = X2Min, in.x2Max = X2Max;
  in.mn = Mn, in.alphaN = AlphaN, in.beta = Beta, in.haS = HaS;
  in.gap = Gap;
  return in;
}

std::uint64_t ToothDesign::MeshEvaluations() const {
  try {
    return SearchEvaluations(MakeSearchSetup(NextSearchInputs()));
  } catch (const std::bad_alloc&) {
    return kCountless;
  }
}

bool ToothDesign::RefusesStart() {
  const std::uint64_t evaluations = MeshEvaluations();
  if (evaluations <= kMostMeshEvaluations) return false;
  const std::string figure = evaluations == kCountless ? "more gear sets than can be counted"
                                                       : std::to_string(evaluations) + " gear sets";
  Reject(C::Edit12, "The search would evaluate " + figure + "; at most " +
                        std::to_string(kMostMeshEvaluations) +
                        " can be searched. Enlarge the step of AMC x1 and xS or narrow their "
                        "ranges.");
  return true;
}

void ToothDesign::Button1Click() {
  if (RefusesStart()) return;
  ClearSolutions();
  s_.DesignInvalid = false;
  Running = true;
  view_.SetText(C::Button5, "Hold up");
  NormalizeRanges();
  if (Search()) view_.Focus(C::ListView1);
}

void ToothDesign::Button5Click() {
  Running = !Running;
  view_.SetText(C::Button5, Running ? "Hold up" : "Resume");
  if (active_ == nullptr) return;
  if (Running) {
    active_->Resume();
  } else {
    active_->Hold();
  }
}

void ToothDesign::AbandonSearch() {
  ++searchGeneration_;
  if (active_ != nullptr) active_->Stop();
}

void ToothDesign::StopSearch() {
  if (!SearchUnderWay()) return;
  stopRequested_ = true;
  if (active_ != nullptr) active_->Stop();
}

bool ToothDesign::Continues(std::uint64_t generation) const {
  return generation == searchGeneration_ && !s_.DesignInvalid && !stopRequested_;
}

std::size_t ToothDesign::ListCapacity(const ParallelSearch& search) const {
  // The budget holds the search's own bytes and the list's grids besides the rows.
  const std::uint64_t budget =
      listBudget_ ? *listBudget_ : ListMemoryBudget(workers_ * kAddressSpacePerWorker);
  const std::uint64_t taken = search.MostBytesHeld() + store_.BytesUsed();
  if (budget <= taken) return 0;
  return static_cast<std::size_t>((budget - taken) / (store_.RowBytes() + view_.BytesPerRow()));
}

void ToothDesign::TakeRows(ParallelSearch& search) {
  const std::size_t first = store_.Size();
  const Clock::time_point until = Clock::now() + kTakeTime;
  while (search.TakeReady(store_, kRowsPerTake) > 0 && Clock::now() < until) {
  }
  const std::size_t added = store_.Size() - first;
  if (added == 0) return;
  SolutionCount = store_.Size();
  view_.RowsAppended(first, added);
  view_.ScrollToLastRow();
  view_.SetText(C::Label39, IntegerText(SolutionCount));
}

// Returns false when the search was abandoned (a nested Start, End): then it has shown
// nothing of its end.
bool ToothDesign::Search() {
  ++searchDepth_;
  // A Start during a search: the interrupted one's workers stop now, not when it returns.
  ParallelSearch* const interrupted = active_;
  if (interrupted != nullptr) interrupted->Stop();
  stopRequested_ = false;
  const std::uint64_t generation = ++searchGeneration_;
  view_.PaintSketchWhite();
  s_.SketchReady = false;
  PrepareMeshConstants();
  SetRatioWindow();
  X1Step = EffectiveStep(X1Min, X1Max, XStep);
  XSStep = EffectiveStep(XSMin, XSMax, XStep);
  SolutionCount = 0;
  listFull_ = false;
  view_.Focus(C::Button5);
  view_.SetStatusStyle(StatusStyle::Progress);
  view_.SetText(C::Label39, "Calculation is in progress");

  listSetup_ = MakeSearchSetup(NextSearchInputs());
  store_.Start(listSetup_);
  SearchOutcome outcome = SearchOutcome::Running;
  {
    ParallelSearch search(listSetup_, workers_);
    store_.SetCapacity(ListCapacity(search));
    active_ = &search;
    ProgressClock clock;
    for (;;) {
      if (Running) {
        search.WaitForProgress(kDispatchInterval);
        try {
          TakeRows(search);
        } catch (const std::bad_alloc&) {
          listFull_ = true;
          search.Stop();
        }
        const std::uint64_t done = search.EvaluationsDone(), total = search.EvaluationsTotal();
        view_.ShowProgress(done, total, clock.SecondsLeft(done, total));
      }
      view_.ProcessPendingEvents();
      clock.Run(Running);
      if (!Continues(generation) || search.Finished()) break;
    }
    outcome = search.Outcome();
    active_ = interrupted;
  }
  // The plan, the table and the workers' buffers are gone: what stays is the list.
  ReturnFreeMemory();

  --searchDepth_;
  if (generation != searchGeneration_) return false;
  stopRequested_ = false;
  // A search that ended held up (Erase, Back, the close box) leaves no hold behind.
  if (!Running) {
    Running = true;
    view_.SetText(C::Button5, "Hold up");
  }
  view_.HideProgress();
  view_.SetStatusStyle(StatusStyle::Done);
  // After "Erase" the label stays as empty as the list.
  if (s_.DesignInvalid) return true;
  listFull_ = listFull_ || outcome == SearchOutcome::ListFull;
  view_.SetText(C::Label39, listFull_
                                ? "The list is full: " + IntegerText(SolutionCount) + " solutions"
                                : IntegerText(SolutionCount));
  return true;
}

}  // namespace planetary
