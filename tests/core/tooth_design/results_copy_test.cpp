// The copied results list and selection: header line, tab-separated rows with the cells' texts
// and the given separator, the texts that report a copy, the readouts of the selection and the
// status line, and the selection's name = value lines.

#include "core/tooth_design/results_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tooth_design/ratio_target.h"
#include "core/tooth_design/selection_readout.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

TEST(ResultsCopy, HeaderLineHoldsTheTrimmedColumnNames) {
  EXPECT_EQ(ResultsHeaderLine(),
            "z1\tzs\tz2\tx1\txs\tx2\tgap\tD [%]\taw\tverdict\tfirst failing check\n");
  EXPECT_EQ(TrimmedHeader(0), "z1");
  EXPECT_EQ(TrimmedHeader(7), "D [%]");
  EXPECT_EQ(TrimmedHeader(9), "");
}

struct LineCase {
  const char* what;
  int k;
  int teeth;  // 0: the default ranges; else z1 = zS = teeth, z2 up to 3 · teeth
  char separator;
  const char* line;
};

class ResultsLine : public testing::TestWithParam<LineCase> {};

// The first row of the default search (version 3, u = 4): z 27/27/81 without shifts, gap
// 17.765 mm (three digits: 17.8), aw 27 mm.
TEST_P(ResultsLine, CellsAsTheListShowsThem) {
  DesignFixture f;
  f.view.SetText(C::Edit1, std::to_string(GetParam().k));
  f.design.EditExit(C::Edit1);
  if (const int z = GetParam().teeth; z > 0) {
    for (const auto& [field, value] :
         {std::pair{C::Edit2, z}, std::pair{C::Edit3, z}, std::pair{C::Edit4, z},
          std::pair{C::Edit5, z}, std::pair{C::Edit6, 3 * z}}) {
      f.view.SetText(field, std::to_string(value));
      f.design.EditExit(field);
    }
  }
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  std::string text = "before\n";
  AppendResultsLine(f.design, 0, GetParam().separator, text);
  EXPECT_EQ(text, std::string("before\n") + GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ResultsLine,
    // 27/27/81 without shifts passes every check: x_min = 1 - 27 sin²20° / 2 = -0.579 lies
    // below x = 0, and teeth this many leave contact ratios well above 1.2. 14/14/42 (u = 4,
    // aw = 14 mm) has its sun undercut: x_min = 1 - 14 · 0.116978 / 2 = 0.181; the figures of
    // the checks keep their point in any locale.
    testing::Values(LineCase{"Point", 3, 0, '.', "27\t27\t81\t0\t0\t0\t17.8\t0\t27\tok\t\n"},
                    LineCase{"Comma", 3, 0, ',', "27\t27\t81\t0\t0\t0\t17,8\t0\t27\tok\t\n"},
                    LineCase{"TwoSatellitesLeaveTheGapEmpty", 2, 0, '.',
                             "27\t27\t81\t0\t0\t0\t\t0\t27\tok\t\n"},
                    LineCase{"FaultWithItsFirstFailingCheck", 2, 14, ',',
                             "14\t14\t42\t0\t0\t0\t\t0\t14\tfault\t"
                             "Undercut sun gear: x1 = 0.000 below x_min = 0.181\n"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.what; });

TEST(ResultsCopy, ColumnsSpelledOutForReaders) {
  EXPECT_EQ(ColumnReadout(0), "sun gear teeth z1");
  EXPECT_EQ(ColumnReadout(1), "satellite teeth zS");
  EXPECT_EQ(ColumnReadout(6), "tip clearance between satellites [mm]");
  EXPECT_EQ(ColumnReadout(7), "ratio deviation D [%]");
  EXPECT_EQ(ColumnReadout(8), "working centre distance aw [mm]");
  EXPECT_EQ(ColumnReadout(9), "");
  EXPECT_EQ(ColumnReadout(-1), "");
}

// u = 4 with 5 %: 4 · 0.95 = 3.8 to 4 · 1.05 = 4.2; a ratio given with its sign (version 2's
// and 4's are negative in the state) names its magnitude.
TEST(RatioTarget, NamesTheRatioAndItsWindow) {
  EXPECT_EQ(RatioTargetText(4, AdmittedRatios(4, 5)), "u = 4.000, admitted 3.800 \u2026 4.200");
  EXPECT_EQ(RatioTargetText(-2.5, AdmittedRatios(-2.5, 2)),
            "u = 2.500, admitted 2.450 \u2026 2.550");
  const RatioBounds exact = AdmittedRatios(3, 1e-5);
  EXPECT_EQ(RatioTargetText(3, exact), "u = 3.000, admitted 3.000 \u2026 3.000");
  EXPECT_LT(exact.low, 3);
  EXPECT_GT(exact.high, 3);
}

// The announcement of a selection: the group's values as it shows them, then the verdict.
TEST(SelectionAnnouncement, ValuesThenFirstFailingCheck) {
  Selection shown;
  shown.set.Z1 = 14;
  shown.set.ZS = 14;
  shown.set.Z2 = 42;
  shown.set.X1 = 0;
  shown.set.XS = 0.25;
  shown.set.X2 = -0.5;
  shown.set.Aw = 14.1234;
  shown.ratio = 4;
  checks::CheckTexts texts;
  texts.lines = {"a line"};
  EXPECT_EQ(SelectionAnnouncement(shown, texts),
            "Selected solution: z1 = 14, zS = 14, z2 = 42, x1 = 0.000, xS = 0.250, "
            "x2 = -0.500, u = 4.000, aw = 14.123 mm; every check passes");
  texts.firstFailing = "Undercut sun gear: x1 = 0.000 below x_min = 0.181 \u2014 fault";
  EXPECT_EQ(SelectionAnnouncement(shown, texts),
            "Selected solution: z1 = 14, zS = 14, z2 = 42, x1 = 0.000, xS = 0.250, "
            "x2 = -0.500, u = 4.000, aw = 14.123 mm; first failing check: Undercut sun gear: "
            "x1 = 0.000 below x_min = 0.181 \u2014 fault");
}

TEST(ResultsCopy, ReportTexts) {
  EXPECT_EQ(CopyProgressText(200000, 812660), "Copying 200000 of 812660 rows");
  EXPECT_EQ(CopiedRowsText(1, 1), "Copied 1 row");
  EXPECT_EQ(CopiedRowsText(812, 812), "Copied 812 rows");
  EXPECT_EQ(CopiedRowsText(1000000, 1250000), "Copied the first 1000000 of 1250000 rows");
  EXPECT_EQ(kCopyRowLimit, 1000000u);
}

struct ReadoutCase {
  DesignControl label;
  const char* text;
  const char* readout;
};

class SelectionReadoutOf : public testing::TestWithParam<ReadoutCase> {};

TEST_P(SelectionReadoutOf, NamesGearSymbolAndValue) {
  EXPECT_EQ(SelectionReadout(GetParam().label, GetParam().text), GetParam().readout);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SelectionReadoutOf,
    testing::Values(ReadoutCase{C::Label28, "z  = 27", "Sun gear teeth z1 = 27"},
                    ReadoutCase{C::Label30, "z  = 29", "Satellite teeth zS = 29"},
                    ReadoutCase{C::Label32, "z  = 81", "Ring gear teeth z2 = 81"},
                    ReadoutCase{C::Label34, "x  = 0.250", "Sun gear AMC x1 = 0.250"},
                    ReadoutCase{C::Label36, "x  = -1.125", "Satellite AMC xS = -1.125"},
                    ReadoutCase{C::Label38, "x  = 0.000", "Ring gear AMC x2 = 0.000"},
                    ReadoutCase{C::Label49, "u  = 4.000", "Ratio u = 4.000"},
                    ReadoutCase{C::Label59, "a  = 30.000",
                                "Working centre distance aw [mm] = 30.000"},
                    ReadoutCase{C::Label28, "z  = ", "Sun gear teeth z1: none"},
                    ReadoutCase{C::Label49, "u  = ", "Ratio u: none"},
                    ReadoutCase{C::Label39, "5", ""}));

TEST(StatusReadout, CaptionAndStatus) {
  EXPECT_EQ(StatusReadout("812"), "Results of solving, number of found solutions: 812");
  EXPECT_EQ(StatusReadout("Calculation is in progress"),
            "Results of solving, number of found solutions: Calculation is in progress");
  EXPECT_EQ(StatusReadout(""), "Results of solving, number of found solutions");
}

TEST(SelectionLines, ValuesOfTheShownSelection) {
  DesignFixture f;
  EXPECT_FALSE(f.design.Selected().has_value());
  // The default search at mn = 1.25 mm, β = 8.5°; its last row, z 30/30/90 without shifts:
  // aw = 60 · 1.25 mm / (2 cos 8.5°) = 37.916 mm.
  f.Type(C::Edit8, "1.25");
  f.Type(C::Edit10, "8.5");
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 5u);
  f.view.selected = 4;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected().has_value());
  EXPECT_EQ(SelectionLines(*f.design.Selected()),
            "z1 = 30\nzS = 30\nz2 = 90\nx1 = 0.000\nxS = 0.000\nx2 = 0.000\nu = 4.000\n"
            "aw = 37.916 mm\nmn = 1.25 mm\n\u03b1n = 20\u00b0\n\u03b2 = 8.5\u00b0\nh*aS = 1\n");
  // Inputs changed after the selection do not change what it shows.
  f.Type(C::Edit8, "2");
  EXPECT_EQ(f.design.Selected()->inputs.Mn, 1.25);
  f.design.Button4Click();
  EXPECT_FALSE(f.design.Selected().has_value());
}

// A listed set whose coefficients all differ: each line and label carries its own member's.
// z 27/30/87 with x1 = 0.3, xS = 0.2: z2 - zS = z1 + zS, so x2 = -x1 - 2·xS = -0.7;
// inv αtw1 = 2 · 0.5/57 · tan 20° + inv 20° = 0.021290 gives αtw1 = 0.391385 and
// aw = 28.5 · cos 20° / cos αtw1 = 28.9721 mm; u = (27 + 87)/27 = 4.2222 in version 3.
TEST(SelectionLines, EachCoefficientUnderItsOwnName) {
  DesignFixture f;
  f.state.RatioEntered = 114.0 / 27;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 27;
  f.design.Inputs.ZSMin = f.design.Inputs.ZSMax = 30;
  f.design.Inputs.X1Min = f.design.Inputs.X1Max = 0.3;
  f.design.Inputs.XSMin = f.design.Inputs.XSMax = 0.2;
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 1u);
  f.view.selected = 0;
  f.design.SelectSolution();
  ASSERT_TRUE(f.design.Selected().has_value());
  EXPECT_EQ(SelectionLines(*f.design.Selected()),
            "z1 = 27\nzS = 30\nz2 = 87\nx1 = 0.300\nxS = 0.200\nx2 = -0.700\nu = 4.222\n"
            "aw = 28.972 mm\nmn = 1 mm\n\u03b1n = 20\u00b0\n\u03b2 = 0\u00b0\nh*aS = 1\n");
  EXPECT_EQ(f.view.Text(C::Label34), "x  = 0.300");
  EXPECT_EQ(f.view.Text(C::Label36), "x  = 0.200");
  EXPECT_EQ(f.view.Text(C::Label38), "x  = -0.700");
}

}  // namespace
}  // namespace planetary
