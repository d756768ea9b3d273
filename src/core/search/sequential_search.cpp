// Every unit of the plan in order on one thread.

#include "core/search/sequential_search.h"

#include <new>
#include <vector>

#include "core/search/search_plan.h"
#include "core/search/unit_search.h"

namespace planetary {
namespace {

class Unstoppable final : public SearchControl {
 public:
  bool GoOn(std::uint64_t) override { return true; }
};

}  // namespace

SearchOutcome SearchSequential(const SearchSetup& setup, RowSink& sink) {
  try {
    const SearchPlan plan(setup);
    if (!plan.Listable()) return SearchOutcome::ListFull;
    SunMeshTable table(setup, plan);
    UnitSearch search(setup, plan, &table);
    Unstoppable control;
    std::vector<ListedSet> sets;
    for (std::uint64_t unit = 0; unit < plan.Units(); ++unit) {
      sets.clear();
      search.Run(unit, sets, control);
      if (sink.Append(sets) < sets.size()) return SearchOutcome::ListFull;
    }
  } catch (const std::bad_alloc&) {
    return SearchOutcome::ListFull;
  }
  return SearchOutcome::Complete;
}

}  // namespace planetary
