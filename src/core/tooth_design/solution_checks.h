#pragma once
// The engineering checks of listed sets: the gear set of a row, and the checks of the rows a
// repaint asks for. The checks run only when a row is shown or selected, never in the search.

#include <array>
#include <cstddef>

#include "core/checks/gear_checks.h"
#include "core/tooth_design/selection.h"
#include "core/tooth_design/solution_record.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

// The row's teeth, shifts and centre distance with the design's module, angles and addendum
// factor as they are now.
checks::GearSet RowGearSet(const ToothDesign& design, std::size_t row);

// The checks of the last rows asked for, one slot per row modulo kRows: a repaint asks for
// every cell and role of a row, and a screen of rows fits without evicting its own.
class RowChecks {
 public:
  static constexpr std::size_t kRows = 64;
  checks::GearSetChecks Of(std::size_t row, const checks::GearSet& set);

 private:
  struct Slot {
    bool filled = false;
    checks::GearSet set;
    checks::GearSetChecks checks;
  };
  std::array<Slot, kRows> slots_{};
};

}  // namespace planetary
