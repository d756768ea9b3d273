// The tooth sets of a search, its evaluation count and its cut into units.

#include "core/search/search_plan.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace planetary {
namespace {

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > kMost / a) return kMost;
  return a * b;
}

// About this many evaluations per unit, and so many units at most: small enough to balance
// the workers at the end, large enough that taking a unit costs nothing measurable.
constexpr std::uint64_t kUnitEvaluations = std::uint64_t{1} << 16;
constexpr std::uint64_t kMostUnits = std::uint64_t{1} << 16;

}  // namespace

SearchPlan::SearchPlan(const SearchSetup& setup, PlanLimits limits) : zSMin_(setup.ZSMin) {
  if (!Searchable(setup)) return;
  zSCount_ = setup.ZSMax >= setup.ZSMin
                 ? static_cast<std::uint64_t>(std::int64_t{setup.ZSMax} - setup.ZSMin + 1)
                 : 0;
  if (zSCount_ == 0) return;
  for (std::int64_t z1 = setup.Z1Min; z1 <= setup.Z1Max; ++z1) {
    const RingTeeth w = RingWindow(setup.Version, setup.RatioLow, setup.RatioHigh, setup.Z2Max, z1);
    if (w.low + 1 > w.high) continue;
    const auto begin = static_cast<std::uint32_t>(ring_.size());
    for (std::int64_t z2 = w.low + 1; z2 <= w.high; ++z2) {
      if (Assembles(z1, z2, setup.K)) ring_.push_back(static_cast<std::uint16_t>(z2));
    }
    const auto count = static_cast<std::uint32_t>(ring_.size() - begin);
    if (count == 0) continue;
    suns_.push_back({static_cast<int>(z1), begin, count, sets_});
    sets_ += count * zSCount_;
  }
  n1_ = setup.X1.Size();
  nS_ = setup.XS.Size();
  rows_ = Times(sets_, n1_);
  evaluations_ = Times(rows_, nS_);
  if (evaluations_ == 0) return;

  const std::uint64_t target = std::max(kUnitEvaluations, evaluations_ / kMostUnits);
  rowsPerUnit_ = std::max<std::uint64_t>(1, target / nS_);
  if (n1_ <= limits.keptX1) {
    x1_.reserve(n1_);
    for (double x1 : setup.X1) x1_.push_back(x1);
  } else {
    rowsPerUnit_ = Times(std::max<std::uint64_t>(1, rowsPerUnit_ / n1_), n1_);
  }
  units_ = static_cast<std::size_t>(rows_ / rowsPerUnit_ + (rows_ % rowsPerUnit_ != 0));
  ClassifyShifts(setup, limits);
}

void SearchPlan::ClassifyShifts(const SearchSetup& setup, const PlanLimits& limits) {
  if (x1_.empty() || Times(n1_, nS_) > limits.tablePairs) return;
  std::vector<double> xS;
  xS.reserve(nS_);
  for (double x : setup.XS) xS.push_back(x);
  // Equal sums lie on one diagonal i1 + iS of a grid formed by repeated addition; a few
  // distinct sums per diagonal are looked for, and a sum not found gets a class of its own
  // (two classes with one sum only cost a second solution).
  struct Seen {
    std::uint64_t bits;
    std::uint32_t cls;
  };
  constexpr std::size_t kSeenPerDiagonal = 16;
  std::vector<std::vector<Seen>> diagonals(n1_ + nS_ - 1);
  shiftClass_.resize(n1_ * nS_);
  for (std::uint64_t i1 = 0; i1 < n1_; ++i1) {
    for (std::uint64_t iS = 0; iS < nS_; ++iS) {
      const double sum = x1_[i1] + xS[iS];
      const std::uint64_t bits = std::bit_cast<std::uint64_t>(sum);
      std::vector<Seen>& seen = diagonals[i1 + iS];
      const auto found =
          std::find_if(seen.begin(), seen.end(), [bits](const Seen& s) { return s.bits == bits; });
      std::uint32_t cls = 0;
      if (found != seen.end()) {
        cls = found->cls;
      } else {
        if (classSums_.size() == limits.classes) {
          shiftClass_.clear();
          shiftClass_.shrink_to_fit();
          classSums_.clear();
          classSums_.shrink_to_fit();
          return;
        }
        cls = static_cast<std::uint32_t>(classSums_.size());
        classSums_.push_back(sum);
        if (seen.size() < kSeenPerDiagonal) seen.push_back({bits, cls});
      }
      shiftClass_[i1 * nS_ + iS] = cls;
    }
  }
}

int SearchPlan::LeastToothSum() const {
  return suns_.empty() ? 0 : suns_.front().z1 + zSMin_;
}

int SearchPlan::GreatestToothSum() const {
  return suns_.empty() ? 0 : suns_.back().z1 + zSMin_ + static_cast<int>(zSCount_) - 1;
}

SearchPlan::Span SearchPlan::UnitRows(std::size_t unit) const {
  const std::uint64_t first = Times(unit, rowsPerUnit_);
  if (first >= rows_) return {rows_, 0};
  return {first, std::min(rowsPerUnit_, rows_ - first)};
}

SearchPlan::Row SearchPlan::RowAt(std::uint64_t row) const {
  Row r;
  const std::uint64_t set = row / n1_;
  r.i1 = row % n1_;
  const auto after =
      std::upper_bound(suns_.begin(), suns_.end(), set,
                       [](std::uint64_t s, const Sun& sun) { return s < sun.firstSet; });
  r.sun = static_cast<std::size_t>(after - suns_.begin()) - 1;
  const Sun& sun = suns_[r.sun];
  const std::uint64_t within = set - sun.firstSet;
  r.zS = zSMin_ + static_cast<int>(within / sun.ringCount);
  r.ring = static_cast<std::uint32_t>(within % sun.ringCount);
  return r;
}

void SearchPlan::Next(Row& r) const {
  if (++r.i1 < n1_) return;
  r.i1 = 0;
  if (++r.ring < suns_[r.sun].ringCount) return;
  r.ring = 0;
  if (static_cast<std::uint64_t>(++r.zS - zSMin_) < zSCount_) return;
  r.zS = zSMin_;
  ++r.sun;
}

std::uint64_t SearchEvaluations(const SearchSetup& setup) {
  return SearchPlan(setup, PlanLimits{0, 0, 0}).Evaluations();
}

}  // namespace planetary
