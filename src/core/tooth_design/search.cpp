// The search driver of the design window: Start takes a copy of the inputs and begins a
// session whose workers evaluate the sets; every step that the window's event loop runs takes
// their rows into the list in the order of the sequential search and shows the progress, until
// the last one ends the search. "Hold up", "Erase", "Start", "Back" and "End" act on the
// session between two steps.

#include <new>
#include <string>

#include "core/gear/number_text.h"
#include "core/search/search_plan.h"
#include "core/tooth_design/empty_search.h"
#include "core/tooth_design/memory_budget.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

using C = DesignControl;

namespace {

// Address space a worker thread takes: its stack, and room for the sets it holds ahead of
// the list.
constexpr std::uint64_t kAddressSpacePerWorker = std::uint64_t{16} << 20;

}  // namespace

SearchInputs ToothDesign::NextSearchInputs() const {
  SearchInputs in;
  in.version = s_.Version;
  in.ratioEntered = s_.RatioEntered;
  in.tolerance = Inputs.Tolerance;
  in.k = Inputs.K;
  in.z1Min = Inputs.Z1Min, in.z1Max = Raised(Inputs.Z1Max, Inputs.Z1Min);
  in.zSMin = Inputs.ZSMin, in.zSMax = Raised(Inputs.ZSMax, Inputs.ZSMin);
  in.z2Max = Inputs.Z2Max;
  in.xStep = Inputs.XStep;
  in.x1Min = Inputs.X1Min, in.x1Max = Raised(Inputs.X1Max, Inputs.X1Min);
  in.xSMin = Inputs.XSMin, in.xSMax = Raised(Inputs.XSMax, Inputs.XSMin);
  in.x2Min = Inputs.X2Min, in.x2Max = Inputs.X2Max;
  in.mn = Inputs.Mn, in.alphaN = Inputs.AlphaN, in.beta = Inputs.Beta, in.haS = Inputs.HaS;
  in.gap = Geometry.Gap;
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
  // A running search ends here without a word, and hands back all it held before the new one
  // takes anything.
  AbandonSearch();
  ClearSolutions();
  s_.RatioChanged = false;
  s_.ListErased = false;
  Running = true;
  view_.SetText(C::Button5, "Hold up");
  NormalizeRanges();
  BeginSearch();
}

void ToothDesign::Button5Click() {
  Running = !Running;
  view_.SetText(C::Button5, Running ? "Hold up" : "Resume");
  if (!session_) return;
  ranking_.Hold(!Running);
  if (Running) {
    session_->Resume();
    view_.ScheduleSearchStep();
  } else {
    session_->Hold();
  }
}

void ToothDesign::AbandonSearch() {
  if (!session_) return;
  DropSession();
  ranking_.LimitWorkers(ranking_.Workers());
}

void ToothDesign::DropSession() {
  session_.reset();
  ReturnFreeMemory();
}

void ToothDesign::StopSearch() {
  if (session_) EndSearch();
}

std::size_t ToothDesign::ListCapacity(const SearchSession& session) const {
  // The budget holds the search's own bytes and the list's grids besides the rows.
  const std::uint64_t budget =
      listBudget_ ? *listBudget_ : ListMemoryBudget(workers_ * kAddressSpacePerWorker);
  const std::uint64_t taken = session.MostBytesHeld() + store_.BytesUsed();
  if (budget <= taken) return 0;
  return static_cast<std::size_t>((budget - taken) / (store_.RowBytes() + view_.BytesPerRow()));
}

void ToothDesign::BeginSearch() {
  view_.PaintSketchWhite();
  sketchReady_ = false;
  PrepareMeshConstants();
  SolutionCount = 0;
  listFull_ = false;
  emptyCause_.clear();
  view_.Focus(C::Button5);
  view_.SetStatusStyle(StatusStyle::Progress);
  view_.SetText(C::Label39, "Calculation is in progress");
  listSetup_ = MakeSearchSetup(NextSearchInputs());
  // The ranking rates beside the search on a few CPUs, so that the list fills at nearly its own
  // pace, and on all of them once the search has ended.
  ranking_.LimitWorkers(ranking::LoadRanking::WorkersBesideASearch(ranking_.Workers()));
  ranking_.NewList(listSetup_);
  ranking_.Hold(false);
  listInputs_ = Inputs;
  store_.Start(listSetup_);
  session_ = std::make_unique<SearchSession>(listSetup_, workers_);
  store_.SetCapacity(ListCapacity(*session_));
  view_.ScheduleSearchStep();
}

void ToothDesign::SearchStep() {
  // A step asked for before a hold or the end of the search finds nothing to do.
  if (!session_ || !Running) return;
  // The end follows the step that took the last rows, so that the window answers in between.
  const bool finished = session_->Finished();
  const std::size_t first = store_.Size();
  try {
    session_->TakeRows(store_);
  } catch (const std::bad_alloc&) {
    listFull_ = true;
    session_->Stop();
  }
  const std::size_t added = store_.Size() - first;
  if (added > 0) {
    SolutionCount = store_.Size();
    ranking_.Listed(store_.Snapshot());
    view_.RowsAppended(first, added);
    view_.ScrollToLastRow();
    view_.SetText(C::Label39, IntegerText(SolutionCount));
  }
  view_.ShowProgress(session_->EvaluationsDone(), session_->EvaluationsTotal(),
                     session_->SecondsLeft());
  if (finished) {
    EndSearch();
  } else {
    view_.ScheduleSearchStep();
  }
}

void ToothDesign::EndSearch() {
  session_->Stop();
  const SearchOutcome outcome = session_->Outcome();
  // The plan, the table and the workers' buffers go: what stays is the list.
  DropSession();
  // A search that ended held up (Erase, Back, the close box) leaves no hold behind.
  if (!Running) {
    Running = true;
    ranking_.Hold(false);
    view_.SetText(C::Button5, "Hold up");
  }
  view_.HideProgress();
  view_.SetStatusStyle(StatusStyle::Done);
  // After "Erase" the label stays as empty as the list.
  if (!s_.ListErased) {
    listFull_ = listFull_ || outcome == SearchOutcome::ListFull;
    if (outcome == SearchOutcome::Complete && SolutionCount == 0) {
      emptyCause_ = EmptySearchCause(listSetup_);
    }
    view_.SetText(C::Label39, listFull_
                                  ? "The list is full: " + IntegerText(SolutionCount) + " solutions"
                                  : IntegerText(SolutionCount));
  }
  view_.Focus(C::ListView1);
  // The ranking rates on every CPU once the window has shown the end: not beside the window's
  // last updates of the search.
  ranking_.LimitWorkers(ranking_.Workers());
}

}  // namespace planetary
