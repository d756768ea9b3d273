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
  // The ranking's workers leave the rows before they go.
  ranking_.Clear();
  store_.Clear();
  selectedSinceFilled_ = false;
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
  // A search with fewer than three satellites lists this gap on every row (NextSearchInputs).
  Geometry.Gap = r.Gap;
  // The row's centre distance was worked with the inputs of its search, which were in force
  // when it was selected: they are the selection's, its number of satellites included.
  selection_ = SelectionOf(r, listInputs_, s_.Version, ListRatio());
  selectedSinceFilled_ = true;
  selectedThisShowing_ = true;
  ShowSelection();
}

void ToothDesign::ShowSelection() {
  const SolutionRecord& r = selection_->set;
  view_.SetText(C::Label28, "z  = " + IntegerText(r.Z1));
  view_.SetText(C::Label30, "z  = " + IntegerText(r.ZS));
  view_.SetText(C::Label32, "z  = " + IntegerText(r.Z2));
  view_.SetText(C::Label34, "x  = " + Fixed3Text(r.X1));
  view_.SetText(C::Label36, "x  = " + Fixed3Text(r.XS));
  view_.SetText(C::Label38, "x  = " + Fixed3Text(r.X2));
  view_.SetText(C::Label49, "u  = " + Fixed3Text(selection_->ratio));
  view_.SetText(C::Label59, "a  = " + Fixed3Text(r.Aw));
  view_.ShowSelectionChecks(selection_->texts);
  sketchReady_ = true;
  view_.RepaintSketch();
}

std::optional<SavedSelection> ToothDesign::SavedSelected() const {
  if (!selection_) return std::nullopt;
  return SavedSelection{selection_->set, selection_->inputs, selection_->version,
                        selection_->target};
}

void ToothDesign::Restore(const DesignInputs& inputs,
                          const std::optional<SavedSelection>& selection) {
  AbandonSearch();
  Inputs = inputs;
  for (std::size_t i = 0; i < kDesignFields; ++i) {
    view_.SetText(static_cast<C>(i), InputText(inputs, static_cast<C>(i)));
  }
  view_.SetText(C::Label39, "");
  ClearSolutions();
  s_.RatioChanged = false;
  s_.ListErased = true;
  if (!selection) {
    ResetSelectionLabels();
    view_.PaintSketchWhite();
    sketchReady_ = false;
    return;
  }
  Geometry.Gap = selection->set.Gap;
  selection_ =
      SelectionOf(selection->set, selection->inputs, selection->version, selection->target);
  selectedThisShowing_ = false;
  ShowSelection();
}

void ToothDesign::ListView1KeyPress(char key) {
  if (key == kEnterKey) SelectSolution();
}

std::optional<HandOver> ToothDesign::HandOverOf(bool entered) const {
  const SolutionRecord& r = selection_->set;
  return HandOver{r.Z1, r.ZS, r.Z2, RatioOfTeeth(s_.Version, r.Z1, r.Z2).value_or(s_.Ratio),
                  entered};
}

void ToothDesign::Button2Click() {
  StopSearch();
  // Without a selection since the list was last filled there is no ratio to hand over; nor
  // when the main window's ratio changed since.
  handOver_.reset();
  if (selection_ && selectedSinceFilled_ && !s_.RatioChanged) handOver_ = HandOverOf(true);
  view_.CloseWindow();
}

void ToothDesign::FormClose() {
  StopSearch();
  // The close box is no "Back": a set selected during this showing still gives the main window
  // its ratio, but the next search keeps its target.
  handOver_.reset();
  if (selection_ && selectedThisShowing_) handOver_ = HandOverOf(false);
}

void ToothDesign::Button3Click() {
  AbandonSearch();
  view_.CloseWindow();
  view_.EndProgram();
}

void ToothDesign::Button4Click() {
  s_.ListErased = true;
  StopSearch();
  view_.SetText(C::Label39, "");
  ClearSolutions();
  ResetSelectionLabels();
  view_.PaintSketchWhite();
  sketchReady_ = false;
}

void ToothDesign::ResetSelectionLabels() {
  selection_.reset();
  selectedThisShowing_ = false;
  for (C label : {C::Label28, C::Label30, C::Label32}) view_.SetText(label, "z  = ");
  for (C label : {C::Label34, C::Label36, C::Label38}) view_.SetText(label, "x  = ");
  view_.SetText(C::Label49, "u  = ");
  view_.SetText(C::Label59, "a  = ");
  view_.ShowSelectionChecks({});
}

void ToothDesign::FormShow() {
  selectedThisShowing_ = false;
  handOver_.reset();
  if (!s_.RatioChanged) return;
  view_.SetText(C::Label39, "");
  ClearSolutions();
  ResetSelectionLabels();
  view_.PaintSketchWhite();
  sketchReady_ = false;
}

void ToothDesign::FormDestroy() {
  AbandonSearch();
  ClearSolutions();
}

}  // namespace planetary
