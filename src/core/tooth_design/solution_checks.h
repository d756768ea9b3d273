#pragma once
// The engineering checks of listed sets: the gear set of a row, and the checks of the rows a
// repaint asks for. The checks run only when a row is shown or selected, never in the search.

#include <array>
#include <cstddef>
#include <string>

#include "core/checks/gear_checks.h"
#include "core/tooth_design/selection.h"
#include "core/tooth_design/solution_record.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary {

// The row's teeth, shifts and centre distance with the module, angles and addendum factor of
// the search that listed it, with which its centre distance was worked (GearSetOf): a module
// typed since changes the next search, not the rows listed.
checks::GearSet RowGearSet(const ToothDesign& design, std::size_t row);
// The last line of a row's checks, which names the inputs they were worked with:
// "Checked with its search's inputs: mn = 1 mm, αn = 20°, β = 0°, h*aS = 1".
std::string ListedInputsLine(const DesignInputs& in);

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
