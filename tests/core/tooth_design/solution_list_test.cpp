#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/data_sheet/design_source.h"
#include "core/gear/hand_over.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// The columns of a listed row: teeth and coefficients as the search listed them, the other
// columns recomputed from the setup of the search that filled the list, whatever the inputs
// became since.
TEST(SolutionList, RowsKeepTheSetupOfTheirSearch) {
  DesignFixture f;
  f.Start();
  ASSERT_EQ(f.design.SolutionRows(), 5u);
  const std::vector<SolutionRecord> before = Records(f.design);
  std::vector<std::string> texts;
  for (int column = 0; column < kSolutionColumns; ++column) {
    texts.push_back(f.design.CellText(4, column, ','));
  }
  f.Type(C::Edit1, "2");    // K: the gap column would lose its text
  f.Type(C::Edit8, "2");    // module: the centre distance would double
  f.Type(C::Edit18, "-3");  // ring range: the row would be rejected
  ExpectSameRecords(Records(f.design), before);
  for (int column = 0; column < kSolutionColumns; ++column) {
    EXPECT_EQ(f.design.CellText(4, column, ','), texts[static_cast<std::size_t>(column)]);
  }
  // (30, 30, 90) without shifts: aw = 30 mm, x2 and the deviation 0.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"30", "30", "90", "0", "0", "0", texts[6], "0", "30"}));
  EXPECT_NE(texts[6], "");
  EXPECT_EQ(f.design.CellText(5, 0, '.'), "");
  EXPECT_EQ(f.design.CellText(0, 9, '.'), "");
}

TEST(SolutionList, GapColumnFollowsTheSatellitesOfTheSearch) {
  DesignFixture f;
  f.Start();
  EXPECT_EQ(f.design.CellText(0, 6, '.'), "17.8");
  f.design.Inputs.K = 2;
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.design.CellText(0, 6, '.'), "");
  EXPECT_FALSE(f.design.Solution(0).GapShown);
  EXPECT_EQ(f.view.rows, f.design.SolutionRows());
  EXPECT_GT(f.view.scrolls, 0);
}

TEST(SolutionList, ClearShowsItsProgressAndRemovesAllRows) {
  DesignFixture f;
  f.Start();
  f.view.statusTexts.clear();
  f.view.repainted.clear();
  const int removals = f.view.removals;
  f.design.ClearSolutions();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
  EXPECT_EQ(f.view.removals, removals + 1);
  EXPECT_EQ(f.view.statusTexts, (std::vector<std::string>{"Erasing is in progress", ""}));
  EXPECT_EQ(f.view.repainted, (std::vector<DesignControl>{C::Label39, C::Label39}));
}

// After a default search, with the rows (27, 27, 81) … (30, 30, 90) in the list.
struct ListFixture : DesignFixture {
  ListFixture() {
    Start();
    view.texts.clear();
  }
  void Select(std::size_t row) {
    view.selected = row;
    design.ListView1DblClick();
  }
};

TEST(Selection, TakesTheRowIntoOneValueTheLabelsAndTheSketch) {
  ListFixture f;
  f.Select(4);
  const std::optional<Selection>& s = f.design.Selected();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->set.Z1, 30);
  EXPECT_EQ(s->set.ZS, 30);
  EXPECT_EQ(s->set.Z2, 90);
  EXPECT_EQ(s->set.X2, 0);
  EXPECT_DOUBLE_EQ(s->ratio, 4);
  EXPECT_EQ(s->target, 4);
  EXPECT_EQ(s->version, 3);
  EXPECT_EQ(s->inputs.K, 3);
  EXPECT_EQ(s->inputs.Mn, 1);
  EXPECT_NEAR(s->geometry.dw2, 90, 1e-9);
  EXPECT_NEAR(s->geometry.ring.da, 88, 1e-9);
  EXPECT_EQ(s->texts.lines.size(), checks::kCheckCount);
  const std::map<DesignControl, std::string> labels = {
      {C::Label28, "z  = 30"},    {C::Label30, "z  = 30"},    {C::Label32, "z  = 90"},
      {C::Label34, "x  = 0.000"}, {C::Label36, "x  = 0.000"}, {C::Label38, "x  = 0.000"},
      {C::Label49, "u  = 4.000"}, {C::Label59, "a  = 30.000"}};
  EXPECT_EQ(f.view.texts, labels);
  EXPECT_TRUE(f.design.SketchReady());
  EXPECT_EQ(f.view.sketchRepaints, 1);
  EXPECT_EQ(f.view.selectionChecks->lines, s->texts.lines);

  f.Select(1);
  EXPECT_EQ(f.view.Text(C::Label38), "x  = -1.127");
  EXPECT_EQ(f.view.Text(C::Label59), "a  = 27.500");
  EXPECT_EQ(f.view.Text(C::Label49), "u  = 4.000");
  // The shared state is the main window's: only a hand-over writes it.
  EXPECT_EQ(f.state.Z1, 30);
  EXPECT_EQ(f.state.Z2, 90);
  EXPECT_EQ(f.state.Ratio, 4);
}

// The inputs typed after a selection change neither the selection nor what reads it: its
// number of satellites, its module, the sketch and the sheet's load case stay those in force
// when it was selected.
TEST(Selection, KeepsTheInputsInForceWhenItWasSelected) {
  ListFixture f;
  f.Select(0);
  const std::vector<SketchCircle> before = f.design.PaintBox1Paint()->circles;
  f.Type(C::Edit1, "7");
  f.Type(C::Edit8, "2");
  ASSERT_EQ(f.design.Inputs.K, 7);
  ASSERT_EQ(f.design.Inputs.Mn, 2);
  EXPECT_EQ(f.design.Selected()->inputs.K, 3);
  EXPECT_EQ(f.design.Selected()->inputs.Mn, 1);
  EXPECT_EQ(f.design.PaintBox1Paint()->circles, before);
  EXPECT_EQ(data_sheet::LoadOf(f.state, *f.design.Selected()).satellites, 3);
  EXPECT_EQ(data_sheet::SheetSetOf(*f.design.Selected()).set.mn, 1);
}

TEST(Selection, CopiesTheRecordedGapAlsoForTwoSatellites) {
  DesignFixture f;
  f.design.Inputs.K = 2;
  f.design.Geometry.Gap = 19.5;  // handed on to every row of a search with two satellites
  f.Start();
  ASSERT_GT(f.design.SolutionRows(), 0u);
  f.design.Geometry.Gap = 0;
  f.view.selected = 0;
  f.design.SelectSolution();
  EXPECT_EQ(f.design.Geometry.Gap, 19.5);
}

TEST(Selection, NothingSelectedChangesNothing) {
  ListFixture f;
  f.view.selected.reset();
  const double ratio = f.state.Ratio;
  f.design.ListView1DblClick();
  f.view.selected = 7;  // beyond the list
  f.design.ListView1DblClick();
  EXPECT_TRUE(f.view.texts.empty());
  EXPECT_FALSE(f.design.SketchReady());
  EXPECT_FALSE(f.design.Selected());
  EXPECT_EQ(f.state.Ratio, ratio);
  EXPECT_EQ(f.view.sketchRepaints, 0);
}

TEST(Selection, EnterInTheListSelectsOtherKeysDoNot) {
  ListFixture f;
  f.view.selected = 0;
  f.design.ListView1KeyPress('x');
  EXPECT_FALSE(f.design.Selected());
  f.design.ListView1KeyPress(13);
  EXPECT_TRUE(f.design.Selected());
  EXPECT_EQ(f.view.Text(C::Label32), "z  = 81");
}

TEST(Selection, InAnotherVersionGivesThatVersionsRatio) {
  ListFixture f;
  f.state.Version = 1;
  f.Select(4);
  EXPECT_EQ(f.view.Text(C::Label49), "u  = 1.333");
}

TEST(Erase, AfterASelectionResetsTheWindow) {
  ListFixture f;
  f.Select(4);
  f.state.RatioEntered = 4.1;
  f.design.Button4Click();
  // The selection wrote no ratio, so there is none to take back.
  EXPECT_EQ(f.state.Ratio, 4);
  EXPECT_TRUE(f.state.ListErased);
  EXPECT_FALSE(f.design.Selected());
  EXPECT_FALSE(f.design.SketchReady());
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.whitePaints, 2);
  const std::map<DesignControl, std::string> labels = {
      {C::Label28, "z  = "}, {C::Label30, "z  = "}, {C::Label32, "z  = "},
      {C::Label34, "x  = "}, {C::Label36, "x  = "}, {C::Label38, "x  = "},
      {C::Label49, "u  = "}, {C::Label59, "a  = "}, {C::Label39, ""}};
  EXPECT_EQ(f.view.texts, labels);
  EXPECT_FALSE(f.design.PaintBox1Paint());

  // "Back" and the close box after "Erase" hand nothing over.
  f.design.Button2Click();
  EXPECT_FALSE(f.design.TakeHandOver());
  f.design.FormClose();
  EXPECT_FALSE(f.design.TakeHandOver());
  EXPECT_EQ(f.state.Ratio, 4);
  EXPECT_EQ(f.state.RatioEntered, 4.1);
}

TEST(Back, HandsTheSelectedTeethAndRatioOverOnce) {
  ListFixture f;
  f.Select(1);
  const SolutionRecord row = f.design.Solution(1);
  f.state.Version = 1;  // the ratio is that of the version in force
  f.design.Button2Click();
  EXPECT_EQ(f.view.closes, 1);
  EXPECT_EQ(f.view.ends, 0);
  const HandOver expected{row.Z1, row.ZS, row.Z2, 1 + 27.0 / 81, true};
  EXPECT_EQ(f.design.TakeHandOver(), expected);
  EXPECT_FALSE(f.design.TakeHandOver());
  // Nothing of it is in the state before the main window adopts it.
  EXPECT_EQ(f.state.Ratio, 4);
  EXPECT_EQ(f.state.Z2, 90);
}

TEST(Back, HandsNothingOverWithoutASelectionOfTheList) {
  ListFixture f;
  f.design.Button2Click();
  EXPECT_FALSE(f.design.TakeHandOver());
  // A selection of the list before the last "Start" is no selection of this list.
  f.Select(1);
  f.Start();
  f.design.Button2Click();
  EXPECT_FALSE(f.design.TakeHandOver());
  EXPECT_EQ(f.view.closes, 2);
}

TEST(CloseBox, HandsTheRatioOfASelectionOfThisShowingOver) {
  ListFixture f;
  f.Select(4);
  f.design.FormClose();
  EXPECT_EQ(f.design.TakeHandOver(), (HandOver{30, 30, 90, 4.0, false}));
  // Shown again with the same list: the selection stays, but was not made in this showing.
  f.design.FormShow();
  f.design.FormClose();
  EXPECT_FALSE(f.design.TakeHandOver());
  ASSERT_TRUE(f.design.Selected());
  f.design.Button2Click();  // "Back" hands over the list's selection still
  EXPECT_EQ(f.design.TakeHandOver(), (HandOver{30, 30, 90, 4.0, true}));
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
  f.design.FormShow();
  EXPECT_TRUE(f.view.texts.empty());
  EXPECT_EQ(f.design.SolutionRows(), 5u);
  EXPECT_TRUE(f.design.SketchReady());

  f.state.RatioChanged = true;  // the main window's ratio changed
  f.state.Ratio = 4.5;
  f.design.FormShow();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.Text(C::Label49), "u  = ");
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_FALSE(f.design.SketchReady());
  EXPECT_FALSE(f.design.Selected());
  EXPECT_EQ(f.state.Ratio, 4.5);
}

TEST(Destroy, ReleasesTheRecords) {
  ListFixture f;
  f.design.FormDestroy();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
}

// A selection kept in a design file and restored into a fresh design window: the same labels,
// checks, sketch and selection value, with the inputs of the file in the fields as exact texts
// and no list.
TEST(Restore, GivesTheSelectionTheSketchAndTheFieldsAsSaved) {
  ListFixture saved;
  saved.Type(C::Edit8, "1.25");
  saved.Start();
  saved.Select(1);
  saved.Type(C::Edit1, "4");
  const std::optional<SavedSelection> kept = saved.design.SavedSelected();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->inputs.Mn, 1.25);
  EXPECT_EQ(kept->inputs.K, 3);

  DesignFixture opened;
  opened.Start();
  opened.design.Restore(saved.design.Inputs, kept);
  EXPECT_EQ(opened.design.SolutionRows(), 0u);
  EXPECT_EQ(opened.design.Inputs, saved.design.Inputs);
  EXPECT_EQ(opened.view.Text(C::Edit1), "4");
  EXPECT_EQ(opened.view.Text(C::Edit8), "1.25");
  for (C label : {C::Label28, C::Label30, C::Label32, C::Label34, C::Label36, C::Label38,
                  C::Label49, C::Label59}) {
    EXPECT_EQ(opened.view.Text(label), saved.view.Text(label)) << ControlName(label);
  }
  EXPECT_EQ(opened.view.selectionChecks->lines, saved.view.selectionChecks->lines);
  EXPECT_EQ(opened.design.PaintBox1Paint()->circles, saved.design.PaintBox1Paint()->circles);
  EXPECT_EQ(opened.design.SavedSelected(), kept);
  // No list to hand over from: "Back" adopts nothing, the close box neither.
  opened.design.Button2Click();
  EXPECT_FALSE(opened.design.TakeHandOver());

  // A design without a selection resets the group and the sketch.
  opened.design.Restore(saved.design.Inputs, std::nullopt);
  EXPECT_FALSE(opened.design.Selected());
  EXPECT_FALSE(opened.design.PaintBox1Paint());
  EXPECT_EQ(opened.view.Text(C::Label28), "z  = ");
}

}  // namespace
}  // namespace planetary
