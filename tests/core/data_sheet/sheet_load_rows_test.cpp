// The load case on the sheet: figures too long for fixed point in exponent form, and a load
// beyond what the rating covers named as such instead of infinite stresses and zero safeties.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/design_source.h"
#include "design_fixture.h"

namespace planetary::data_sheet::test {
namespace {

TEST(SheetFigures, LongFiguresInExponentForm) {
  EXPECT_EQ(FigureText(58.7648, 2), "58.76");
  EXPECT_EQ(FigureText(999999999999999.0, 0), "999999999999999");
  EXPECT_EQ(FigureText(7.6e303, 2), "7.6E303");
  EXPECT_EQ(FigureText(-1.23456789e20, 2), "-1.23457E20");
  EXPECT_EQ(FigureText(1e-300, 1), "0.0");
}

struct LoadCase {
  double t1;
  bool rated;
};

// 27/27/81 of the window's defaults under sun torques up to 7.6e303 Nm (what n1 = 1e-300 rev/min
// makes of 80 kW).
TEST(SheetLoad, BeyondTheRatingIsNamed) {
  DesignFixture f;
  f.Start();
  f.view.selected = 0;
  f.design.SelectSolution();
  const std::optional<SheetSet> set = SelectedSheetSet(f.design, f.state);
  ASSERT_TRUE(set);
  LoadState load = LoadOf(f.design, f.state);
  const SheetInputs inputs = DefaultInputs(set->set.mn, load.satellites);
  for (const LoadCase c : {LoadCase{58.76, true}, LoadCase{1e29, true}, LoadCase{1e31, false},
                           LoadCase{7.6e303, false}}) {
    SCOPED_TRACE(c.t1);
    load.t1 = c.t1;
    const DataSheet sheet = ComputeSheet(*set, load, inputs);
    EXPECT_EQ(LoadBeyondRating(load, sheet), !c.rated);
    const std::vector<SheetRow> rows = SheetRows(*set, load, inputs, sheet);
    const auto named = [&](const std::string& name) {
      return std::find_if(rows.begin(), rows.end(),
                          [&](const SheetRow& r) { return r.name == name; });
    };
    const auto capacity = named("Load capacity");
    const auto safety = named("Safety against pitting SH of the sun\u2013satellite mesh");
    if (c.rated) {
      EXPECT_EQ(capacity, rows.end());
      ASSERT_NE(safety, rows.end());
      // 1e29 Nm is rated: a safety near 0, a fault.
      if (c.t1 > 1e3) {
        EXPECT_EQ(safety->verdict, checks::Verdict::kFault);
      }
      continue;
    }
    EXPECT_EQ(safety, rows.end());
    ASSERT_NE(capacity, rows.end());
    EXPECT_EQ(capacity->verdict, checks::Verdict::kFault);
    EXPECT_EQ(capacity->value, "not rated: the sun torque T1 = " + FigureText(c.t1, 2) +
                                   " Nm is beyond what this rating covers (1E30 Nm at most)");
    // No figure runs on in fixed point.
    for (const SheetRow& row : rows) {
      EXPECT_EQ(row.value.find("\u221e"), std::string::npos) << row.name;
      if (row.name != "Note") {
        EXPECT_LT(row.value.size(), 120u) << row.name;
      }
    }
  }
}

}  // namespace
}  // namespace planetary::data_sheet::test
