// The ring's sections from the table agree with the exact ones within the stated tolerance over
// the shifts of real rings, including cuts whose fillet changes branch between nodes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/ranking/ring_sections.h"

namespace planetary::ranking::test {
namespace {

TEST(RingSections, InterpolatedWithinTheToleranceOrWorkedExactly) {
  const double alphaN = 20 * std::numbers::pi / 180;
  RingSections table(alphaN);
  // zn 60 against a cutter of 50 teeth changes branch inside the range.
  for (const auto& [zn, z0] : {std::pair{60.0, 12.0}, {60.0, 50.0}, {116.0, 25.0}, {250.0, 40.0}}) {
    strength::RingCut cut;
    cut.zn = zn;
    cut.cutter.z0 = z0;
    for (double x2 = -3; x2 < 1; x2 += 0.0173) {
      const strength::RootSection got = table.Section(cut, table.StencilOf(cut, x2), x2);
      const strength::RootSection exact = strength::InternalRootSection(cut.cutter, alphaN, zn, x2);
      if (std::isnan(exact.sFn)) {
        EXPECT_TRUE(std::isnan(got.sFn)) << zn << " " << z0 << " " << x2;
        continue;
      }
      EXPECT_NEAR(got.sFn, exact.sFn, RingSections::kTolerance) << zn << " " << z0 << " " << x2;
      EXPECT_NEAR(got.rhoF, exact.rhoF, RingSections::kTolerance) << zn << " " << z0 << " " << x2;
      EXPECT_NEAR(got.radius, exact.radius, RingSections::kTolerance)
          << zn << " " << z0 << " " << x2;
    }
  }
}

}  // namespace
}  // namespace planetary::ranking::test
