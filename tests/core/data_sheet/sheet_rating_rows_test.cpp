// The sheet's verdict on a rating: the weakest figure, its safety over its required value and
// whether that passes, whichever of the seven figures is the weakest.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/design_source.h"
#include "core/gear/number_text.h"
#include "design_fixture.h"

namespace planetary::data_sheet::test {
namespace {

using strength::Figure;

const SheetRow& RowNamed(const std::vector<SheetRow>& rows, const std::string& name) {
  const auto it =
      std::find_if(rows.begin(), rows.end(), [&](const SheetRow& r) { return r.name == name; });
  if (it == rows.end()) throw std::runtime_error("no row " + name);
  return *it;
}

struct WeakestCase {
  const char* name;
  std::array<double, strength::kFigureCount> margins;
  Figure weakest;
  const char* figure;  // as the sheet names it
  const char* margin;  // the weakest's, as the sheet shows it
  checks::Verdict verdict;
};
std::ostream& operator<<(std::ostream& os, const WeakestCase& c) {
  return os << c.name;
}

class WeakestSafety : public testing::TestWithParam<WeakestCase> {};

// The first figure passes in every case but the first, so a sheet that judged it instead of
// the weakest would pass a set that breaks.
TEST_P(WeakestSafety, IsTheLeastMarginAndItsVerdict) {
  const WeakestCase& c = GetParam();
  DataSheet sheet;
  sheet.rating.margins = c.margins;
  sheet.rating.weakest = c.weakest;
  const std::vector<SheetRow> rows = SheetRows({}, {}, DefaultInputs(2, 3, 30), sheet);
  const SheetRow& weakest = RowNamed(rows, "Weakest safety");
  EXPECT_EQ(weakest.value, c.figure);
  EXPECT_EQ(weakest.verdict, c.verdict);
  EXPECT_EQ(RowNamed(rows, "Weakest safety over its required value").value, c.margin);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, WeakestSafety,
    testing::Values(
        WeakestCase{"SunFlank",
                    {0.92, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8},
                    Figure::kContactSun,
                    "SH of the sun gear's flank",
                    "0.920",
                    checks::Verdict::kFault},
        WeakestCase{"SatelliteFlankBySun",
                    {1.3, 1.04, 1.4, 1.5, 1.6, 1.7, 1.8},
                    Figure::kContactSatelliteBySun,
                    "SH of the satellite's flank in the sun\u2013satellite mesh",
                    "1.040",
                    checks::Verdict::kWarning},
        WeakestCase{"SatelliteFlankByRing",
                    {1.3, 1.4, 0.99, 1.5, 1.6, 1.7, 1.8},
                    Figure::kContactSatelliteByRing,
                    "SH of the satellite's flank in the satellite\u2013ring mesh",
                    "0.990",
                    checks::Verdict::kFault},
        WeakestCase{"RingFlank",
                    {1.3, 1.4, 1.5, 1.2, 1.6, 1.7, 1.8},
                    Figure::kContactRing,
                    "SH of the ring gear's flank",
                    "1.200",
                    checks::Verdict::kOk},
        WeakestCase{"SunRoot",
                    {1.3, 1.4, 1.5, 1.6, 0.98, 1.7, 1.8},
                    Figure::kRootSun,
                    "SF of the sun gear",
                    "0.980",
                    checks::Verdict::kFault},
        // SF 1.021 of the satellite against its required 1.4: 0.729, beside an ok sun flank.
        WeakestCase{"SatelliteRoot",
                    {1.2, 1.3, 1.4, 1.5, 1.6, 1.021 / 1.4, 1.8},
                    Figure::kRootSatellite,
                    "SF of the satellite",
                    "0.729",
                    checks::Verdict::kFault},
        WeakestCase{"RingRoot",
                    {1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.15},
                    Figure::kRootRing,
                    "SF of the ring gear",
                    "1.150",
                    checks::Verdict::kOk}),
    [](const auto& info) { return std::string(info.param.name); });

// The first listed set of the window's defaults, 27/27/81, rated with the sheet's default
// inputs and with σHlim 2000 N/mm² on all three gears: in neither is the sun's flank the
// weakest figure, and the sheet shows the least margin and judges it (with σHlim 2000 the
// satellite's root fails while the sun mesh passes).
TEST(RatedSheet, ShowsTheLeastMarginOfItsSet) {
  DesignFixture f;
  f.Start();
  f.view.selected = 0;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected());
  const std::optional<SheetSet> set = SheetSetOf(*f.design.Selected());
  ASSERT_EQ(set->set.z1, 27);
  ASSERT_EQ(set->set.zS, 27);
  ASSERT_EQ(set->set.z2, 81);
  const LoadState load = LoadOf(f.state, *f.design.Selected());
  SheetInputs hard = DefaultInputs(set->set.mn, load.satellites, set->set.zS);
  for (SheetField field :
       {SheetField::kHlimSun, SheetField::kHlimSatellite, SheetField::kHlimRing}) {
    ASSERT_FALSE(EnterField(hard, field, "2000"));
  }
  for (const SheetInputs& inputs :
       {DefaultInputs(set->set.mn, load.satellites, set->set.zS), hard}) {
    const DataSheet sheet = ComputeSheet(*set, load, inputs);
    const auto& margins = sheet.rating.margins;
    const double least = *std::min_element(margins.begin(), margins.end());
    ASSERT_NE(sheet.rating.weakest, Figure::kContactSun);
    ASSERT_LT(least, margins[0]);
    const std::vector<SheetRow> rows = SheetRows(*set, load, inputs, sheet);
    EXPECT_EQ(RowNamed(rows, "Weakest safety over its required value").value,
              FixedText(least, 0, 3));
    EXPECT_EQ(RowNamed(rows, "Weakest safety").verdict, JudgeSafety(least, 1.0));
  }
}

}  // namespace
}  // namespace planetary::data_sheet::test
