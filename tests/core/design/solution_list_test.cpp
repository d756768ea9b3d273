/*
 * Checks the list of solutions and what the window does with a chosen row. AddSolutionRow stores a
 * record and CellText turns it into the text of a column. Selecting a row copies it into the
 * shared state, the labels and the sketch, and Back then hands its ratio over. Erasing, or showing
 * the window while DesignInvalid is set, empties the list and resets labels and sketch.
 * ListFixture starts from a finished default search, whose five rows the later tests refer to by
 * index.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

struct CellCase {
  std::string name;
  int column;
  double value;  // handed to AddSolutionRow in that column
  char separator;
  std::string text;
  double stored;  // what the record keeps
};

void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.name;
}

class CellText : public testing::TestWithParam<CellCase> {};

TEST_P(CellText, GeneralTextOfTheColumn) {
  const CellCase& c = GetParam();
  DesignFixture f;
  // Indexed by column, like the array of stored values below. Columns 0 to 2 are the tooth
  // numbers, passed as constants, so a case can vary columns 3 to 8.
  double v[9] = {0, 0, 0, 0.25, 0.5, -1, 20, 0.01, 30};
  v[c.column] = c.value;
  f.design.AddSolutionRow(27, 28, 81, v[3], v[4], v[5], v[6], v[7], v[8]);
  EXPECT_EQ(f.design.CellText(0, c.column, c.separator), c.text);
  const SolutionRecord& r = f.design.Solution(0);
  const double stored[9] = {0, 0, 0, r.X1, r.XS, r.X2, r.Gap, r.Deviation, r.Aw};
  // Rounding belongs to the text: xS = -1.23456 shows as -1.235 but is kept in full. Values below
  // a zeroing limit are the exception, being stored as 0.
  EXPECT_EQ(stored[c.column], c.stored);
}

// The zeroing limits are 0.00002 for x2 and 0.002 for the deviation, and a value at the limit is
// kept. Texts have four significant digits for xS and Aw and three for the gap. A number too long
// for them gets an exponent, judged after rounding: 999.7 becomes 1E3. Small numbers change over
// between 0.00012 and 1.2E-5.
INSTANTIATE_TEST_SUITE_P(
    Columns, CellText,
    testing::Values(CellCase{"x2_below_zeroing_limit", 5, 0.000019, '.', "0", 0},
                    CellCase{"x2_at_zeroing_limit", 5, -0.00002, '.', "-2E-5", -0.00002},
                    CellCase{"deviation_below_limit", 7, 0.0015, '.', "0", 0},
                    CellCase{"deviation_at_limit", 7, 0.002, '.', "0.002", 0.002},
                    CellCase{"deviation_negative", 7, -0.0125, '.', "-0.0125", -0.0125},
                    CellCase{"x1_quarter", 3, 0.25, '.', "0.25", 0.25},
                    CellCase{"x1_zero", 3, 0, '.', "0", 0},
                    CellCase{"x1_comma", 3, 0.25, ',', "0,25", 0.25},
                    CellCase{"xs_four_digits", 4, -1.23456, '.', "-1.235", -1.23456},
                    CellCase{"aw_four_digits", 8, 123.456, '.', "123.5", 123.456},
                    CellCase{"aw_comma", 8, 123.456, ',', "123,5", 123.456},
                    CellCase{"aw_whole", 8, 1234.4, '.', "1234", 1234.4},
                    CellCase{"aw_beyond_four_digits", 8, 12345, '.', "1.235E4", 12345},
                    CellCase{"aw_exponent_comma", 8, 12345, ',', "1,235E4", 12345},
                    CellCase{"gap_three_digits", 6, 1234.5, '.', "1.23E3", 1234.5},
                    CellCase{"gap_rounds_up_to_exponent", 6, 999.7, '.', "1E3", 999.7},
                    CellCase{"gap_three_whole_digits", 6, 123.4, '.', "123", 123.4},
                    CellCase{"gap_small_fixed", 6, 0.00012, '.', "0.00012", 0.00012},
                    CellCase{"gap_smaller_scientific", 6, 0.000012, '.', "1.2E-5", 0.000012}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(SolutionList, GapColumnIsDecidedWhenTheRowIsAdded) {
  DesignFixture f;
  f.design.AddSolutionRow(27, 27, 81, 0, 0, 0, 17.765, 0, 27);
  // K = 2 leaves the gap cell of the next row blank, though its record keeps 17.765. Changing K
  // afterwards alters neither row's text.
  f.design.K = 2;
  f.design.AddSolutionRow(27, 27, 81, 0, 0, 0, 17.765, 0, 27);
  EXPECT_EQ(f.design.CellText(0, 6, '.'), "17.8");
  EXPECT_EQ(f.design.CellText(1, 6, '.'), "");
  EXPECT_EQ(f.design.Solution(1).Gap, 17.765);
  f.design.K = 4;
  EXPECT_EQ(f.design.CellText(1, 6, '.'), "");
  // A row or a column beyond the list gives an empty text.
  EXPECT_EQ(f.design.CellText(2, 0, '.'), "");
  EXPECT_EQ(f.design.CellText(0, 9, '.'), "");
  EXPECT_EQ(f.view.rows, 2u);
  EXPECT_EQ(f.view.scrolls, 2);
}

TEST(SolutionList, ClearShowsItsProgressAndRemovesAllRows) {
  DesignFixture f;
  f.design.AddSolutionRow(27, 27, 81, 0, 0, 0, 17.765, 0, 27);
  // Drops the texts shown so far, so the comparison below sees just those of ClearSolutions.
  f.view.statusTexts.clear();
  f.design.ClearSolutions();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
  EXPECT_EQ(f.view.removals, 1);
  EXPECT_EQ(f.view.statusTexts, (std::vector<std::string>{"Erasing is in progress", ""}));
  EXPECT_EQ(f.view.repainted, (std::vector<DesignControl>{C::Label39, C::Label39}));
}

// After a default search, with the rows (27, 27, 81) … (30, 30, 90) in the list.
struct ListFixture : DesignFixture {
  ListFixture() {
    design.Button1Click();
    // Forgets the texts of the search, so a test finds in the map exactly the labels written after
    // it.
    view.texts.clear();
  }
  void Select(std::size_t row) {
    view.selected = row;
    design.ListView1DblClick();
  }
};

TEST(Selection, TakesTheRowIntoStateLabelsAndSketch) {
  ListFixture f;
  f.Select(4);
  EXPECT_EQ(f.state.Z1, 30);
  EXPECT_EQ(f.state.ZS, 30);
  EXPECT_EQ(f.state.Z2, 90);
  // The record holds an exact 0, while the value worked out again for the sketch may carry a
  // rounding error; hence the tolerance in the next check.
  EXPECT_EQ(f.design.Solution(4).X2, 0);
  EXPECT_NEAR(f.design.X2, 0, 1e-9);  // recomputed by the sketch diameters
  EXPECT_DOUBLE_EQ(f.state.Ratio, 4);
  const std::map<DesignControl, std::string> labels = {
      {C::Label28, "z  = 30"},    {C::Label30, "z  = 30"},    {C::Label32, "z  = 90"},
      {C::Label34, "x  = 0.000"}, {C::Label36, "x  = 0.000"}, {C::Label38, "x  = 0.000"},
      {C::Label49, "u  = 4.000"}, {C::Label59, "a  = 30.000"}};
  // Comparing the whole map also catches a label written by mistake.
  EXPECT_EQ(f.view.texts, labels);
  EXPECT_NEAR(f.design.DW2, 90, 1e-9);
  EXPECT_NEAR(f.design.DA2, 88, 1e-9);
  EXPECT_TRUE(f.state.SketchReady);
  EXPECT_TRUE(f.state.SolutionChosen);
  EXPECT_EQ(f.view.sketchRepaints, 1);

  // A second selection replaces the first. Sun and satellite give a = (27 + 28) / 2 = 27.5, but
  // the unshifted ring would need (81 - 28) / 2 = 26.5; x2 = -1.127 makes up the difference.
  f.Select(1);
  EXPECT_EQ(f.view.Text(C::Label38), "x  = -1.127");
  EXPECT_EQ(f.view.Text(C::Label59), "a  = 27.500");
  EXPECT_EQ(f.view.Text(C::Label49), "u  = 4.000");
}

TEST(Selection, CopiesTheRecordedGapAlsoForTwoSatellites) {
  DesignFixture f;
  f.design.K = 2;
  f.design.AddSolutionRow(30, 30, 90, 0, 0, 0, 19.5, 0, 30);
  f.view.selected = 0;
  f.design.SelectSolution();
  // The blank cell for two satellites concerns the list alone; the recorded gap still reaches the
  // design.
  EXPECT_EQ(f.design.Gap, 19.5);
}

TEST(Selection, NothingSelectedChangesNothing) {
  ListFixture f;
  f.view.selected.reset();
  const double ratio = f.state.Ratio;
  f.design.ListView1DblClick();
  // The list has five rows, so index 7 has no record and must be ignored like a missing selection.
  f.view.selected = 7;  // beyond the list
  f.design.ListView1DblClick();
  EXPECT_TRUE(f.view.texts.empty());
  EXPECT_FALSE(f.state.SketchReady);
  EXPECT_FALSE(f.state.SolutionChosen);
  EXPECT_EQ(f.state.Ratio, ratio);
  EXPECT_EQ(f.view.sketchRepaints, 0);
}

TEST(Selection, EnterInTheListSelectsOtherKeysDoNot) {
  ListFixture f;
  f.view.selected = 0;
  f.design.ListView1KeyPress('x');
  EXPECT_FALSE(f.state.SolutionChosen);
  // 13 is the carriage return that the Enter key sends.
  f.design.ListView1KeyPress(13);
  EXPECT_TRUE(f.state.SolutionChosen);
  EXPECT_EQ(f.view.Text(C::Label32), "z  = 81");
}

TEST(Selection, InAnotherVersionGivesThatVersionsRatio) {
  ListFixture f;
  // The same teeth give 1 + 30/90 = 1.333 here instead of 1 + 90/30 = 4, so the ratio is worked
  // out at the selection and not taken from the search.
  f.state.Version = 1;
  f.Select(4);
  EXPECT_EQ(f.view.Text(C::Label49), "u  = 1.333");
}

TEST(Erase, AfterASelectionResetsTheWindow) {
  ListFixture f;
  f.Select(4);
  // Differs from the selected row's 4, which shows that erasing puts the entered ratio back into
  // state.Ratio.
  f.state.RatioEntered = 4.1;
  f.design.Button4Click();
  EXPECT_EQ(f.state.Ratio, 4.1);
  EXPECT_TRUE(f.state.DesignInvalid);
  EXPECT_TRUE(f.state.SolutionChosen);
  EXPECT_FALSE(f.state.SketchReady);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.whitePaints, 2);
  const std::map<DesignControl, std::string> labels = {
      {C::Label28, "z  = "}, {C::Label30, "z  = "}, {C::Label32, "z  = "},
      {C::Label34, "x  = "}, {C::Label36, "x  = "}, {C::Label38, "x  = "},
      {C::Label49, "u  = "}, {C::Label59, "a  = "}, {C::Label39, ""}};
  EXPECT_EQ(f.view.texts, labels);
  // With SketchReady cleared there is no sketch to draw, and the paint handler reports that by
  // returning false.
  EXPECT_FALSE(f.design.PaintBox1Paint());

  f.design.Button2Click();  // "Back" after "Erase" keeps the entered ratio
  EXPECT_EQ(f.state.Ratio, 4.1);
  EXPECT_EQ(f.state.RatioEntered, 4.1);
}

TEST(Back, HandsTheSelectedRatioOver) {
  ListFixture f;
  f.Select(1);
  f.state.Ratio = 3.0;  // as if changed since
  f.design.Button2Click();
  // Back restores the selected row's ratio in place of the 3.0 and copies it to RatioEntered, so
  // the two agree when the window closes.
  EXPECT_DOUBLE_EQ(f.state.Ratio, 4);
  EXPECT_EQ(f.state.RatioEntered, f.state.Ratio);
  EXPECT_EQ(f.view.closes, 1);
  // Back closes the window without ending the program; End does both.
  EXPECT_EQ(f.view.ends, 0);
}

TEST(End, ClosesAndEndsTheProgram) {
  ListFixture f;
  f.design.Button3Click();
  EXPECT_EQ(f.view.closes, 1);
  EXPECT_EQ(f.view.ends, 1);
}

TEST(Show, ResetsOnlyAnInvalidDesign) {
  ListFixture f;
  f.Select(4);
  f.view.texts.clear();
  // Showing the window again with a valid design keeps rows, labels and sketch.
  f.design.FormShow();
  EXPECT_TRUE(f.view.texts.empty());
  EXPECT_EQ(f.design.SolutionRows(), 5u);
  EXPECT_TRUE(f.state.SketchReady);

  f.state.DesignInvalid = true;  // the main window's ratio changed
  f.state.Ratio = 4.5;
  f.design.FormShow();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.Text(C::Label49), "u  = ");
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_FALSE(f.state.SketchReady);
  // This reset leaves the main window's 4.5 alone, whereas Button4Click puts RatioEntered into
  // Ratio.
  EXPECT_EQ(f.state.Ratio, 4.5);
}

TEST(Destroy, ReleasesTheRecords) {
  ListFixture f;
  // Called directly, so the emptied list can be checked while the design still exists.
  f.design.FormDestroy();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
}

}  // namespace
}  // namespace planetary
