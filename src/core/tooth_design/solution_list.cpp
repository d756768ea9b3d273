// The list of found sets: compact sets with their rows recomputed on demand, the selection
// that takes a set into the state, and the buttons "Back", "End" and "Erase".

#include "core/checks/check_texts.h"
#include "core/gear/number_text.h"
#include "core/tooth_design/memory_budget.h"
#include "core/tooth_design/solution_checks.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

using C = DesignControl;

SolutionRecord ToothDesign::Solution(std::size_t row) const {
  const FullRow r = Recompute(listSetup_, store_.Row(row));
  return {r.z1, r.zS, r.z2, r.gapShown, r.x1, r.xS, r.x2, r.gap, r.deviation, r.aw};
}

std::string ToothDesign::CellText(std::size_t row, int column, char separator) const {
  if (row >= store_.Size()) return {};
  const ListedRow set = store_.Row(row);
  switch (column) {
    case 0:
      return IntegerText(set.z1);
    case 1:
      return IntegerText(set.zS);
    case 2:
      return IntegerText(set.z2);
    case 3:
      return GeneralText(set.x1, 4, separator);
    case 4:
      return GeneralText(set.xS, 4, separator);
    default:
      break;
  }
  // The other columns need the set's geometry.
  const SolutionRecord r = Solution(row);
  switch (column) {
    case 5:
      return GeneralText(r.X2, 4, separator);
    case 6:
      return r.GapShown ? GeneralText(r.Gap, 3, separator) : std::string();
    case 7:
      return GeneralText(r.Deviation, 3, separator);
    case 8:
      return GeneralText(r.Aw, 4, separator);
    default:
      return {};
  }
}

void ToothDesign::ClearSolutions() {
  view_.SetText(C::Label39, "Erasing is in progress");
  view_.RepaintNow(C::Label39);
  store_.Clear();
  chosen_.reset();
  emptyCause_.clear();
  view_.AllRowsRemoved();
  ReturnFreeMemory();
  view_.SetText(C::Label39, "");
  view_.RepaintNow(C::Label39);
}

void ToothDesign::SelectSolution() {
  const std::optional<std::size_t> row = view_.SelectedRow();
  if (!row || *row >= store_.Size()) return;
  const SolutionRecord r = Solution(*row);
  s_.Z1 = r.Z1;
  s_.ZS = r.ZS;
  s_.Z2 = r.Z2;
  Geometry.X1 = r.X1;
  Geometry.XS = r.XS;
  Geometry.X2 = r.X2;
  Geometry.Gap = r.Gap;
  Geometry.Aw = r.Aw;
  s_.RatioFromTeeth(s_.Version);
  // The row's centre distance was worked with the inputs of its search: so are its checks.
  const DesignInputs& in = listInputs_;
  shown_ = ShownSelection{r, s_.Ratio, in.Mn, in.AlphaNDeg, in.BetaDeg, in.HaS};
  view_.SetText(C::Label28, "z  = " + IntegerText(r.Z1));
  view_.SetText(C::Label30, "z  = " + IntegerText(r.ZS));
  view_.SetText(C::Label32, "z  = " + IntegerText(r.Z2));
  view_.SetText(C::Label34, "x  = " + Fixed3Text(r.X1));
  view_.SetText(C::Label36, "x  = " + Fixed3Text(r.XS));
  view_.SetText(C::Label38, "x  = " + Fixed3Text(r.X2));
  view_.SetText(C::Label49, "u  = " + Fixed3Text(s_.Ratio));
  view_.SetText(C::Label59, "a  = " + Fixed3Text(r.Aw));
  const checks::GearSet set = GearSetOf(r, in);
  view_.ShowSelectionChecks(checks::DescribeChecks(set, checks::CheckGearSet(set)));
  chosen_ = r;
  SketchDiameters();
  s_.SketchReady = true;
  view_.RepaintSketch();
  s_.SolutionChosen = true;
}

void ToothDesign::ListView1KeyPress(char key) {
  if (key == kEnterKey) SelectSolution();
}

void ToothDesign::Button2Click() {
  StopSearch();
  // Without a selection since the list was last filled there is no ratio to hand over; the
  // state's teeth may be whatever the search evaluated last.
  if (!chosen_) {
    view_.CloseWindow();
    return;
  }
  if (!s_.RatioChanged) {
    s_.Z1 = chosen_->Z1;
    s_.ZS = chosen_->ZS;
    s_.Z2 = chosen_->Z2;
    s_.RatioFromTeeth(s_.Version);
  }
  view_.CloseWindow();
  s_.RatioEntered = s_.Ratio;
}

void ToothDesign::Button3Click() {
  AbandonSearch();
  view_.CloseWindow();
  view_.EndProgram();
}

void ToothDesign::Button4Click() {
  s_.Ratio = s_.RatioEntered;
  s_.ListErased = true;
  StopSearch();
  view_.SetText(C::Label39, "");
  ClearSolutions();
  ResetSelectionLabels();
  view_.PaintSketchWhite();
  s_.SketchReady = false;
}

void ToothDesign::ResetSelectionLabels() {
  shown_.reset();
  for (C label : {C::Label28, C::Label30, C::Label32}) view_.SetText(label, "z  = ");
  for (C label : {C::Label34, C::Label36, C::Label38}) view_.SetText(label, "x  = ");
  view_.SetText(C::Label49, "u  = ");
  view_.SetText(C::Label59, "a  = ");
  view_.ShowSelectionChecks({});
}

void ToothDesign::FormShow() {
  if (!s_.RatioChanged) return;
  view_.SetText(C::Label39, "");
  ClearSolutions();
  ResetSelectionLabels();
  view_.PaintSketchWhite();
  s_.SketchReady = false;
}

void ToothDesign::FormDestroy() {
  AbandonSearch();
  ClearSolutions();
}

}  // namespace planetary
