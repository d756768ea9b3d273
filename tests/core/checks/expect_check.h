#pragma once
// Comparison of a check's figure and verdict with the hand-derived expectation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/checks/gear_checks.h"

namespace planetary::checks {

inline void PrintTo(Verdict v, std::ostream* os) {
  *os << (v == Verdict::kOk ? "OK" : v == Verdict::kWarning ? "Warning" : "Fault");
}

namespace test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected values carry 12 significant digits; NaN stands for a figure without real value.
inline void ExpectCheck(const CheckResult& r, double value, Verdict verdict) {
  if (std::isnan(value)) {
    EXPECT_TRUE(std::isnan(r.value)) << r.value;
  } else {
    EXPECT_NEAR(r.value, value, 1e-9 * std::max(1.0, std::abs(value)));
  }
  EXPECT_EQ(r.verdict, verdict);
}

}  // namespace test
}  // namespace planetary::checks
