#pragma once
// The design window's calculations: its inputs, the involute geometry of one planetary set,
// the search for tooth numbers and profile shifts, the list of found sets with its selection,
// and the sketch of the selected set. Works on the shared GearTrain and reports through the
// DesignView only.
//
// How the window drives it:
// - creation: FormCreate once; showing: FormShow; destruction: FormDestroy (view still alive);
// - Enter in a field (FormKeyPress) or leaving it (EditExit): the field's entry operation;
// - buttons: Button1Click "Start", Button5Click "Hold up"/"Resume", Button4Click "Erase",
//   Button2Click "Back", Button3Click "End"; list: ListView1DblClick, ListView1KeyPress;
// - list model: SolutionRows, Solution and CellText, on demand, after RowsAppended;
// - sketch painting: PaintBox1Paint at every repaint of the sketch area;
// - a running search: SearchStep whenever the view was asked to schedule one.
// "Start" begins a search session and returns: worker threads evaluate the sets while each
// step, run by the window's event loop, takes their rows into the list. Every handler runs by
// itself between two steps; only the window thread touches the view and this object.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/gear/gear_train.h"
#include "core/gear/hand_over.h"
#include "core/ranking/load_ranking.h"
#include "core/search/mesh_solver.h"
#include "core/search/search_engine.h"
#include "core/search/search_setup.h"
#include "core/search/solution_store.h"
#include "core/tooth_design/design_state.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/ratio_target.h"
#include "core/tooth_design/search_session.h"
#include "core/tooth_design/selection.h"
#include "core/tooth_design/sketch.h"
#include "core/tooth_design/solution_record.h"

namespace planetary {

// The input of a field Edit1 … Edit18 as the text that converts back to it exactly.
std::string InputText(const DesignInputs& inputs, DesignControl field);

class ToothDesign {
 public:
  ToothDesign(GearTrain& state, DesignView& view) : s_(state), view_(view) {}
  ToothDesign(const ToothDesign&) = delete;
  ToothDesign& operator=(const ToothDesign&) = delete;

  // Inputs, fields Edit1 … Edit18. An entry stores its number only when it accepts it: a
  // refused text (format or bound) leaves every input as it was.
  DesignInputs Inputs;
  // Of the last PrepareMeshConstants.
  MeshConstants Constants;
  // Of the last SolveMesh or SatelliteGap; the gap also of the last selection.
  SetGeometry Geometry;

  std::uint64_t SolutionCount = 0;
  bool Running = false;  // false: the search is held up

  // Inputs.
  void FormCreate();
  void EnterK();
  void EnterZ1Min();
  void EnterZ1Max();
  void EnterZSMin();
  void EnterZSMax();
  void EnterZ2Max();
  void EnterTolerance();
  void EnterMn();
  void EnterAlphaN();
  void EnterBeta();
  void EnterHaS();
  void EnterXStep();
  void EnterX1Min();
  void EnterX1Max();
  void EnterXSMin();
  void EnterXSMax();
  void EnterX2Min();
  void EnterX2Max();
  // The entry operation of a field Edit1 … Edit18; other controls: nothing.
  void EditExit(DesignControl field);
  // Enter (character 13) in a field runs its entry operation; anything else does nothing.
  void FormKeyPress(DesignControl focused, char key);
  void NormalizeRanges();

  // Mesh geometry.
  void PrepareMeshConstants();
  // The mesh geometry of the candidate set (GearTrain::Z1, ZS, Z2, X1, XS) by the search's
  // own functions. SolveMesh writes InvAlphaTW1 always, AlphaTW1 when the working involute is
  // positive, and the rest only for an accepted set; a rejected one sets Rejected to 1.
  void SolveMesh();
  void SatelliteGap();

  // Search. The entries admit only values that can be searched (K ≥ 2, least teeth 5, a step
  // not negative); "Start" refuses, with a message and the focus on the step field, a search of
  // more than kMostMeshEvaluations mesh evaluations, which could not finish. The search reads a
  // copy of the inputs taken at its start: an entry made meanwhile changes only the next one.
  // "Start" ends a running search, with all it holds, before it begins the next; "Hold up" puts
  // the workers to sleep; "Erase", "Back" and the close box end the search at once, "End"
  // without a word. The search writes nothing into GearTrain.
  void Button1Click();
  void Button5Click();
  // One step of a running search: takes the rows the workers have ready into the list for a
  // few milliseconds, shows them with the progress, and asks for the next step or ends the
  // search. Does nothing while the search is held up or when none runs.
  void SearchStep();
  // Ends a running search without adding or showing anything more, e.g. before the program
  // ends.
  void AbandonSearch();
  // Ends a running or held-up search at once as at its end: the rows found stay, the status
  // shows their count. "Back" does this; so does the window's close box.
  void StopSearch();
  bool SearchUnderWay() const { return session_ != nullptr; }
  // The mesh evaluations a search started now would make, counted exactly by the search's own
  // plan; kCountless beyond 64 bits.
  std::uint64_t MeshEvaluations() const;
  static constexpr std::uint64_t kMostMeshEvaluations = 100000000000000;  // 10^14
  static constexpr std::uint64_t kCountless = std::numeric_limits<std::uint64_t>::max();
  // The worker threads of the next searches; every available CPU by default.
  void UseWorkers(unsigned workers) { workers_ = workers; }

  // The bytes a search and its results list may take together (the search's plan, table and
  // buffers, the list's grids and rows), in place of ListMemoryBudget at every Start. When a
  // row would go beyond them, or its memory cannot be had, the search stops as at its end with
  // the rows it listed, and the status tells that the list is full.
  void LimitListMemory(std::uint64_t bytes) { listBudget_ = bytes; }
  bool ListFull() const { return listFull_; }

  // Solution list and selection. SelectSolution takes DesignView::SelectedRow into one
  // Selection value and writes nothing into GearTrain. "Back" ends a running search, then hands
  // over the teeth and ratio of the row selected since the list was last filled (none when
  // there is none); the close box (FormClose) hands over a selection made during this showing,
  // its ratio not as the next target. "End" abandons a running search.
  void ClearSolutions();
  void SelectSolution();
  void ListView1DblClick() { SelectSolution(); }
  void ListView1KeyPress(char key);
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FormShow();
  void FormClose();
  void FormDestroy();
  // What the window's last closing handed over, once: taking it leaves none.
  std::optional<HandOver> TakeHandOver() { return std::exchange(handOver_, std::nullopt); }

  // The set the "Selected solution" group shows, from the selection until its labels are reset.
  const std::optional<Selection>& Selected() const { return selection_; }
  // What a design file keeps of the selection, and a design opened: its inputs into the fields
  // (as their shortest exact texts), the list emptied ("Start" makes it again), and its
  // selection made again from the row and the inputs it was made under, sketch and checks
  // included. A running search ends first.
  std::optional<SavedSelection> SavedSelected() const;
  void Restore(const DesignInputs& inputs, const std::optional<SavedSelection>& selection);
  // The ratio the listed rows were searched for, and the window the search admitted.
  double ListRatio() const { return listSetup_.RatioEntered; }
  RatioBounds ListRatioWindow() const { return {listSetup_.RatioLow, listSetup_.RatioHigh}; }
  // Why the last search, run to its end, listed nothing; empty while the list holds rows, a
  // search runs or after one stopped early.
  const std::string& EmptyListCause() const { return emptyCause_; }

  // The list keeps the teeth of each row and its coefficients' position on the grids of the
  // search that filled it; the coefficients and the other columns are formed again from that
  // search's setup, with the bits it listed.
  std::size_t SolutionRows() const { return store_.Size(); }
  // Counts `rows` more rows as listed without keeping them, so that a test can take the list
  // past 2^31 rows in a few bytes. Only the rows listed afterwards can be read.
  void SkipListRows(std::size_t rows) { store_.SkipSets(rows); }
  // The setup of the search that filled the list: its ratio window and coefficient grids.
  const SearchSetup& ListSetup() const { return listSetup_; }
  // The inputs of the search that filled the list, as it took them at its start: the module,
  // angles and addendum factor with which it worked each row's centre distance, and with which
  // its rows and their selection are checked.
  const DesignInputs& ListInputs() const { return listInputs_; }
  SolutionRecord Solution(std::size_t row) const;
  // The text of a list cell, columns 0 … 8 as in kSolutionHeaders; real columns use
  // `separator` as decimal separator. Empty outside the list.
  std::string CellText(std::size_t row, int column, char separator) const;

  // The ranking of the listed rows by their load capacity: it follows the list (a new search,
  // its rows as they are listed, "Hold up", "Resume", "Erase") and rates nothing until it is
  // given a rule.
  ranking::LoadRanking& Ranking() { return ranking_; }

  // Sketch: one drawing of the sketch bitmap of the selection, or nothing while none is drawn
  // (before a selection, after "Erase", a reset and from the start of a search on).
  std::optional<Sketch> PaintBox1Paint();
  bool SketchReady() const { return sketchReady_; }
  // The drawing the next repaint makes, without counting as one (a printed sheet reads it).
  std::optional<Sketch> SelectedSketch() const;
  static constexpr int kSketchSize = 305;  // bitmap width and height [px]

 private:
  // A maximum that lies below its minimum is raised to it (NormalizeRanges).
  template <typename T>
  static T Raised(T max, T min) {
    return max >= min ? max : min;
  }
  // The inputs of a search started now, the ranges as NormalizeRanges will make them.
  SearchInputs NextSearchInputs() const;
  // The constants of the mesh geometry from the current inputs.
  MeshSetup CurrentMesh() const;
  bool RefusesStart();
  // The field's number, or nothing after the format message.
  template <typename T>
  std::optional<T> Convert(DesignControl field);
  // The field's number when it converts and `admits` holds; otherwise the message.
  template <typename T, typename Admits>
  std::optional<T> Admitted(DesignControl field, Admits admits, std::string_view message);
  // Stores an admitted number in `variable`; a refused one changes nothing.
  template <typename T, typename Admits>
  void Enter(DesignControl field, T& variable, Admits admits, std::string_view message);
  // As Enter, for a minimum: one above `maximumLimit`, the limit of its maximum, is refused
  // with `aboveLimit`.
  template <typename T, typename Admits>
  void EnterMinimum(DesignControl field, T& variable, Admits admits, std::string_view message,
                    T maximumLimit, std::string_view aboveLimit);
  void Reject(DesignControl field, std::string_view message);
  void BeginSearch();
  // The rows the list may hold beside the search within the memory budget.
  std::size_t ListCapacity(const SearchSession& session) const;
  // The end of a running search: its session goes, the window shows the count.
  void EndSearch();
  // Ends the session's workers and hands back what it held.
  void DropSession();
  void ResetSelectionLabels();
  // "Selected solution" and the sketch of selection_.
  void ShowSelection();
  // The selection's teeth and their ratio in the version in force.
  std::optional<HandOver> HandOverOf(bool entered) const;

  GearTrain& s_;
  DesignView& view_;
  SolutionStore store_;
  ranking::LoadRanking ranking_{AvailableCpus()};  // reads store_'s rows: declared after it
  SearchSetup listSetup_;                          // of the search that filled the list
  DesignInputs listInputs_;                        // of the search that filled the list
  std::optional<std::uint64_t> listBudget_;        // LimitListMemory
  bool listFull_ = false;                          // the last search stopped on the memory budget
  std::string emptyCause_;                         // EmptyListCause
  std::optional<Selection> selection_;             // shown by "Selected solution"
  bool selectedSinceFilled_ = false;               // selection_ is of the list as it is
  bool selectedThisShowing_ = false;               // selection_ was made since the window was shown
  bool sketchReady_ = false;                       // the sketch draws selection_
  std::optional<HandOver> handOver_;               // of the last closing
  unsigned workers_ = AvailableCpus();
  std::unique_ptr<SearchSession> session_;  // the running search
  bool sketchDrawn_ = false;                // the sketch pen has width 2 after the first drawing
};

}  // namespace planetary
