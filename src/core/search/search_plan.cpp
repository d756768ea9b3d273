// The tooth sets of a search, its evaluation count and its cut into units.

#include "core/search/search_plan.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/search/listed_set.h"

namespace planetary {
namespace {

constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > kMost / a) return kMost;
  return a * b;
}

// The table of shift classes is formed along the diagonals of the grid; so many at most.
constexpr std::uint64_t kMostDiagonals = std::uint64_t{1} << 14;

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
  pairs_ = Times(n1_, nS_);
  evaluations_ = Times(sets_, pairs_);
  if (evaluations_ == 0) return;
  if (pairs_ > kMostListedPairs) {
    listable_ = false;
    return;
  }
  unitEvaluations_ = std::max<std::uint64_t>(1, limits.unitEvaluations);
  units_ = evaluations_ / unitEvaluations_ + (evaluations_ % unitEvaluations_ != 0);
  ClassifyShifts(setup, limits);
}

void SearchPlan::ClassifyShifts(const SearchSetup& setup, const PlanLimits& limits) {
  if (pairs_ > limits.tablePairs || n1_ + nS_ > kMostDiagonals) return;
  std::vector<double> x1, xS;
  x1.reserve(n1_);
  xS.reserve(nS_);
  for (double x : setup.X1) x1.push_back(x);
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
      const double sum = x1[i1] + xS[iS];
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

SearchPlan::Span SearchPlan::UnitSpan(std::uint64_t unit) const {
  if (unit >= units_) return {evaluations_, 0};
  const std::uint64_t first = unit * unitEvaluations_;
  return {first, std::min(unitEvaluations_, evaluations_ - first)};
}

SearchPlan::Position SearchPlan::PositionAt(std::uint64_t evaluation) const {
  Position p;
  const std::uint64_t set = evaluation / pairs_, pair = evaluation % pairs_;
  p.i1 = pair / nS_;
  p.iS = pair % nS_;
  const auto after =
      std::upper_bound(suns_.begin(), suns_.end(), set,
                       [](std::uint64_t s, const Sun& sun) { return s < sun.firstSet; });
  p.sun = static_cast<std::size_t>(after - suns_.begin()) - 1;
  const Sun& sun = suns_[p.sun];
  const std::uint64_t within = set - sun.firstSet;
  p.zS = zSMin_ + static_cast<int>(within / sun.ringCount);
  p.ring = static_cast<std::uint32_t>(within % sun.ringCount);
  return p;
}

void SearchPlan::NextToothSet(Position& p) const {
  p.i1 = p.iS = 0;
  if (++p.ring < suns_[p.sun].ringCount) return;
  p.ring = 0;
  if (static_cast<std::uint64_t>(++p.zS - zSMin_) < zSCount_) return;
  p.zS = zSMin_;
  ++p.sun;
}

std::size_t SearchPlan::BytesUsed() const {
  return suns_.capacity() * sizeof(Sun) + ring_.capacity() * sizeof(std::uint16_t) +
         shiftClass_.capacity() * sizeof(std::uint32_t) + classSums_.capacity() * sizeof(double);
}

std::uint64_t SearchEvaluations(const SearchSetup& setup) {
  return SearchPlan(setup, PlanLimits{1, 0, 0}).Evaluations();
}

}  // namespace planetary
