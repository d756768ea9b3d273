// The engineering checks of listed and selected sets: the gear set a row stands for, the store
// of the checks a repaint asks for, the checks handed to the window with a selection, and the
// sketch's captions of an undercut or pointed gear.

#include <gtest/gtest.h>

#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/tooth_design/solution_checks.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// A search of one tooth triple's sun and satellite shifts, 20 % ratio tolerance, ring shifts
// from -10 to 1; returns the row of the ring with z2 teeth.
struct ChecksFixture : DesignFixture {
  std::optional<std::size_t> Search(int z1, int zS, int z2, const char* x1, const char* xS) {
    const std::string teeth[] = {std::to_string(z1), std::to_string(zS), std::to_string(z2)};
    const std::pair<C, std::string> fields[] = {
        {C::Edit2, teeth[0]}, {C::Edit3, teeth[0]}, {C::Edit4, teeth[1]}, {C::Edit5, teeth[1]},
        {C::Edit6, teeth[2]}, {C::Edit7, "20"},     {C::Edit12, "0"},     {C::Edit13, x1},
        {C::Edit14, x1},      {C::Edit15, xS},      {C::Edit16, xS},      {C::Edit17, "-10"},
        {C::Edit18, "1"}};
    for (const auto& [field, text] : fields) Type(field, text);
    EXPECT_TRUE(view.messages.empty());
    Start();
    for (std::size_t row = 0; row < design.SolutionRows(); ++row) {
      if (design.Solution(row).Z2 == z2) return row;
    }
    return std::nullopt;
  }
  void Select(std::size_t row) {
    view.selected = row;
    design.SelectSolution();
  }
};

// A row's centre distance was worked with the module, angles and addendum factor of its search:
// its checks take those, whatever has been typed since; the next search takes the new ones.
TEST(RowGearSet, RecordWithTheInputsOfItsSearch) {
  ChecksFixture f;
  const std::optional<std::size_t> row = f.Search(15, 15, 42, "-0.5", "0.2");
  ASSERT_TRUE(row);
  const SolutionRecord r = f.design.Solution(*row);
  f.Type(C::Edit8, "2.5");
  f.Type(C::Edit9, "25");
  f.Type(C::Edit10, "10");
  f.Type(C::Edit11, "0.8");
  const checks::GearSet set = RowGearSet(f.design, *row);
  EXPECT_EQ(set.z1, 15);
  EXPECT_EQ(set.zS, 15);
  EXPECT_EQ(set.z2, 42);
  EXPECT_EQ(set.x1, -0.5);
  EXPECT_EQ(set.xS, 0.2);
  EXPECT_EQ(set.x2, r.X2);
  EXPECT_EQ(set.aw, r.Aw);
  EXPECT_EQ(set.mn, 1);
  EXPECT_NEAR(set.alphaN, 20 * std::numbers::pi / 180, 1e-15);
  EXPECT_EQ(set.beta, 0);
  EXPECT_EQ(set.haS, 1);
  EXPECT_EQ(ListedInputsLine(f.design.ListInputs()),
            "Checked with its search's inputs: mn = 1 mm, \u03b1n = 20\u00b0, "
            "\u03b2 = 0\u00b0, h*aS = 1");

  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  const checks::GearSet next = RowGearSet(f.design, 0);
  EXPECT_EQ(next.mn, 2.5);
  EXPECT_NEAR(next.alphaN, 25 * std::numbers::pi / 180, 1e-15);
  EXPECT_NEAR(next.beta, 10 * std::numbers::pi / 180, 1e-15);
  EXPECT_EQ(next.haS, 0.8);
  EXPECT_EQ(ListedInputsLine(f.design.ListInputs()),
            "Checked with its search's inputs: mn = 2.5 mm, \u03b1n = "
            "25\u00b0, \u03b2 = 10\u00b0, h*aS = 0.8");
}

// The default search's 30/30/90 at aw = 30 mm passes every check with the module 1 and
// addendum factor 1 it was listed with; selected after mn = 2 and h*aS = 2 were typed, it is
// still that set (at mn = 2 its 30 mm would be half its teeth's reference centre distance, and
// a rack of addendum 2 undercuts 30 teeth below x_min = 2 - 30 sin²20° / 2 = 0.25).
TEST(SelectionChecks, TakeTheInputsOfTheListedRow) {
  ChecksFixture f;
  f.Start();
  f.Type(C::Edit8, "2");
  f.Type(C::Edit11, "2");
  EXPECT_EQ(checks::MostSevere(checks::CheckGearSet(RowGearSet(f.design, 4))), std::nullopt);
  f.Select(4);
  ASSERT_TRUE(f.design.Selected());
  EXPECT_NEAR(f.design.Selected()->set.Aw, 30, 1e-12);
  EXPECT_EQ(f.design.Selected()->inputs.Mn, 1);
  EXPECT_EQ(f.design.Selected()->inputs.HaS, 1);
  ASSERT_TRUE(f.view.selectionChecks);
  EXPECT_EQ(f.view.selectionChecks->firstFailing, "");
  EXPECT_TRUE(f.design.PaintBox1Paint()->captions.empty());
}

checks::GearSet Standard(double mn) {
  return {30, 30, 90, 0, 0, 0, mn, 20 * std::numbers::pi / 180, 0, 1, 30 * mn};
}

checks::GearSet Undercut() {
  checks::GearSet set = Standard(1);
  set.z1 = 12;
  set.z2 = 72;
  set.aw = 21;
  return set;
}

void ExpectSameChecks(const checks::GearSetChecks& a, const checks::GearSetChecks& b) {
  for (std::size_t i = 0; i < checks::kCheckCount; ++i) {
    EXPECT_EQ(a.results[i].value, b.results[i].value) << i;
    EXPECT_EQ(a.results[i].verdict, b.results[i].verdict) << i;
  }
}

TEST(RowChecks, EachRowGetsTheChecksOfItsOwnSet) {
  RowChecks store;
  const checks::GearSet a = Standard(1), b = Undercut();
  ExpectSameChecks(store.Of(0, a), checks::CheckGearSet(a));
  // Row 64 shares row 0's slot; row 0 asked again after it gets its own set's checks back.
  ExpectSameChecks(store.Of(RowChecks::kRows, b), checks::CheckGearSet(b));
  ExpectSameChecks(store.Of(0, a), checks::CheckGearSet(a));
  EXPECT_EQ(store.Of(RowChecks::kRows, b)[checks::Check::kUndercutSun].verdict,
            checks::Verdict::kFault);
}

TEST(RowChecks, AChangedInputIsNoStaleHit) {
  RowChecks store;
  const checks::GearSet before = Standard(1);
  checks::GearSet after = before;
  after.haS = 0.8;  // shorter teeth: thicker tips
  const double thickness = store.Of(3, before)[checks::Check::kTipThicknessSun].value;
  EXPECT_GT(store.Of(3, after)[checks::Check::kTipThicknessSun].value, thickness + 0.1);
  ExpectSameChecks(store.Of(3, after), checks::CheckGearSet(after));
}

// The limit of undercut by a rack of addendum 1 at 20°: x_min = 1 - z·sin²20°/2, 0.123 for 15
// teeth, which the sun's shift of -0.5 is far below.
TEST(SelectionChecks, ShownWithTheSelectionAndClearedWithItsLabels) {
  ChecksFixture f;
  const std::optional<std::size_t> row = f.Search(15, 15, 42, "-0.5", "0.2");
  ASSERT_TRUE(row);
  f.Select(*row);
  ASSERT_TRUE(f.view.selectionChecks);
  EXPECT_EQ(f.view.selectionChecks->lines.size(), checks::kCheckCount);
  EXPECT_EQ(f.view.selectionChecks->firstFailing,
            "Undercut sun gear: x1 = -0.500 below x_min = 0.123 \u2014 fault");
  EXPECT_EQ(f.view.selectionChecks->lines[2], f.view.selectionChecks->firstFailing);

  f.design.Button4Click();
  EXPECT_TRUE(f.view.selectionChecks->lines.empty());
  EXPECT_TRUE(f.view.selectionChecks->firstFailing.empty());
}

TEST(SelectionChecks, TheStandardSetPassesAll) {
  ChecksFixture f;
  f.Start();  // the default search; its last row is 30/30/90 without shifts
  f.Select(4);
  ASSERT_TRUE(f.view.selectionChecks);
  ASSERT_EQ(f.view.selectionChecks->lines.size(), checks::kCheckCount);
  for (const std::string& line : f.view.selectionChecks->lines) {
    EXPECT_TRUE(line.ends_with("\u2014 ok")) << line;
  }
  EXPECT_EQ(f.view.selectionChecks->firstFailing, "");
  EXPECT_TRUE(f.design.PaintBox1Paint()->captions.empty());
}

struct CaptionCase {
  const char* name;
  int z1, zS, z2;
  const char *x1, *xS;
  std::vector<SketchCaption> expected;
};

class SketchCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(SketchCaptions, NameTheGearInACornerOfTheFrame) {
  const CaptionCase& c = GetParam();
  ChecksFixture f;
  const std::optional<std::size_t> row = f.Search(c.z1, c.zS, c.z2, c.x1, c.xS);
  ASSERT_TRUE(row);
  f.Select(*row);
  const std::optional<Sketch> sketch = f.design.PaintBox1Paint();
  ASSERT_TRUE(sketch);
  EXPECT_EQ(sketch->captions, c.expected);
  EXPECT_EQ(sketch->circles.size(), 3u + 3u * 3u);  // the drawing itself stays as it is
}

// Top left: the undercut gears; bottom left, its line box ending 4 px above the bitmap's edge:
// the pointed ones. A 16-tooth sun shifted by 1.4 and a 15-tooth satellite shifted by 1.1 have
// their flanks meet below the tip circle. A 59-tooth ring shifted to -4.45 is not pointed: its
// mesh's tip alteration is strongly negative, and a tip is never lengthened by it, so its teeth
// stay short and thick.
INSTANTIATE_TEST_SUITE_P(
    UndercutAndPointed, SketchCaptions,
    testing::Values(
        CaptionCase{"UndercutSun", 15, 15, 42, "-0.5", "0.2", {{5, 4, "Undercut: sun gear"}}},
        CaptionCase{
            "UndercutSatellite", 15, 15, 42, "0.2", "-0.2", {{5, 4, "Undercut: satellite"}}},
        CaptionCase{"PointedSun", 16, 22, 59, "1.4", "-0.2", {{5, 287, "Pointed teeth: sun gear"}}},
        CaptionCase{
            "PointedSatellite", 26, 15, 58, "-0.5", "1.1", {{5, 287, "Pointed teeth: satellite"}}},
        CaptionCase{"NoneForAShortenedRing", 16, 25, 59, "0.2", "-0.4", {}},
        CaptionCase{"NoneForALowContactRatio", 15, 14, 45, "0.9", "0.7", {}}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetary
