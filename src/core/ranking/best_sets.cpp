// Insertion into a short sorted list, and the merge of two.

#include "core/ranking/best_sets.h"

#include <algorithm>
#include <iterator>

namespace planetary::ranking {

void BestSets::Offer(const RankedSet& set) {
  if (most_ == 0) return;
  if (sets_.size() == most_ && !RanksBefore(set, sets_.back())) return;
  if (sets_.size() == most_) sets_.pop_back();
  sets_.insert(std::upper_bound(sets_.begin(), sets_.end(), set, RanksBefore), set);
}

void BestSets::Merge(const BestSets& other) {
  std::vector<RankedSet> merged;
  merged.reserve(std::min(most_, sets_.size() + other.sets_.size()));
  std::merge(sets_.begin(), sets_.end(), other.sets_.begin(), other.sets_.end(),
             std::back_inserter(merged), RanksBefore);
  if (merged.size() > most_) merged.resize(most_);
  sets_ = std::move(merged);
}

}  // namespace planetary::ranking
