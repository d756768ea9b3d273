// Gear sets of listed rows and the small store of their checks.

#include "core/tooth_design/solution_checks.h"

namespace planetary {

checks::GearSet RowGearSet(const ToothDesign& design, std::size_t row) {
  // A copy: the list may make its records on demand.
  const SolutionRecord record = design.Solution(row);
  return GearSetOf(record, design.Inputs);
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
