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
#include "core/search/sun_mesh_table.h"

namespace planetary {

class SearchControl {
 public:
  // Called between coefficient rows (and within very long rows) with the evaluations made
  // since the last call; false stops the unit. It may block while the search is held.
  virtual bool GoOn(std::uint64_t evaluated) = 0;

 protected:
  ~SearchControl() = default;
};

// One per thread; the table of solved sun–satellite meshes may be shared by all, or absent
// (then every pair is solved where it is evaluated).
class UnitSearch {
 public:
  UnitSearch(const SearchSetup& setup, const SearchPlan& plan, SunMeshTable* table);

  // Appends the sets of `unit` that pass every test to `out`; false when stopped. `out` grows
  // to no more than the unit's evaluations beyond what it held. May throw std::bad_alloc.
  bool Run(std::uint64_t unit, std::vector<ListedSet>& out, SearchControl& control);

 private:
  // `count` evaluations of the row of p.i1 from p.iS on, with the grid values x1 and xS there.
  bool RunRow(const SearchPlan::Position& p, double x1, double xS, std::uint64_t count,
              std::vector<ListedSet>& out, std::size_t most, SearchControl& control);

  const SearchSetup& setup_;
  const SearchPlan& plan_;
  SunMeshTable* table_;
};

}  // namespace planetary
