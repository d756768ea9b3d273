// The columns of a listed set, recomputed with the formulas and the operation order of the
// search and of the list it appended to.

#include "core/search/listed_set.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/gear/arrangement.h"

namespace planetary {

double RatioDeviation(const SearchSetup& setup, int z1Teeth, int z2Teeth) {
  // The ratio of the found teeth in the search's version, as the version table forms it.
  const Arrangement& arrangement = ArrangementOf(setup.Version);
  const double r = arrangement.blockedKind
                       ? arrangement.fromTeeth(z1Teeth, z2Teeth,
                                               static_cast<double>(std::int64_t{z1Teeth} + z2Teeth))
                       : 0;
  double deviation = r / setup.RatioEntered - 1;
  deviation = deviation * 100;
  return deviation;
}

ListedRow ListGrids::Row(const ListedSet& set) const {
  const std::uint64_t pair = set.Pair(), nS = xS_.Size();
  return {set.z1, set.zS, set.z2, x1_[pair / nS], xS_[pair % nS]};
}

FullRow Recompute(const SearchSetup& setup, const ListedSet& set) {
  const std::uint64_t pair = set.Pair(), nS = setup.XS.Size();
  return Recompute(setup, ListedRow{set.z1, set.zS, set.z2, setup.X1.ValueAt(pair / nS),
                                    setup.XS.ValueAt(pair % nS)});
}

FullRow Recompute(const SearchSetup& setup, const ListedRow& set) {
  FullRow row;
  row.z1 = set.z1, row.zS = set.zS, row.z2 = set.z2;
  row.x1 = set.x1, row.xS = set.xS;
  row.gapShown = setup.K >= 3;
  const Teeth teeth{row.z1, row.zS, row.z2};
  const Shifts shifts{set.x1, set.xS};
  const std::optional<Mesh> mesh = SolveMesh(setup.Mesh, teeth, shifts);
  if (!mesh) {
    // Never for a set the search listed.
    row.x2 = row.gap = row.aw = std::numeric_limits<double>::quiet_NaN();
  } else {
    row.x2 = mesh->X2;
    row.aw = mesh->Aw;
    row.gap = setup.K > 2 ? SatelliteGap(setup.Mesh, teeth, shifts, *mesh) : setup.Gap;
  }
  row.deviation = RatioDeviation(setup, row.z1, row.z2);
  row.x2 = ListedX2(row.x2);
  if (std::abs(row.deviation) < 0.002) row.deviation = 0;
  return row;
}

}  // namespace planetary
