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
  in.tolerance = d.Tolerance;
  in.k = d.K;
  in.z1Min = d.Z1Min, in.z1Max = d.Z1Max;
  in.zSMin = d.ZSMin, in.zSMax = d.ZSMax;
  in.z2Max = d.Z2Max;
  in.xStep = d.XStep;
  in.x1Min = d.X1Min, in.x1Max = d.X1Max;
  in.xSMin = d.XSMin, in.xSMax = d.XSMax;
  in.x2Min = d.X2Min, in.x2Max = d.X2Max;
  in.mn = d.Mn, in.alphaN = d.AlphaN, in.beta = d.Beta, in.haS = d.HaS;
  in.gap = d.Gap;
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
