#pragma once
// The best sets of a ranking: the N smallest keys, ties in list order.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/strength/set_rating.h"

namespace planetary::ranking {

// A ranked set as the ranking shows it, its figures at the face width of the rating's inputs
// unless said otherwise.
struct RankedSet {
  double key = 0;         // ascending: the mass, the face width, or minus the weakest margin
  std::uint64_t row = 0;  // in the list, from 0
  int z1 = 0, zS = 0, z2 = 0;
  double x1 = 0, xS = 0, x2 = 0;  // x2 as listed
  double aw = 0;                  // [mm]
  double requiredWidth = 0;       // face width needed [mm]; NaN without a value
  double mass = 0;                // [kg] at the face width needed; NaN without a value
  strength::Figure weakest = strength::Figure::kContactSun;
  double weakestSafety = 0;  // SH or SF of the weakest figure
  double weakestMargin = 0;  // that safety over its required value
};

inline bool RanksBefore(const RankedSet& a, const RankedSet& b) {
  return a.key < b.key || (a.key == b.key && a.row < b.row);
}

class BestSets {
 public:
  explicit BestSets(std::size_t most = 0) : most_(most) { sets_.reserve(most); }
  // Keeps `set` when it ranks among the best so far.
  void Offer(const RankedSet& set);
  // Keeps the best of both.
  void Merge(const BestSets& other);
  // The key a set must beat or meet to be kept: infinite until `most` sets are kept.
  double WorstKey() const {
    return sets_.size() < most_ ? std::numeric_limits<double>::infinity() : sets_.back().key;
  }
  const std::vector<RankedSet>& Sets() const { return sets_; }
  std::size_t Most() const { return most_; }
  void Clear() { sets_.clear(); }

 private:
  std::size_t most_;
  std::vector<RankedSet> sets_;  // best first
};

}  // namespace planetary::ranking
