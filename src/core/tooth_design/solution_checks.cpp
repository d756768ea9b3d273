// Gear sets of listed rows and the small store of their checks.

#include "core/tooth_design/solution_checks.h"

#include "core/gear/number_text.h"

namespace planetary {

checks::GearSet RowGearSet(const ToothDesign& design, std::size_t row) {
  // A copy: the list may make its records on demand.
  const SolutionRecord record = design.Solution(row);
  return GearSetOf(record, design.ListInputs());
}

std::string ListedInputsLine(const DesignInputs& in) {
  return "Checked with its search's inputs: mn = " + ShortestText(in.Mn) +
         " mm, \u03b1n = " + ShortestText(in.AlphaNDeg) +
         "\u00b0, \u03b2 = " + ShortestText(in.BetaDeg) + "\u00b0, h*aS = " + ShortestText(in.HaS);
}

checks::GearSetChecks RowChecks::Of(std::size_t row, const checks::GearSet& set) {
  // Keyed by the set itself, so a new list or a changed input never reads stale checks.
  Slot& slot = slots_[row % kRows];
  if (!slot.filled || !(slot.set == set)) {
    slot = {true, set, checks::CheckGearSet(set)};
  }
  return slot.checks;
}

}  // namespace planetary
