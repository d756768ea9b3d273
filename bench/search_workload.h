#pragma once
// The broad search of the benchmarks: version 3, u = 4, three satellites, 5 % tolerance,
// z1 and zS 5…60, z2 up to 300, x1 and xS -0.5…1 in steps of 0.05, x2 -5…0, 20°, spur gears,
// module 1, h*aS 1 (about 1.3·10⁷ mesh evaluations, 8·10⁵ listed sets).

#include <cstddef>
#include <numbers>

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

// The same inputs for the core's search, at a shift step of `step` (0.01: 20,317,201 rows).
inline SearchInputs SearchWorkloadInputs(double step) {
  SearchInputs in;
  in.version = 3, in.ratioEntered = 4, in.tolerance = 5, in.k = 3;
  in.z1Min = 5, in.z1Max = 60, in.zSMin = 5, in.zSMax = 60, in.z2Max = 300;
  in.xStep = step;
  in.x1Min = -0.5, in.x1Max = 1, in.xSMin = -0.5, in.xSMax = 1, in.x2Min = -5, in.x2Max = 0;
  in.mn = 1, in.alphaN = 20 * std::numbers::pi / 180, in.beta = 0, in.haS = 1;
  return in;
}

}  // namespace planetary
