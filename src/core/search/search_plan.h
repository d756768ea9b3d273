#pragma once
// The work of one search cut into units. The search visits, in order, every tooth set
// (z1, zS, z2) of the ring windows that passes the assembly condition, and for each the rows
// of the coefficient grid (one x1, every xS). A unit is a run of consecutive evaluations of a
// fixed number, whatever the grids: it may start and end inside a row, so a unit is bounded in
// time and in the sets it lists at any step. Units in index order are the sequential search.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/search/search_setup.h"

namespace planetary {

// How large the units, the table of shift classes and its classes may grow.
struct PlanLimits {
  std::uint64_t unitEvaluations = std::uint64_t{1} << 14;  // evaluations of one unit
  std::uint64_t tablePairs = std::uint64_t{1} << 22;       // coefficient pairs given a class
  std::uint32_t classes = std::uint32_t{1} << 18;          // classes of equal shift sums
};

class SearchPlan {
 public:
  // May throw std::bad_alloc.
  explicit SearchPlan(const SearchSetup& setup, PlanLimits limits = {});

  // Mesh evaluations of the whole search; saturates at the largest count.
  std::uint64_t Evaluations() const { return evaluations_; }
  std::uint64_t Units() const { return units_; }
  std::uint64_t X1Values() const { return n1_; }
  std::uint64_t XSValues() const { return nS_; }
  // Every pair of the grids has a position a listed set can hold; a search whose grids have
  // more pairs has no units.
  bool Listable() const { return listable_; }

  // The evaluations of a unit: the first in the order of the search and how many.
  struct Span {
    std::uint64_t first = 0, count = 0;
  };
  Span UnitSpan(std::uint64_t unit) const;
  std::uint64_t UnitEvaluations(std::uint64_t unit) const { return UnitSpan(unit).count; }
  // The most evaluations, and so the most listed sets, of any unit.
  std::uint64_t MostUnitEvaluations() const { return unitEvaluations_; }

  // An evaluation: its tooth set and the positions of its x1 and xS in their grids.
  struct Position {
    std::size_t sun = 0;  // index of the sun tooth number
    int zS = 0;
    std::uint32_t ring = 0;  // index of z2 among the sun's ring teeth
    std::uint64_t i1 = 0, iS = 0;
  };
  Position PositionAt(std::uint64_t evaluation) const;
  // The first evaluation of the tooth set after that of `p`, in the order of the search.
  void NextToothSet(Position& p) const;

  int Z1(const Position& p) const { return suns_[p.sun].z1; }
  int Z2(const Position& p) const { return ring_[suns_[p.sun].ringBegin + p.ring]; }

  // Which coefficient pairs share a sum x1 + xS: pairs of one class have the same sum, so
  // the sun–satellite mesh of a tooth set is solved once per class. Empty when the grid is
  // too large for a table.
  const std::vector<std::uint32_t>& ShiftClass() const { return shiftClass_; }  // [i1·nS + iS]
  std::uint32_t ShiftClasses() const { return static_cast<std::uint32_t>(classSums_.size()); }
  // The sum x1 + xS of each class.
  const std::vector<double>& ClassSums() const { return classSums_; }
  // The least and greatest tooth sum z1 + zS of the search.
  int LeastToothSum() const;
  int GreatestToothSum() const;

  // The bytes the plan keeps (while it is formed it takes more for a moment).
  std::size_t BytesUsed() const;

 private:
  struct Sun {
    int z1 = 0;
    std::uint32_t ringBegin = 0, ringCount = 0;
    std::uint64_t firstSet = 0;  // index of its first tooth set in the search's order
  };
  void ClassifyShifts(const SearchSetup& setup, const PlanLimits& limits);

  std::vector<Sun> suns_;  // sun tooth numbers with at least one ring tooth number
  std::vector<std::uint16_t> ring_;
  int zSMin_ = 0;
  std::uint64_t zSCount_ = 0;
  std::uint64_t sets_ = 0, n1_ = 0, nS_ = 0, pairs_ = 0, unitEvaluations_ = 1;
  std::uint64_t evaluations_ = 0;
  std::uint64_t units_ = 0;
  bool listable_ = true;
  std::vector<std::uint32_t> shiftClass_;
  std::vector<double> classSums_;
};

// The mesh evaluations of a search, counted without keeping grids or tables (for the refusal
// of searches that cannot finish). May throw std::bad_alloc.
std::uint64_t SearchEvaluations(const SearchSetup& setup);

}  // namespace planetary
