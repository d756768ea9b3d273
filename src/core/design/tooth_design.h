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
// A search runs inside Button1Click and calls DesignView::ProcessPendingEvents, in which any
// of these handlers may run nested.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/design/design_view.h"
#include "core/design/involute_cache.h"
#include "core/design/shown_selection.h"
#include "core/design/sketch.h"
#include "core/design/solution_blocks.h"
#include "core/design/solution_record.h"
#include "core/gear/gear_train.h"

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
  int Z2Low = 0, Z2High = 0;  // the ring loop runs from Z2Low + 1 to Z2High
  double X1Step = 0, XSStep = 0;
  double Deviation = 0;  // ratio deviation of the last listed set [%]
  int SolutionCount = 0;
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
  static double InvResidual(double a, double target);
  static double InvSlope(double a);
  // The angle a with inv(a) = target by Newton's method from 0.9. Always a finite number:
  // a step that would divide by a zero slope or leave the finite numbers ends the iteration at
  // the current iterate, and at most kMaxInvoluteSteps steps are made.
  static double SolveInvolute(double target);
  static constexpr int kMaxInvoluteSteps = 100;
  // Rejects a set whose working involute of the sun–satellite mesh is not positive before it
  // solves for the angle; then AlphaTW1 and every later result keep their earlier values.
  void SolveMesh();
  void SatelliteGap();
  void SketchDiameters();

  // Search. The entries admit only values that can be searched (K ≥ 2, least teeth 5, a step
  // not negative); "Start" refuses, with a message and the focus on the step field, a search of
  // more than kMostMeshEvaluations mesh evaluations, which could not finish. A Start during a
  // search abandons that search. The search stops at once on "Erase" (DesignInvalid) and writes
  // GearTrain::Z1, ZS, Z2, X1 and XS only for the set it evaluates: afterwards they hold the
  // last evaluated set.
  void Button1Click();
  void Button5Click();
  void RunSearch();
  void RingTeethRange();  // for GearTrain::Z1
  void SearchShifts();    // for GearTrain::Z1, ZS, Z2
  void RecordSolution();  // for the current set
  // Makes a running search return at its next pause point without adding or showing anything
  // more, e.g. before the program ends. A nested Start does the same to the search it
  // interrupts.
  void AbandonSearch();
  // Makes a running or held-up search end at its next pause point as at its end: the rows
  // found stay, the status shows their count. "Back" does this; so does the window's close box.
  void StopSearch();
  bool SearchUnderWay() const { return searchDepth_ > 0; }
  // The mesh evaluations a search started now would make (as if no entry came during it):
  // the tooth sets that pass the ring windows and the assembly condition times the values of
  // both coefficient loops; kCountless beyond 64 bits.
  std::uint64_t MeshEvaluations() const;
  static constexpr std::uint64_t kMostMeshEvaluations = 100000000000000;  // 10^14
  static constexpr std::uint64_t kCountless = std::numeric_limits<std::uint64_t>::max();

  // The bytes the results list may take, in place of ListMemoryBudget at every Start. When a
  // row would go beyond them, or its memory cannot be had, the search stops as at its end with
  // the rows it listed, and the status tells that the list is full.
  void LimitListMemory(std::uint64_t bytes) { listBudget_ = bytes; }
  bool ListFull() const { return listFull_; }

  // Solution list and selection. SelectSolution takes DesignView::SelectedRow. "Back" stops a
  // running search, then hands over the ratio of the row selected since the list was last
  // filled, and changes neither Ratio nor RatioEntered when there is none. "End" abandons a
  // running search.
  void AddSolutionRow(int z1, int zS, int z2, double x1, double xS, double x2, double gap,
                      double deviation, double aw);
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

  std::size_t SolutionRows() const { return records_.size(); }
  const SolutionRecord& Solution(std::size_t row) const { return records_[row]; }
  // The text of a list cell, columns 0 … 8 as in kSolutionHeaders; real columns use
  // `separator` as decimal separator. Empty outside the list.
  std::string CellText(std::size_t row, int column, char separator) const;

  // Sketch: one drawing of the sketch bitmap, or nothing while no solution is selected.
  std::optional<Sketch> PaintBox1Paint();
  static constexpr int kSketchSize = 305;  // bitmap width and height [px]

 private:
  struct SearchRun;
  // The last value of a function of one argument, so that per-search quantities that the
  // geometry reads at every call are evaluated once while their argument stays the same.
  struct Memo {
    double of = std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    template <typename F>
    double Of(double x, F f) {
      if (!(x == of)) {
        of = x;
        value = f(x);
      }
      return value;
    }
  };

  struct RingWindow {
    int low, high;  // the ring loop runs from low + 1 to high
  };
  // A maximum that lies below its minimum is raised to it (NormalizeRanges).
  template <typename T>
  static T Raised(T max, T min) {
    return max >= min ? max : min;
  }
  // The step of a coefficient loop: 0 for a range narrower than the step.
  static double LoopStep(double min, double max, double step) {
    return max - min >= step ? step : 0;
  }
  struct RatioBounds {
    double low, high;
  };
  RatioBounds RatioWindow() const;  // from Tolerance and RatioEntered
  void SetRatioWindow();            // RatioLow and RatioHigh
  RingWindow RingTeeth(std::int64_t z1, double low, double high) const;
  // The assembly condition for K satellites on the sum z1 + z2.
  bool Assembles(std::int64_t teethSum) const;
  // Ring tooth numbers from first to last that meet the assembly condition with z1.
  std::uint64_t AssembledRings(std::int64_t z1, std::int64_t first, std::int64_t last) const;
  bool RefusesStart();
  void ListIsFull();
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
  bool Continues(const SearchRun& run) const;
  bool Pause(SearchRun& run);
  void RingTeethRange(std::int64_t z1);
  void SearchShifts(SearchRun& run, int z1, int zS, int z2);
  void RecordSolution(SearchRun& run);
  void ResetSelectionLabels();

  GearTrain& s_;
  DesignView& view_;
  SolutionBlocks records_;
  std::optional<std::uint64_t> listBudget_;                         // LimitListMemory
  std::size_t mostRows_ = std::numeric_limits<std::size_t>::max();  // of the last search
  bool listFull_ = false;                 // the last search stopped on the memory budget
  std::optional<SolutionRecord> chosen_;  // selected since the list was last cleared
  std::optional<ShownSelection> shown_;
  std::uint64_t searchGeneration_ = 0;
  int searchDepth_ = 0;
  bool stopRequested_ = false;  // StopSearch: the search ends at its next pause point
  bool sketchDrawn_ = false;    // the sketch pen has width 2 after the first drawing
  Memo cosBeta_, cosAlphaT_, cosAlphaTW2_, sinPiOverK_;
  InvoluteCache involutes_;  // AlphaTW1 and its cosine by InvAlphaTW1
};

}  // namespace planetary
