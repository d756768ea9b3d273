// The selected set and the load case for the data sheet.

#include "core/data_sheet/design_source.h"

#include <numbers>

namespace planetary::data_sheet {

std::optional<SheetSet> SelectedSheetSet(const ToothDesign& design, const GearTrain& state) {
  const std::optional<ShownSelection>& shown = design.Shown();
  if (!shown) return std::nullopt;
  constexpr double kDegree = std::numbers::pi / 180;
  const SolutionRecord& r = shown->set;
  SheetSet s;
  s.set = {r.Z1,
           r.ZS,
           r.Z2,
           r.X1,
           r.XS,
           r.X2,
           shown->mn,
           shown->alphaNDeg * kDegree,
           shown->betaDeg * kDegree,
           shown->haS,
           r.Aw};
  s.ratio = shown->ratio;
  s.target = state.RatioEntered;
  s.deviation = r.Deviation;
  return s;
}

LoadState LoadOf(const ToothDesign& design, const GearTrain& state) {
  return {state.Version, state.T1, state.N1, state.NU, design.Inputs.K};
}

}  // namespace planetary::data_sheet
