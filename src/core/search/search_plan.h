#pragma once
// The work of one search cut into units. The search visits, in order, every tooth set
// (z1, zS, z2) of the ring windows that passes the assembly condition, and for each the rows
// of the coefficient grid (one x1, every xS). All rows cost the same, so a unit is a run of
// consecutive rows of about the same number of evaluations; units in index order are the
// sequential search.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/search/search_setup.h"

namespace planetary {

// How large the kept grids and tables may grow.
struct PlanLimits {
  std::uint64_t keptX1 = std::uint64_t{1} << 22;      // x1 values kept by position
  std::uint64_t tablePairs = std::uint64_t{1} << 22;  // coefficient pairs given a class
  std::uint32_t classes = std::uint32_t{1} << 18;     // classes of equal shift sums
};

class SearchPlan {
 public:
  // May throw std::bad_alloc.
  explicit SearchPlan(const SearchSetup& setup, PlanLimits limits = {});

  // Mesh evaluations of the whole search; saturates at the largest count.
  std::uint64_t Evaluations() const { return evaluations_; }
  std::size_t Units() const { return units_; }
  std::uint64_t X1Values() const { return n1_; }
  std::uint64_t XSValues() const { return nS_; }

  // The first row of a unit and the rows it holds.
  struct Span {
    std::uint64_t firstRow = 0, rows = 0;
  };
  Span UnitRows(std::size_t unit) const;
  std::uint64_t UnitEvaluations(std::size_t unit) const { return UnitRows(unit).rows * nS_; }

  // A row: its tooth set and the position of its x1 in the grid.
  struct Row {
    std::size_t sun = 0;  // index of the sun tooth number
    int zS = 0;
    std::uint32_t ring = 0;  // index of z2 among the sun's ring teeth
    std::uint64_t i1 = 0;
  };
  Row RowAt(std::uint64_t row) const;
  // The row after `r`, in the order of the search.
  void Next(Row& r) const;

  int Z1(const Row& r) const { return suns_[r.sun].z1; }
  int Z2(const Row& r) const { return ring_[suns_[r.sun].ringBegin + r.ring]; }

  // The x1 values by position, kept when the grid is small enough (then a unit may start in
  // the middle of a tooth set's rows); otherwise every unit holds whole tooth sets, which walk
  // the x1 grid to its end.
  const std::vector<double>& X1ByPosition() const { return x1_; }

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
  std::uint64_t sets_ = 0, n1_ = 0, nS_ = 0, rows_ = 0, rowsPerUnit_ = 1;
  std::uint64_t evaluations_ = 0;
  std::size_t units_ = 0;
  std::vector<double> x1_;
  std::vector<std::uint32_t> shiftClass_;
  std::vector<double> classSums_;
};

// The mesh evaluations of a search, counted without keeping grids or tables (for the refusal
// of searches that cannot finish). May throw std::bad_alloc.
std::uint64_t SearchEvaluations(const SearchSetup& setup);

}  // namespace planetary
