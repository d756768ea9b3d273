#include "core/search/coefficient_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace planetary {
namespace {

std::vector<double> Values(const CoefficientGrid& g) {
  std::vector<double> v;
  for (double x : g) {
    v.push_back(x);
    if (v.size() > 100000) break;
  }
  return v;
}

TEST(CoefficientGrid, FormsValuesByRepeatedAdditionAndDropsARoundedUpperEnd) {
  EXPECT_EQ(Values({0, 0.5, 0.1}),
            (std::vector<double>{0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5}));
  EXPECT_EQ(Values({0, 0.3, 0.1}), (std::vector<double>{0, 0.1, 0.2}));
  // The first value is (min - step) + step, not min itself.
  const double min = 0.1, step = 0.7;
  const double first = (min - step) + step;
  EXPECT_EQ(Values({min, 1, step}), (std::vector<double>{first, first + step}));
  EXPECT_NE((min - step) + step, min);
}

TEST(CoefficientGrid, MakesOnePassWhenTheStepIsZeroOrNoLongerMovesTheValue) {
  EXPECT_EQ(Values({0.25, 1, 0}), (std::vector<double>{0.25}));
  EXPECT_EQ(Values({2, 1, 0}), (std::vector<double>{}));
  EXPECT_EQ(Values({1e17, 2e17, 1}), (std::vector<double>{1e17}));
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Values({0, 1, kInf}).size(), 1u) << "the NaN of -inf + inf ends after a pass";
}

TEST(EffectiveStep, IsTheStepOnlyWhenTheRangeSpansIt) {
  EXPECT_EQ(EffectiveStep(-0.5, 1, 0.05), 0.05);
  EXPECT_EQ(EffectiveStep(0, 0.04, 0.05), 0);
  EXPECT_EQ(EffectiveStep(0, 0.05, 0.05), 0.05);
  EXPECT_EQ(EffectiveStep(0, 0, 0), 0);
}

struct GridCase {
  const char* name;
  CoefficientGrid grid;
};
std::ostream& operator<<(std::ostream& os, const GridCase& c) {
  return os << c.name;
}

class GridSize : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridSize, IsTheNumberOfValuesTheLoopSees) {
  const CoefficientGrid& g = GetParam().grid;
  std::uint64_t n = 0;
  for (auto it = g.begin(); it != g.end(); ++it) ++n;
  EXPECT_EQ(g.Size(), n);
}

// The value at a position is the walk's value there, bit for bit: every position of a short
// grid, every 997th and the last of a long one; the grid's value table gives the same.
TEST_P(GridSize, ValueAtAPositionIsTheValueTheLoopReachesThere) {
  const CoefficientGrid& g = GetParam().grid;
  const GridValues values(g);
  const std::uint64_t n = g.Size();
  ASSERT_EQ(values.Size(), n);
  const std::uint64_t stride = n > 100000 ? 997 : 1;
  std::uint64_t i = 0;
  for (double x : g) {
    if (i % stride == 0 || i + 1 == n) {
      ASSERT_EQ(g.ValueAt(i), x) << i;
      ASSERT_EQ(values[i], x) << i;
    }
    ++i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridSize,
    ::testing::Values(GridCase{"Benchmark", {-0.5, 1, 0.05}}, GridCase{"Heavy", {-0.5, 1, 0.01}},
                      GridCase{"Widest", {-1.5, 3, 0.01}}, GridCase{"OnePass", {0, 3, 0}},
                      GridCase{"Empty", {1, 0, 0.1}}, GridCase{"SingleStep", {0, 0.05, 0.05}},
                      GridCase{"FineAcrossZero", {-0.3, 0.3, 1e-6}},
                      GridCase{"Stalled", {1e16, 1e17, 1}}, GridCase{"Tiny", {0, 1e-3, 1e-9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Grids far beyond what a walk could count, counted exactly: a step of a power of two from 0
// adds exactly up to 2^53 steps, after which the sum no longer moves.
TEST(GridSize, CountsHugeGridsExactly) {
  const CoefficientGrid tenMillion{0, 9999999 * 0x1p-30, 0x1p-30};
  EXPECT_EQ(tenMillion.Size(), 10000000u);
  const CoefficientGrid stalling{0, 0.5, 0x1p-1000};
  EXPECT_EQ(stalling.Size(), (std::uint64_t{1} << 53) + 1);
}

}  // namespace
}  // namespace planetary
