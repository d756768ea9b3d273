// The search for tooth numbers and coefficients: sun, satellite and ring teeth within the
// ratio window and the assembly condition, then the grid of sun and satellite coefficients,
// each set handed to the mesh geometry. The search is cooperative: it dispatches the window's
// events at its pause points, where "Hold up", "Erase", "Start", "End" and the list can act.
//
// The search keeps its loop values to itself and writes them into the state only for the
// set it evaluates, so a row selected meanwhile does not change its course.

#include <cmath>
#include <limits>
#include <string>

#include "core/design/memory_budget.h"
#include "core/design/tooth_design.h"
#include "core/gear/number_text.h"

namespace planetary {

using C = DesignControl;

struct ToothDesign::SearchRun {
  std::uint64_t generation;
  double gap;  // handed on unchanged when no gap is computed (K ≤ 2)
  // Tooth combinations visited since the last pause point: long stretches without any
  // evaluation (huge stored ranges, no set passing the assembly condition) still pause.
  int visits = 0;
};

namespace {

constexpr int kVisitsPerPause = 4096;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// n / d, where a zero divisor stands for the limit from the side of the admissible ratios,
// which is +∞ for every bound of the ring window.
double Over(double n, double d) {
  return d == 0 ? kUnbounded : n / d;
}

double Frac(double q) {
  return q - std::trunc(q);
}

}  // namespace

bool ToothDesign::RefusesStart() {
  const std::uint64_t evaluations = MeshEvaluations();
  if (evaluations <= kMostMeshEvaluations) return false;
  const std::string figure = evaluations == kCountless ? "more than " + std::to_string(kCountless)
                                                       : std::to_string(evaluations);
  Reject(C::Edit12, "The search would evaluate " + figure + " gear sets; at most " +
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
}

void ToothDesign::AbandonSearch() {
  ++searchGeneration_;
}

void ToothDesign::RunSearch() {
  Search();
}

void ToothDesign::StopSearch() {
  if (SearchUnderWay()) stopRequested_ = true;
}

bool ToothDesign::Continues(const SearchRun& run) const {
  return run.generation == searchGeneration_ && !s_.DesignInvalid && !stopRequested_;
}

bool ToothDesign::Pause(SearchRun& run) {
  run.visits = 0;
  do {
    view_.ProcessPendingEvents();
    if (!Continues(run)) return false;
  } while (!Running);
  return true;
}

// Returns false when the search was abandoned (a nested Start, End): then it has shown
// nothing of its end.
bool ToothDesign::Search() {
  ++searchDepth_;
  stopRequested_ = false;
  SearchRun run{++searchGeneration_, Gap};
  view_.PaintSketchWhite();
  s_.SketchReady = false;
  PrepareMeshConstants();
  SetRatioWindow();
  X1Step = LoopStep(X1Min, X1Max, XStep);
  XSStep = LoopStep(XSMin, XSMax, XStep);
  SolutionCount = 0;
  listFull_ = false;
  const std::uint64_t budget = listBudget_ ? *listBudget_ : ListMemoryBudget();
  mostRows_ = budget / (sizeof(SolutionRecord) + view_.BytesPerRow());
  view_.Focus(C::Button5);
  view_.SetStatusStyle(StatusStyle::Progress);
  view_.SetText(C::Label39, "Calculation is in progress");

  // 64-bit loop variables: the bounds may be anywhere in the 32-bit range.
  for (std::int64_t z1 = Z1Min; z1 <= Z1Max && Continues(run); ++z1) {
    RingTeethRange(z1);
    if (++run.visits >= kVisitsPerPause && !Pause(run)) break;
    if (Z2Low + 1 > Z2High) continue;
    for (std::int64_t zS = ZSMin; zS <= ZSMax && Continues(run); ++zS) {
      for (std::int64_t z2 = std::int64_t{Z2Low} + 1; z2 <= Z2High && Continues(run); ++z2) {
        if (++run.visits >= kVisitsPerPause && !Pause(run)) break;
        if (!Assembles(z1 + z2)) continue;
        SearchShifts(run, static_cast<int>(z1), static_cast<int>(zS), static_cast<int>(z2));
      }
    }
  }

  --searchDepth_;
  if (run.generation != searchGeneration_) return false;
  stopRequested_ = false;
  // A search stopped while held up (Erase, Back, the close box) leaves no hold behind.
  if (!Running) {
    Running = true;
    view_.SetText(C::Button5, "Hold up");
  }
  view_.SetStatusStyle(StatusStyle::Done);
  // After "Erase" the label stays as empty as the list.
  if (s_.DesignInvalid) return true;
  view_.SetText(C::Label39, listFull_
                                ? "The list is full: " + IntegerText(SolutionCount) + " solutions"
                                : IntegerText(SolutionCount));
  return true;
}

void ToothDesign::RingTeethRange() {
  RingTeethRange(s_.Z1);
}

void ToothDesign::RingTeethRange(std::int64_t z1) {
  const RingWindow window = RingTeeth(z1, RatioLow, RatioHigh);
  Z2Low = window.low;
  Z2High = window.high;
}

ToothDesign::RingWindow ToothDesign::RingTeeth(std::int64_t z1Teeth, double low,
                                               double high) const {
  const double z1 = static_cast<double>(z1Teeth);
  double lo = 0, hi = 0;
  switch (s_.Version) {
    case 1:
      lo = Over(z1, high - 1), hi = Over(z1, low - 1);
      break;
    case 2:
      lo = Over(low, 1 - low) * z1, hi = Over(high, 1 - high) * z1;
      break;
    case 3:
      lo = (low - 1) * z1, hi = (high - 1) * z1;
      break;
    case 4:
      lo = Over(1 - high, high) * z1, hi = Over(1 - low, low) * z1;
      break;
    case 5:
      lo = z1 * low, hi = z1 * high;
      break;
    case 6:
      lo = Over(z1, high), hi = Over(z1, low);
      break;
    default:
      lo = hi = std::numeric_limits<double>::quiet_NaN();
      break;
  }
  // Empty: low = high = 0. A ring has one tooth at least, and the bounds are compared as
  // reals before any conversion, so nothing wraps.
  RingWindow window{0, 0};
  if (std::isnan(lo) || std::isnan(hi) || lo > Z2Max) return window;
  if (lo >= 1) window.low = static_cast<int>(std::trunc(lo)) - (Frac(lo) == 0 ? 1 : 0);
  if (hi >= Z2Max) {
    window.high = Z2Max;
  } else if (hi >= 0) {
    window.high = static_cast<int>(std::trunc(hi));
  }
  return window;
}

bool ToothDesign::Assembles(std::int64_t teethSum) const {
  const double frac = Frac(static_cast<double>(teethSum) / K);
  return frac >= -1e-7 && frac <= 1e-7;
}

void ToothDesign::SearchShifts() {
  SearchRun run{searchGeneration_, Gap};
  SearchShifts(run, s_.Z1, s_.ZS, s_.Z2);
}

void ToothDesign::SearchShifts(SearchRun& run, int z1, int zS, int z2) {
  // A step too small to move a coefficient ends its loop after that pass, as a zero step
  // does: such a loop could never reach its upper end.
  const double x1Step = X1Step, xSStep = XSStep;
  bool x1Looped = false;
  for (double x1 = X1Min - x1Step;;) {
    const double x1Previous = x1;
    x1 = x1 + x1Step;
    if ((x1Looped && (x1Step == 0 || x1 == x1Previous)) || x1 > X1Max) return;
    x1Looped = true;
    // An entry during the search may leave the satellite's loop without a single pass (its
    // least AMC raised above the greatest): the sun's loop still pauses now and then.
    if (++run.visits >= kVisitsPerPause && !Pause(run)) return;
    bool xSLooped = false;
    for (double xS = XSMin - xSStep;;) {
      const double xSPrevious = xS;
      xS = xS + xSStep;
      if ((xSLooped && (xSStep == 0 || xS == xSPrevious)) || xS > XSMax) break;
      xSLooped = true;
      if (!Pause(run)) return;
      s_.Z1 = z1;
      s_.ZS = zS;
      s_.Z2 = z2;
      X1 = x1;
      XS = xS;
      Rejected = 0;
      SolveMesh();
      if (Rejected == 1) continue;
      if (K > 2) {
        SatelliteGap();
        if (!(Gap > 0)) continue;
        run.gap = Gap;
      } else {
        Gap = run.gap;
      }
      RecordSolution(run);
      if (!Continues(run)) return;
    }
  }
}

void ToothDesign::RecordSolution() {
  SearchRun run{searchGeneration_, Gap};
  RecordSolution(run);
}

void ToothDesign::RecordSolution(SearchRun& run) {
  const double z1 = s_.Z1, z2 = s_.Z2;
  const double sum = static_cast<double>(std::int64_t{s_.Z1} + s_.Z2);
  double r = 0;
  switch (s_.Version) {
    case 1:
      r = sum / z2;
      break;
    case 2:
      r = z2 / sum;
      break;
    case 3:
      r = z2 / z1 + 1;
      break;
    case 4:
      r = z1 / sum;
      break;
    case 5:
      r = z2 / z1;
      break;
    case 6:
      r = z1 / z2;
      break;
    default:
      break;
  }
  Deviation = r / s_.RatioEntered - 1;
  Deviation = Deviation * 100;
  AddSolutionRow(s_.Z1, s_.ZS, s_.Z2, X1, XS, X2, Gap, Deviation, Aw);
  SolutionCount = static_cast<int>(records_.size());
  view_.SetText(C::Label39, IntegerText(SolutionCount));
  run.visits = 0;
  do {
    view_.ProcessPendingEvents();
  } while (Continues(run) && !Running);
}

}  // namespace planetary
