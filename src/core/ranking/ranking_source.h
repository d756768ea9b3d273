#pragma once
// The rule a ranking of the design's list takes: the data sheet's rating inputs (where the sheet
// has none yet, its defaults for the list's module and number of satellites; the face width and
// Kγ follow those unless entered, as on the sheet) and the main window's load case.

#include <optional>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/sheet_inputs.h"
#include "core/ranking/ranking_rule.h"

namespace planetary::ranking {

// Everything the rule is formed from, to tell when it changes.
struct RuleSource {
  std::optional<data_sheet::SheetInputs> sheet;  // none until the sheet has shown a set
  data_sheet::LoadState load;
  double mn = 0;       // of the list's search [mm]
  int satellites = 0;  // of the list's search
  Criterion criterion = Criterion::kLeastMass;
  int best = kDefaultBest;
  friend bool operator==(const RuleSource&, const RuleSource&) = default;
};

// The sheet's inputs for the list.
data_sheet::SheetInputs SheetInputsFor(const RuleSource& source);

RankingRule RuleFor(const RuleSource& source);

}  // namespace planetary::ranking
