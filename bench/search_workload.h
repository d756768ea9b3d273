#pragma once
// The broad search of the benchmarks: version 3, u = 4, three satellites, 5 % tolerance,
// z1 and zS 5…60, z2 up to 300, x1 and xS -0.5…1 in steps of 0.05, x2 -5…0, 20°, spur gears,
// module 1, h*aS 1 (about 1.3·10⁷ mesh evaluations, 8·10⁵ listed sets).

#include <cstddef>

#include "core/tooth_design/tooth_design.h"

namespace planetary {

// The sets the workload lists: the benchmarks refuse to report on a search that found others.
// Sets whose sun–satellite mesh has no working pressure angle are not among them.
inline constexpr std::size_t kSearchWorkloadRows = 809999;

// Sets the workload's inputs on a design whose window was created from the main window's
// start values (version 3, u = 4, 20°, β 0, module 1, h*aS 1).
inline void SetSearchWorkload(ToothDesign& design) {
  design.Inputs.K = 3;
  design.Inputs.Tolerance = 5;
  design.Inputs.Z1Min = 5, design.Inputs.Z1Max = 60;
  design.Inputs.ZSMin = 5, design.Inputs.ZSMax = 60;
  design.Inputs.Z2Max = 300;
  design.Inputs.XStep = 0.05;
  design.Inputs.X1Min = -0.5, design.Inputs.X1Max = 1;
  design.Inputs.XSMin = -0.5, design.Inputs.XSMax = 1;
  design.Inputs.X2Min = -5, design.Inputs.X2Max = 0;
}

}  // namespace planetary
