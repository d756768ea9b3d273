// The ranking's rule from the sheet's inputs and the load case.

#include "core/ranking/ranking_source.h"

#include <algorithm>

namespace planetary::ranking {

data_sheet::SheetInputs SheetInputsFor(const RuleSource& source) {
  data_sheet::SheetInputs inputs =
      source.sheet ? *source.sheet : data_sheet::DefaultInputs(source.mn, source.satellites, 0);
  // The ring's cutter has each set's satellite teeth unless its teeth were entered (0 stands for
  // the satellite's), as the sheet gives it the selected set's.
  data_sheet::FollowSet(inputs, source.mn, source.satellites, 0);
  return inputs;
}

RankingRule RuleFor(const RuleSource& source) {
  data_sheet::LoadState load = source.load;
  load.satellites = source.satellites;
  return {data_sheet::RatingInputsOf(SheetInputsFor(source), load.t1,
                                     data_sheet::SunSpeedOverCarrier(load), source.satellites),
          source.criterion, std::clamp(source.best, kLeastBest, kMostBest)};
}

}  // namespace planetary::ranking
