#pragma once
// What a ranking of listed sets asks: the rating's inputs, the order of the sets and how many of
// the best it keeps.

#include "core/strength/set_rating.h"

namespace planetary::ranking {

enum class Criterion {
  kLeastMass,       // the stage's mass at the face width it needs
  kLeastFaceWidth,  // the face width needed
  kLargestSafety    // the weakest safety at the rating's face width, over its required value
};

inline constexpr int kLeastBest = 1, kMostBest = 1000, kDefaultBest = 20;

struct RankingRule {
  strength::RatingInputs rating;
  Criterion criterion = Criterion::kLeastMass;
  int best = kDefaultBest;  // kLeastBest … kMostBest
};

}  // namespace planetary::ranking
