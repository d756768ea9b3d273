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
// - sketch painting: PaintBox1Paint at every repaint of the sketch area.
// A search runs inside Button1Click: worker threads evaluate the sets while the window thread
// takes their rows into the list and calls DesignView::ProcessPendingEvents, in which any of
// these handlers may run nested. Only the window thread touches the view and this object.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/gear/gear_train.h"
#include "core/search/mesh_solver.h"
#include "core/search/search_engine.h"
#include "core/search/search_setup.h"
#include "core/search/solution_store.h"
#include "core/tooth_design/design_view.h"
#include "core/tooth_design/shown_selection.h"
#include "core/tooth_design/sketch.h"
#include "core/tooth_design/solution_record.h"

namespace planetary {

class ToothDesign {
 public:
  ToothDesign(GearTrain& state, DesignView& view) : s_(state), view_(view) {}
  ToothDesign(const ToothDesign&) = delete;
  ToothDesign& operator=(const ToothDesign&) = delete;

  // Inputs, fields Edit1 … Edit18. An entry stores its number only when it accepts it: a
  // refused text (format or bound) leaves every variable as it was.
  int K = 0;                           // number of satellites
  int Z1Min = 0, Z1Max = 0;            // teeth of the sun gear
  int ZSMin = 0, ZSMax = 0;            // teeth of the satellite
  int Z2Max = 0;                       // most teeth of the ring gear
  double Tolerance = 0;                // ratio tolerance [%]
  double Mn = 0;                       // normal module [mm]
  double AlphaNDeg = 0;                // normal pressure angle [°]
  double AlphaN = 0;                   // normal pressure angle [rad]
  double BetaDeg = 0;                  // helix angle [°]
  double Beta = 0;                     // helix angle [rad]
  double HaS = 0;                      // addendum factor of all three gears
  double XStep = 0;                    // step of the X1 and XS loops
  double X1Min = 0, X1Max = 0;         // AMC range of the sun gear
  double XSMin = 0, XSMax = 0;         // AMC range of the satellite
  double X2Min = 0, X2Max = 0;         // admissible AMC range of the ring gear
  double RatioLow = 0, RatioHigh = 0;  // window of |RatioEntered|

  // Constants of the current search (PrepareMeshConstants).
  double TanAlphaN = 0;
  double AlphaT = 0;  // transverse pressure angle [rad]
  double TanAlphaT = 0;
  double InvAlphaT = 0;

  // The candidate set: coefficients (teeth are GearTrain::Z1, ZS, Z2) and its geometry.
  double X1 = 0, XS = 0;  // AMC of sun and satellite
  double InvAlphaTW1 = 0;
  double AlphaTW1 = 0;  // working transverse pressure angle, sun–satellite [rad]
  double AlphaTW2 = 0;  // working transverse pressure angle, satellite–ring [rad]
  double XSPlusX2 = 0;  // shift sum of the satellite–ring mesh (ring teeth counted negative)
  double X2 = 0;        // AMC of the ring
  double X1PlusXS = 0;
  double Aw = 0;                     // working centre distance of both meshes [mm]
  int Rejected = 0;                  // 1: the set failed a test of SolveMesh
  double Gap = 0;                    // tip clearance of neighbouring satellites [mm]
  double DW1 = 0, DW2 = 0, DWS = 0;  // working pitch diameters of the sketch [mm]
  double DA1 = 0, DA2 = 0, DAS = 0;  // tip diameters of the sketch [mm]

  // Search.
  double X1Step = 0, XSStep = 0;
  double Deviation = 0;  // ratio deviation of the selected set [%]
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
  void SketchDiameters();

  // Search. The entries admit only values that can be searched (K ≥ 2, least teeth 5, a step
  // not negative); "Start" refuses, with a message and the focus on the step field, a search of
  // more than kMostMeshEvaluations mesh evaluations, which could not finish. The search reads a
  // copy of the inputs taken at its start: an entry made meanwhile changes only the next one.
  // "Hold up" puts the workers to sleep; "Erase", a Start during a search, "Back", the close
  // box and "End" stop them at once. The search writes nothing into GearTrain.
  void Button1Click();
  void Button5Click();
  // Makes a running search return without adding or showing anything more, e.g. before the
  // program ends. A nested Start does the same to the search it interrupts.
  void AbandonSearch();
  // Makes a running or held-up search end at once as at its end: the rows found stay, the
  // status shows their count. "Back" does this; so does the window's close box.
  void StopSearch();
  bool SearchUnderWay() const { return searchDepth_ > 0; }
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

  // Solution list and selection. SelectSolution takes DesignView::SelectedRow. "Back" stops a
  // running search, then hands over the ratio of the row selected since the list was last
  // filled, and changes neither Ratio nor RatioEntered when there is none. "End" abandons a
  // running search.
  void ClearSolutions();
  void SelectSolution();
  void ListView1DblClick() { SelectSolution(); }
  void ListView1KeyPress(char key);
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void FormShow();
  void FormDestroy();

  // The set the "Selected solution" group shows, from the selection until its labels are reset.
  const std::optional<ShownSelection>& Shown() const { return shown_; }

  // The list keeps the teeth of each row and its coefficients' position on the grids of the
  // search that filled it; the coefficients and the other columns are formed again from that
  // search's setup, with the bits it listed.
  std::size_t SolutionRows() const { return store_.Size(); }
  SolutionRecord Solution(std::size_t row) const;
  // The text of a list cell, columns 0 … 8 as in kSolutionHeaders; real columns use
  // `separator` as decimal separator. Empty outside the list.
  std::string CellText(std::size_t row, int column, char separator) const;

  // Sketch: one drawing of the sketch bitmap, or nothing while no solution is selected.
  std::optional<Sketch> PaintBox1Paint();
  static constexpr int kSketchSize = 305;  // bitmap width and height [px]

 private:
  // A maximum that lies below its minimum is raised to it (NormalizeRanges).
  template <typename T>
  static T Raised(T max, T min) {
    return max >= min ? max : min;
  }
  struct RatioBounds {
    double low, high;
  };
  RatioBounds RatioWindow() const;  // from Tolerance and RatioEntered
  void SetRatioWindow();            // RatioLow and RatioHigh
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
  void Reject(DesignControl field, std::string_view message);
  bool Search();
  bool Continues(std::uint64_t generation) const;
  // The rows the list may hold beside the search within the memory budget.
  std::size_t ListCapacity(const ParallelSearch& search) const;
  // Takes the rows the workers have ready into the list and shows them with their count.
  void TakeRows(ParallelSearch& search);
  void ResetSelectionLabels();

  GearTrain& s_;
  DesignView& view_;
  SolutionStore store_;
  SearchSetup listSetup_;                    // of the search that filled the list
  std::optional<std::uint64_t> listBudget_;  // LimitListMemory
  bool listFull_ = false;                    // the last search stopped on the memory budget
  std::optional<SolutionRecord> chosen_;     // selected since the list was last cleared
  std::optional<ShownSelection> shown_;
  unsigned workers_ = AvailableCpus();
  ParallelSearch* active_ = nullptr;  // the innermost running search
  std::uint64_t searchGeneration_ = 0;
  int searchDepth_ = 0;
  bool stopRequested_ = false;  // StopSearch: the search ends as at its end
  bool sketchDrawn_ = false;    // the sketch pen has width 2 after the first drawing
};

}  // namespace planetary
