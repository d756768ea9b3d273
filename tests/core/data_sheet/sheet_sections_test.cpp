// The sheet's rows in tables: one per heading, every row once and in order, whatever rows a
// sheet holds.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "core/data_sheet/sheet_sections.h"

namespace planetary::data_sheet::test {
namespace {

SheetRow Heading(const char* name) {
  return {name, {}, {}, {}, true};
}
SheetRow Row(const char* name) {
  return {name, "1", "mm", {}, false};
}

// "title: row, row" of each section.
std::vector<std::string> Outline(const std::vector<SheetSection>& sections) {
  std::vector<std::string> outline;
  for (const SheetSection& section : sections) {
    std::string line = section.title + ":";
    for (const SheetRow& row : section.rows) line += " " + row.name;
    outline.push_back(line);
  }
  return outline;
}

TEST(SheetSections, OneTablePerHeadingWithItsRows) {
  const std::vector<SheetRow> rows = {Row("loose"),     Heading("A"), Row("a1"), Row("a2"),
                                      Heading("empty"), Heading("B"), Row("b1")};
  EXPECT_EQ(Outline(SectionsOf(rows)), (std::vector<std::string>{": loose", "A: a1 a2", "B: b1"}));
  EXPECT_TRUE(SectionsOf({}).empty());
  EXPECT_TRUE(SectionsOf({Heading("A")}).empty());
}

TEST(SheetSections, TakeEveryRowOfARatedSheet) {
  // A set of module 2 without shifts (aw = mn·(z1 + zS)/2), rated at the program's start.
  constexpr double kDegree = std::numbers::pi / 180;
  SheetSet set;
  set.set = {24, 25, 74, 0, 0, 0, 2, 20 * kDegree, 0, 1, 49};
  set.ratio = 1 + 74.0 / 24;
  set.target = 4;
  const LoadState load{3, 58.76, 13000, 3250, 3};
  const SheetInputs inputs = DefaultInputs(2, 3, set.set.zS);
  const std::vector<SheetRow> rows = SheetRows(set, load, inputs, ComputeSheet(set, load, inputs));

  std::vector<SheetRow> regathered;
  for (const SheetSection& section : SectionsOf(rows)) {
    EXPECT_FALSE(section.title.empty());
    regathered.push_back(Heading(section.title.c_str()));
    regathered.insert(regathered.end(), section.rows.begin(), section.rows.end());
  }
  EXPECT_EQ(CopyText(regathered), CopyText(rows));
  // "\u00a0": a no-break space.
  EXPECT_EQ(SetSummary(set, load.satellites),
            "Sun gear z1\u00a0=\u00a024, 3 satellites zS\u00a0=\u00a025, ring gear "
            "z2\u00a0=\u00a074, module mn\u00a0=\u00a02\u00a0mm");
  set.set.mn = 2.5;
  EXPECT_EQ(SetSummary(set, 4, ','),
            "Sun gear z1\u00a0=\u00a024, 4 satellites zS\u00a0=\u00a025, ring gear "
            "z2\u00a0=\u00a074, module mn\u00a0=\u00a02,5\u00a0mm");
}

TEST(SheetSections, ShowTheValuesWithTheRegionsSeparator) {
  const std::vector<SheetRow> rows = {Heading("A"),
                                      {"Tip diameter", "59.924", "mm", {}, false},
                                      {"Material", "Steel (18CrNiMo7-6) 1.5", "", {}, false},
                                      {"Teeth", "24", "", {}, false}};
  const std::vector<SheetSection> sections = SectionsOf(rows, ',');
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].rows[0].value, "59,924");
  EXPECT_EQ(sections[0].rows[1].value, "Steel (18CrNiMo7-6) 1.5");
  EXPECT_EQ(sections[0].rows[2].value, "24");
  EXPECT_EQ(SectionsOf(rows)[0].rows[0].value, "59.924");
}

}  // namespace
}  // namespace planetary::data_sheet::test
