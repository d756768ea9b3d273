#pragma once
// Today's search of the design window as the reference: its inputs as a search setup, and the
// rows it lists.

#include <vector>

#include "core/gear/gear_train.h"
#include "core/search/search_setup.h"
#include "core/tooth_design/tooth_design.h"
#include "design_fixture.h"

namespace planetary {

// The inputs the design's next search reads (ranges normalised as Start does).
inline SearchInputs InputsOf(ToothDesign& d, const GearTrain& s) {
  d.NormalizeRanges();
  SearchInputs in;
  in.version = s.Version;
  in.ratioEntered = s.RatioEntered;
  in.tolerance = d.Inputs.Tolerance;
  in.k = d.Inputs.K;
  in.z1Min = d.Inputs.Z1Min, in.z1Max = d.Inputs.Z1Max;
  in.zSMin = d.Inputs.ZSMin, in.zSMax = d.Inputs.ZSMax;
  in.z2Max = d.Inputs.Z2Max;
  in.xStep = d.Inputs.XStep;
  in.x1Min = d.Inputs.X1Min, in.x1Max = d.Inputs.X1Max;
  in.xSMin = d.Inputs.XSMin, in.xSMax = d.Inputs.XSMax;
  in.x2Min = d.Inputs.X2Min, in.x2Max = d.Inputs.X2Max;
  in.mn = d.Inputs.Mn, in.alphaN = d.Inputs.AlphaN, in.beta = d.Inputs.Beta, in.haS = d.Inputs.HaS;
  in.gap = d.Geometry.Gap;
  return in;
}

// A design window with its inputs changed by `set`, its search setup taken before Start and
// the rows of that Start.
struct DesignRun {
  template <typename Set>
  explicit DesignRun(Set set) {
    set(f.state, f.design);
    setup = MakeSearchSetup(InputsOf(f.design, f.state));
    f.Start();
    rows = Records(f.design);
  }
  DesignFixture f;
  SearchSetup setup;
  std::vector<SolutionRecord> rows;
};

}  // namespace planetary
