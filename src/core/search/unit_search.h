#pragma once
// The search of one work unit: every coefficient pair of its rows through the mesh geometry,
// the accepted sets appended in the order of the sequential search. Pure: it reads only the
// setup and the plan, and asks its control between rows whether to go on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/search_plan.h"
#include "core/search/search_setup.h"

namespace planetary {

class SearchControl {
 public:
  // Called between coefficient rows (and within very long rows) with the evaluations made
  // since the last call; false stops the unit. It may block while the search is held.
  virtual bool GoOn(std::uint64_t evaluated) = 0;

 protected:
  ~SearchControl() = default;
};

// One per thread: it keeps the solved sun–satellite meshes of the tooth sum at hand.
class UnitSearch {
 public:
  // May throw std::bad_alloc.
  UnitSearch(const SearchSetup& setup, const SearchPlan& plan);

  // Appends the sets of `unit` that pass every test to `out`; false when stopped. May throw
  // std::bad_alloc.
  bool Run(std::size_t unit, std::vector<ListedSet>& out, SearchControl& control);

 private:
  struct Solved {
    double cosAlphaTW1 = 0;  // NaN: the pair has no working pressure angle
    std::int32_t sum = -1;   // the tooth sum z1 + zS it was solved for
  };
  bool RunRow(const SearchPlan::Row& row, double x1, std::vector<ListedSet>& out,
              SearchControl& control);

  const SearchSetup& setup_;
  const SearchPlan& plan_;
  std::vector<Solved> solved_;  // by shift class
};

}  // namespace planetary
