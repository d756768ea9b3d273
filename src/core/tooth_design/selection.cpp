// The selection of a listed row, worked once.

#include "core/tooth_design/selection.h"

#include "core/gear/hand_over.h"

namespace planetary {

checks::GearSet GearSetOf(const SolutionRecord& record, const DesignInputs& in) {
  return {record.Z1, record.ZS, record.Z2, record.X1, record.XS, record.X2,
          in.Mn,     in.AlphaN, in.Beta,   in.HaS,    record.Aw};
}

Selection SelectionOf(const SolutionRecord& row, const DesignInputs& inputs, int version,
                      double target) {
  Selection s;
  s.set = row;
  s.inputs = inputs;
  s.version = version;
  s.ratio = RatioOfTeeth(version, row.Z1, row.Z2).value_or(0);
  s.target = target;
  const checks::GearSet set = GearSetOf(row, inputs);
  s.geometry = checks::DeriveGeometry(set);
  s.checks = checks::CheckGearSet(s.geometry);
  s.texts = checks::DescribeChecks(set, s.checks);
  return s;
}

}  // namespace planetary
