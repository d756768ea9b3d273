#pragma once
// The gear set the "Selected solution" group shows, with the design inputs in force when it was
// selected: what the group reads out and copies.

#include "core/tooth_design/solution_record.h"

namespace planetary {

struct ShownSelection {
  SolutionRecord set;
  double ratio = 0;      // u of the set in the version of the selection
  double mn = 0;         // normal module [mm]
  double alphaNDeg = 0;  // normal pressure angle [°]
  double betaDeg = 0;    // helix angle [°]
  double haS = 0;        // addendum factor
};

}  // namespace planetary
