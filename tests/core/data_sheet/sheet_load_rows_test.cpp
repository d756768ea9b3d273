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
  ASSERT_TRUE(f.design.Selected());
  const std::optional<SheetSet> set = SheetSetOf(*f.design.Selected());
  LoadState load = LoadOf(f.state, *f.design.Selected());
  const SheetInputs inputs = DefaultInputs(set->set.mn, load.satellites, set->set.zS);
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
    const auto safety =
        named("Safety against pitting SH of the sun gear's flank of the sun\u2013satellite mesh");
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

// The face width the sheet asks for is the smallest at which every safety meets its required
// value: at it none fails, a little narrower one does, whichever figure was the weakest at the
// face width entered. For b = 10, 40 and 200 mm of 27/27/81 under the start's load and a torque
// 20 times as large.
TEST(SheetLoad, RequiredFaceWidthIsTheSmallestThatPassesEverySafety) {
  DesignFixture f;
  f.Start();
  f.view.selected = 0;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected());
  const std::optional<SheetSet> set = SheetSetOf(*f.design.Selected());
  const LoadState start = LoadOf(f.state, *f.design.Selected());
  for (const double torque : {start.t1, 20 * start.t1}) {
    for (const char* width : {"10", "40", "200"}) {
      SCOPED_TRACE(std::string(width) + " mm, " + std::to_string(torque) + " Nm");
      LoadState load = start;
      load.t1 = torque;
      SheetInputs inputs = DefaultInputs(set->set.mn, load.satellites, set->set.zS);
      ASSERT_FALSE(EnterField(inputs, SheetField::kFaceWidth, width));
      const double required = ComputeSheet(*set, load, inputs).rating.requiredFaceWidth;
      ASSERT_TRUE(required > 0);
      const auto leastMargin = [&](double b) {
        SheetInputs trial = inputs;
        trial.faceWidth = b;
        const auto& margins = ComputeSheet(*set, load, trial).rating.margins;
        return *std::min_element(margins.begin(), margins.end());
      };
      EXPECT_GE(leastMargin(required * (1 + 1e-9)), 1 - 1e-9);
      EXPECT_LT(leastMargin(required * (1 - 1e-3)), 1);
      const std::vector<SheetRow> rows =
          SheetRows(*set, load, inputs, ComputeSheet(*set, load, inputs));
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const SheetRow& r) {
        return r.name == "Smallest face width at which every safety meets its required value";
      }));
    }
  }
}

TEST(SheetMarks, RedAndAmberExplainThemselves) {
  EXPECT_EQ(MarkNote(checks::Verdict::kOk), "");
  EXPECT_NE(MarkNote(checks::Verdict::kWarning).find("by less than 10 %"), std::string::npos);
  EXPECT_NE(MarkNote(checks::Verdict::kFault).find("below its required value"), std::string::npos);
}

}  // namespace
}  // namespace planetary::data_sheet::test
