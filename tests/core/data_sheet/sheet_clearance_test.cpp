// The tip clearance between satellites on the sheet: by the satellite's own tip diameter daS,
// and beside it the list's "gap", which takes the satellite's tip with the ring mesh's tip
// shortening. The listed set 30/46/126, x 0.4/0.4/0.7263, mn 2, β 12°, K 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/data_sheet/data_sheet.h"
#include "core/data_sheet/design_source.h"
#include "design_fixture.h"

namespace planetary::data_sheet::test {
namespace {

using C = DesignControl;

TEST(SheetClearance, BySatelliteTipBesideTheListsGap) {
  DesignFixture f;
  f.state.RatioEntered = 1 + 126.0 / 30;
  const std::pair<C, const char*> fields[] = {
      {C::Edit2, "30"},   {C::Edit3, "30"},   {C::Edit4, "46"},   {C::Edit5, "46"},
      {C::Edit6, "126"},  {C::Edit8, "2"},    {C::Edit10, "12"},  {C::Edit13, "0.4"},
      {C::Edit14, "0.4"}, {C::Edit15, "0.4"}, {C::Edit16, "0.4"}, {C::Edit17, "-1"},
      {C::Edit18, "1"}};
  for (const auto& [field, text] : fields) f.Type(field, text);
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 1u);
  EXPECT_EQ(f.design.CellText(0, 5, '.'), "0.7263");
  const std::string listed = f.design.CellText(0, 6, '.');
  EXPECT_EQ(listed, "36.9");
  f.view.selected = 0;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected());
  const std::optional<SheetSet> set = SheetSetOf(*f.design.Selected());
  const LoadState load = LoadOf(f.state, *f.design.Selected());
  const SheetInputs inputs = DefaultInputs(set->set.mn, load.satellites, set->set.zS);
  const DataSheet sheet = ComputeSheet(*set, load, inputs);
  const std::vector<SheetRow> rows = SheetRows(*set, load, inputs, sheet);
  const auto value = [&](const std::string& name) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const SheetRow& r) { return r.name == name; });
    return it == rows.end() ? "(no row " + name + ")" : it->value;
  };
  EXPECT_EQ(value("Tip diameter daS of the satellite"), "99.458");
  // 2·aw·sin 60° − daS.
  const double clearance = 2 * set->set.aw * std::sin(3.14159265358979323846 / 3) - 99.458;
  const std::string byTip = value("Tip clearance between neighbouring satellites, by daS");
  EXPECT_NEAR(std::atof(byTip.c_str()), clearance, 5e-4);
  EXPECT_EQ(byTip, "37.719");
  const std::string asListed = value(
      "Gap as the list's \"gap\" column gives it (the satellite's tip with the ring mesh's tip "
      "shortening kS2)");
  EXPECT_NEAR(std::atof(asListed.c_str()), std::atof(listed.c_str()), 0.05);
}

// Two satellites face each other across the sun: no clearance to show.
TEST(SheetClearance, NoneForTwoSatellites) {
  DesignFixture f;
  f.Type(C::Edit1, "2");
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  f.view.selected = 0;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected());
  const std::optional<SheetSet> set = SheetSetOf(*f.design.Selected());
  const LoadState load = LoadOf(f.state, *f.design.Selected());
  EXPECT_FALSE(ClearanceOf(ComputeSheet(*set, load, DefaultInputs(1, 2, set->set.zS)).geometry, 2));
  EXPECT_TRUE(ClearanceOf(ComputeSheet(*set, load, DefaultInputs(1, 2, set->set.zS)).geometry, 3));
}

}  // namespace
}  // namespace planetary::data_sheet::test
