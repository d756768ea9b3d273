// The selected set and the load case for the data sheet.

#include "core/data_sheet/design_source.h"

namespace planetary::data_sheet {

SheetSet SheetSetOf(const Selection& selection) {
  SheetSet s;
  s.set = selection.geometry.set;
  s.ratio = selection.ratio;
  s.target = selection.target;
  s.deviation = selection.set.Deviation;
  s.derived = selection.geometry;
  s.results = selection.checks;
  return s;
}

LoadState LoadOf(const GearTrain& state, const Selection& selection) {
  return {state.Version, state.T1, state.N1, state.NU, selection.inputs.K};
}

}  // namespace planetary::data_sheet
