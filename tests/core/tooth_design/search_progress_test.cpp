// The progress figures of a search: the share done that fills the bar, and the time left,
// which counts only the evaluations still to do.

#include "core/tooth_design/search_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace planetary {
namespace {

struct FractionCase {
  const char* name;
  std::uint64_t done, total;
  double fraction;
};
std::ostream& operator<<(std::ostream& os, const FractionCase& c) {
  return os << c.name;
}

class ProgressFractionOf : public testing::TestWithParam<FractionCase> {};

TEST_P(ProgressFractionOf, IsTheShareDone) {
  const FractionCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ProgressFraction(c.done, c.total), c.fraction);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, ProgressFractionOf,
    testing::Values(FractionCase{"Start", 0, 8, 0}, FractionCase{"Quarter", 2, 8, 0.25},
                    FractionCase{"Third", 1, 3, 1.0 / 3}, FractionCase{"Done", 8, 8, 1},
                    // nothing to evaluate: the search is complete at once
                    FractionCase{"NoEvaluations", 0, 0, 1},
                    // 2^62 of 2^63, beyond any product with the bar's steps in 64 bits
                    FractionCase{"HugeCounts", std::uint64_t{1} << 62, std::uint64_t{1} << 63,
                                 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeftCase {
  const char* name;
  double busySeconds;
  std::uint64_t done, total;
  double secondsLeft;
};
std::ostream& operator<<(std::ostream& os, const LeftCase& c) {
  return os << c.name;
}

class RemainingSecondsOf : public testing::TestWithParam<LeftCase> {};

// The pace is busy / done seconds an evaluation; the time left that pace times total - done.
TEST_P(RemainingSecondsOf, CountsOnlyTheWorkLeft) {
  const LeftCase& c = GetParam();
  EXPECT_DOUBLE_EQ(RemainingSeconds(c.busySeconds, c.done, c.total), c.secondsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, RemainingSecondsOf,
    testing::Values(
        // half of a 20 s search: 10 s run, 10 s left (not the 20 s of the whole)
        LeftCase{"Half", 10, 500, 1000, 10},
        // 5 s for a quarter: 3 quarters at 5 s each
        LeftCase{"Quarter", 5, 250, 1000, 15},
        // 15 s for three quarters: one quarter at 5 s
        LeftCase{"ThreeQuarters", 15, 750, 1000, 5},
        // 3 s for 10^8 of 3·10^8: 2·10^8 at 3·10^-8 s each
        LeftCase{"LargeCounts", 3, 100'000'000, 300'000'000, 6},
        // no pace before the first evaluation, nothing left at the end
        LeftCase{"NothingDoneYet", 0.5, 0, 1000, 0}, LeftCase{"AllDone", 20, 1000, 1000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetary
