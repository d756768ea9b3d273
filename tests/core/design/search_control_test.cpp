/*
 * Drives the search from inside itself: holding, resuming, erasing, leaving, restarting, selecting
 * and typing while Button1Click is still running. The fake view calls onDispatch at the search's
 * pause points, and the tests press buttons or fill fields from there, picking the moment by the
 * number of dispatches or rows. Running and the caption of Button5 tell whether the search is held
 * up, SearchUnderWay whether there is one. Where an action must not disturb the search, its
 * records are compared with those of DefaultResult. The last tests take the loops to the ends of
 * their number ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// The records of an undisturbed search with the window's defaults.
std::vector<SolutionRecord> DefaultResult() {
  DesignFixture f;
  f.design.Button1Click();
  return Records(f.design);
}

TEST(HoldUp, NoRowsUntilResume) {
  DesignFixture f;
  long long heldAt = -1;
  std::size_t rowsWhenHeld = 0;
  // The callback runs within Button1Click below. It holds the search, watches 100 dispatches pass
  // without a new row, and then resumes; a hold is thus a wait that keeps dispatching, or the
  // Resume click could never arrive.
  f.view.onDispatch = [&] {
    if (f.view.dispatches == 4) {  // after the first row, before the second evaluation
      f.design.Button5Click();
      EXPECT_EQ(f.view.Text(C::Button5), "Resume");
      heldAt = f.view.dispatches;
      rowsWhenHeld = f.design.SolutionRows();
    } else if (heldAt > 0 && f.view.dispatches < heldAt + 100) {
      EXPECT_EQ(f.design.SolutionRows(), rowsWhenHeld);
    } else if (heldAt > 0 && f.view.dispatches == heldAt + 100) {
      f.design.Button5Click();
      EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
    }
  };
  f.design.Button1Click();
  // Two rows are listed by the fourth dispatch, and the resumed search has to add the other three
  // without repeating or losing one.
  EXPECT_EQ(rowsWhenHeld, 2u);
  ExpectSameRecords(Records(f.design), DefaultResult());
  // An undisturbed default search dispatches 13 times; the 100 more are the wait.
  EXPECT_EQ(f.view.dispatches, 13 + 100);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
}

TEST(HoldUp, WorksWithoutASearch) {
  DesignFixture f;
  // Running means "not held up" rather than "searching": it is true here without a search, and
  // Button5Click flips it together with its caption.
  f.design.Running = true;
  f.design.Button5Click();
  EXPECT_FALSE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Resume");
  f.design.Button5Click();
  EXPECT_TRUE(f.design.Running);
}

TEST(HoldUp, HeldAfterARowWaitsInTheRowsPause) {
  DesignFixture f;
  int waits = 0;
  f.view.onDispatch = [&] {
    // The hold is set at a dispatch with one row listed. The waits == 0 test keeps it from being
    // set again after the release, when there may still be one row.
    if (f.design.SolutionRows() == 1 && f.design.Running && waits == 0) {
      f.design.Button5Click();
    } else if (!f.design.Running && ++waits == 10) {
      f.design.Button5Click();
    }
  };
  f.design.Button1Click();
  EXPECT_EQ(waits, 10);
  ExpectSameRecords(Records(f.design), DefaultResult());
}

TEST(Erase, WhileHeldUpEndsTheSearchWithAnEmptyList) {
  DesignFixture f;
  f.view.onDispatch = [&] {
    // Held at dispatch 6 and erased at dispatch 20, in the middle of the wait. The total of 20
    // checked below shows that the search returned without dispatching again.
    if (f.view.dispatches == 6) f.design.Button5Click();
    if (f.view.dispatches == 20) f.design.Button4Click();
  };
  f.design.Button1Click();
  EXPECT_EQ(f.view.dispatches, 20);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
  EXPECT_TRUE(f.state.DesignInvalid);
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_EQ(f.view.statusTexts.back(), "");
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  // The hold ended with the search.
  EXPECT_TRUE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
}

struct StopCase {
  std::string name;
  bool held;    // held up before "Back"
  bool select;  // a row selected before "Back"
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class BackDuringASearch : public testing::TestWithParam<StopCase> {};

// "Back" during a search or a hold stops it at once, keeps the rows found and shows their
// count as at the end of a search, then closes the window and hands over the selected ratio.
TEST_P(BackDuringASearch, StopsItKeepsTheRowsAndCloses) {
  const StopCase& c = GetParam();
  DesignFixture f;
  long long dispatchesAtBack = -1;
  std::size_t rowsAtBack = 0;
  f.view.onDispatch = [&] {
    // Waits for two rows, so that row 1 exists to be selected, and does nothing more once Back has
    // been pressed.
    if (dispatchesAtBack >= 0 || f.design.SolutionRows() < 2) return;
    if (c.select) {
      f.view.selected = 1;
      f.design.SelectSolution();
    }
    // In the held cases this dispatch just sets the hold. At the next one Running is false, so the
    // code falls through to Back while the search is waiting.
    if (c.held && f.design.Running) {
      f.design.Button5Click();
      return;
    }
    rowsAtBack = f.design.SolutionRows();
    dispatchesAtBack = f.view.dispatches;
    f.state.RatioEntered = 4.2;  // what Back hands over, told apart from the rows' ratio 4
    f.design.Button2Click();
    EXPECT_EQ(f.view.closes, 1);
  };
  f.design.Button1Click();
  // No dispatch follows Back: the search unwinds straight away, from the running state as well as
  // from the wait.
  EXPECT_EQ(f.view.dispatches, dispatchesAtBack);
  EXPECT_FALSE(f.design.SearchUnderWay());
  ASSERT_EQ(f.design.SolutionRows(), rowsAtBack);
  std::vector<SolutionRecord> found = DefaultResult();
  // The rows kept must be the first ones of the undisturbed search, in the same order and with the
  // same values.
  found.resize(rowsAtBack);
  ExpectSameRecords(Records(f.design), found);
  EXPECT_EQ(f.view.statusTexts.back(), std::to_string(rowsAtBack));
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  // Stopping also ends a hold; otherwise the next search would start held up with the caption
  // "Resume".
  EXPECT_TRUE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
  EXPECT_EQ(f.view.closes, 1);
  // The second default row is (27, 28, 81): ratio 4.
  EXPECT_EQ(f.state.RatioEntered, c.select ? 4 : 4.2);
}

INSTANTIATE_TEST_SUITE_P(Stops, BackDuringASearch,
                         testing::Values(StopCase{"running", false, false},
                                         StopCase{"held_up", true, false},
                                         StopCase{"after_a_selection", false, true},
                                         StopCase{"held_after_a_selection", true, true}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                           return info.param.name;
                         });

TEST(StopSearch, WithoutASearchChangesNothing) {
  DesignFixture f;
  // A stop without a search must not be remembered, or the search started next would end before
  // listing its five rows.
  f.design.StopSearch();
  f.design.Button1Click();
  EXPECT_EQ(f.design.SolutionRows(), 5u);
}

TEST(Erase, DuringASearchListsNothingMore) {
  DesignFixture f;
  int appendsAtErase = -1;
  f.view.onDispatch = [&] {
    // Erasing empties the list, so the moment is remembered in the append count. That count would
    // also betray a row added after the erase and removed again, which the row count of 0 would
    // hide.
    if (f.design.SolutionRows() == 2 && appendsAtErase < 0) {
      f.design.Button4Click();
      appendsAtErase = f.view.appendCalls;
    }
  };
  f.design.Button1Click();
  EXPECT_EQ(f.view.appendCalls, appendsAtErase);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_EQ(f.view.focused.back(), C::ListView1);
}

TEST(NestedStart, EndsTheInterruptedSearch) {
  DesignFixture f;
  bool restarted = false;
  int appendsBefore = 0;
  f.view.onDispatch = [&] {
    if (!restarted && f.design.SolutionRows() == 3) {
      // Set before the nested click, because the inner search runs this same callback and also
      // passes three rows; set afterwards, each search would start another one without end.
      restarted = true;
      appendsBefore = f.view.appendCalls;
      f.design.Button1Click();
    }
  };
  f.design.Button1Click();
  // Five more appends are the inner search's whole list. The outer search, resumed when the inner
  // one returns, must notice that it was replaced and add nothing.
  EXPECT_EQ(f.view.appendCalls, appendsBefore + 5);
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.design.SolutionCount, 5);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  // The inner search's end gave the list the focus; the interrupted one shows nothing more.
  EXPECT_EQ(f.view.focused.back(), C::ListView1);
  EXPECT_EQ(std::count(f.view.focused.begin(), f.view.focused.end(), C::ListView1), 1);
  EXPECT_FALSE(f.design.SearchUnderWay());
}

// An entry during the search that leaves the satellite's coefficient loop empty must not
// leave the sun's loop running without a pause point: the window would freeze for as long.
TEST(EntryDuringASearch, EmptySatelliteLoopStillPauses) {
  DesignFixture f;
  f.design.XStep = 1e-7;  // 1.5e7 values of x1 per tooth set
  f.design.X1Min = 0;
  f.design.X1Max = 1.5;
  long long afterEntry = -1;
  f.view.onDispatch = [&] {
    // The entry is made at the first dispatch, in the middle of the loops. With XSMin = 2 the
    // satellite loop has no pass left, so the pauses that come with evaluations stop as well.
    if (afterEntry < 0) {
      f.Type(DesignControl::Edit15, "2");  // least satellite AMC above the greatest
      afterEntry = f.view.dispatches;
    } else if (f.view.dispatches > afterEntry + 2) {
      f.design.Button4Click();  // the user can still erase
    }
  };
  f.design.Button1Click();
  EXPECT_EQ(f.design.XSMin, 2);
  // More than two dispatches after the entry show that the sun's loop pauses by itself; the erase
  // made there then ends a search that would otherwise go through millions of coefficients.
  EXPECT_GT(f.view.dispatches, afterEntry + 2);
  EXPECT_TRUE(f.state.DesignInvalid);
  EXPECT_FALSE(f.design.SearchUnderWay());
}

TEST(End, StopsTheSearchAtOnce) {
  DesignFixture f;
  std::size_t texts = 0;
  f.view.onDispatch = [&] {
    if (f.view.dispatches == 3) {
      f.design.Button3Click();
      texts = f.view.statusTexts.size();
    }
  };
  f.design.Button1Click();
  EXPECT_EQ(f.view.dispatches, 3);
  EXPECT_EQ(f.view.closes, 1);
  EXPECT_EQ(f.view.ends, 1);
  // Unlike Back, End shows no row count: the status text and its Progress style stay as the search
  // left them, and the focus stays on Button5.
  EXPECT_EQ(f.view.statusTexts.size(), texts);
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Progress);
  EXPECT_EQ(f.view.focused.back(), C::Button5);
}

TEST(Selection, DuringASearchLeavesItsCourse) {
  DesignFixture f;
  bool selected = false;
  f.view.onDispatch = [&] {
    if (!selected && f.design.SolutionRows() == 1) {
      selected = true;
      f.view.selected = 0;
      // SelectSolution writes the row's teeth into the same state that the mesh evaluation reads.
      // The search has to go on from its own values, or the rows after this one would change.
      f.design.SelectSolution();
      EXPECT_EQ(f.view.Text(C::Label32), "z  = 81");
    }
  };
  f.design.Button1Click();
  ExpectSameRecords(Records(f.design), DefaultResult());
  // The labels still show the selected row (27, 27, 81) after the search has gone on to sets with
  // other teeth.
  EXPECT_EQ(f.view.Text(C::Label30), "z  = 27");
  // "Back" hands over the selected teeth, not the last ones the search evaluated.
  f.design.Button2Click();
  EXPECT_EQ(f.state.Z1, 27);
  EXPECT_EQ(f.state.Z2, 81);
  EXPECT_DOUBLE_EQ(f.state.Ratio, 4);
  EXPECT_EQ(f.state.RatioEntered, f.state.Ratio);
}

TEST(Back, WithoutASelectionSinceStartKeepsTheRatio) {
  DesignFixture f;
  f.state.Ratio = f.state.RatioEntered = 4.2;
  f.design.Button2Click();  // no search ever ran
  EXPECT_EQ(f.state.Ratio, 4.2);
  EXPECT_EQ(f.view.closes, 1);

  f.design.Button1Click();
  f.view.selected = 4;
  f.design.SelectSolution();
  // 4.2 differs from the ratio 4 of the selected row, so a selection that outlived the new search
  // would show in the value Back hands over.
  f.state.Ratio = f.state.RatioEntered = 4.2;
  f.design.Button1Click();  // the selection belonged to the previous search
  f.design.Button2Click();
  EXPECT_EQ(f.state.Ratio, 4.2);
  EXPECT_EQ(f.state.RatioEntered, 4.2);
  EXPECT_EQ(f.view.closes, 2);
}

// One text typed into one field, with the message that has to refuse it; the name becomes the
// test's suffix.
struct RefusalCase {
  std::string name;
  DesignControl field;
  std::string text;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedEntry : public testing::TestWithParam<RefusalCase> {};

// A value refused during a search changes neither that search nor the next one: both list the
// rows of the defaults, and the field keeps the refused text and the message's focus.
TEST_P(RefusedEntry, ChangesNoSearch) {
  const RefusalCase& c = GetParam();
  DesignFixture f;
  bool typed = false;
  f.view.onDispatch = [&] {
    // One entry at the first dispatch is enough; typing again at later ones would add messages and
    // break the count of one below.
    if (typed) return;
    typed = true;
    f.Type(c.field, c.text);
  };
  f.design.Button1Click();
  ASSERT_TRUE(typed);
  // Asserted rather than expected, since the next lines read messages[0].
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].title, "  Error !");
  EXPECT_EQ(f.view.messages[0].text, c.message);
  // One focus change has been recorded before the refusal, so the one to the refused field is the
  // second.
  EXPECT_EQ(f.view.focused[1], c.field);
  ExpectSameRecords(Records(f.design), DefaultResult());
  f.view.onDispatch = nullptr;
  f.design.Button1Click();
  // The second search starts with the refused text still in the field. It neither reports it again
  // nor uses it, as the value accepted before stays in force.
  EXPECT_EQ(f.view.messages.size(), 1u);
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.view.Text(c.field), c.text);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
}

// Shared by the cases whose text does not read as a number of the field's kind: "3.0" for a count,
// a decimal comma, and an empty text.
const std::string kFormat = "Invalid format of the number.";

// Several cases lie just outside a limit, such as 201 teeth for 200 or 2001 for 2000. The texts
// 1e308 and -1e308 still read as numbers and have to be refused by the range, not by the format.
// The bytes \xc2\xb0 are the degree sign in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedEntry,
    testing::Values(
        RefusalCase{"one_satellite", C::Edit1, "1", "Number of satellites must be two at least."},
        RefusalCase{"no_satellites", C::Edit1, "0", "Number of satellites must be two at least."},
        RefusalCase{"negative_satellites", C::Edit1, "-3",
                    "Number of satellites must be two at least."},
        RefusalCase{"satellites_format", C::Edit1, "3.0", kFormat},
        RefusalCase{"sun_of_one_tooth", C::Edit2, "1",
                    "Minimal number of teeth of the sun gear is 5"},
        RefusalCase{"sun_without_teeth", C::Edit2, "0",
                    "Minimal number of teeth of the sun gear is 5"},
        RefusalCase{"sun_beyond_200", C::Edit3, "201",
                    "Maximal number of teeth of the sun gear is 200"},
        RefusalCase{"satellite_negative_teeth", C::Edit4, "-30",
                    "Minimal number of teeth of the satellite gear is 5"},
        RefusalCase{"ring_beyond_2000", C::Edit6, "2001",
                    "Maximal number of teeth of the ring gear is 2000"},
        RefusalCase{"tolerance_above_20", C::Edit7, "25",
                    "Tolerance of the transmission ratio is in the range from 0 to 20 %"},
        RefusalCase{"negative_module", C::Edit8, "-0.1", "Normal module must be greater than 0."},
        RefusalCase{"module_format", C::Edit8, "1,5", kFormat},
        RefusalCase{"pressure_angle_0", C::Edit9, "0",
                    "Normal rack flank angle must lay from 0 to 40\xc2\xb0"},
        RefusalCase{"helix_above_50", C::Edit10, "60", "Helix angle must lay from 0 to 50\xc2\xb0"},
        RefusalCase{"huge_addendum", C::Edit11, "1e308",
                    "Satellite gear addendum factor must lay from 0 to 3"},
        RefusalCase{"negative_step", C::Edit12, "-0.05",
                    "Calculation step of AMC x1 and xS mustnot be negative"},
        RefusalCase{"step_format", C::Edit12, "", kFormat},
        RefusalCase{"sun_shift_far_below", C::Edit13, "-1e308",
                    "Minimal value of the sun gear AMC is -1.5"},
        RefusalCase{"sun_shift_far_above", C::Edit14, "1e308",
                    "Maximal value of the sun gear AMC is 3"},
        RefusalCase{"satellite_shift_below", C::Edit15, "-2",
                    "Minimal value of the satellite gear AMC is -1.5"},
        RefusalCase{"ring_shift_above", C::Edit18, "5.5",
                    "Maximal value of the ring gear AMC is 5"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A step too small to move a coefficient ends its loop after one pass.
TEST(ShiftLoops, StepBelowTheCoefficientsResolutionMakesOnePass) {
  // Doubles next to 1 lie about 2.2e-16 apart, so 1 + 1e-17 is 1 again. A loop that just waited
  // for the coefficient to pass 3 would never end.
  DesignFixture f;
  f.Type(C::Edit12, "1e-17");
  f.Type(C::Edit13, "1");  // adding 1e-17 no longer changes it
  f.Type(C::Edit14, "3");
  f.Type(C::Edit15, "1");
  f.Type(C::Edit16, "3");
  f.Type(C::Edit18, "5");
  f.Type(C::Edit2, "30");
  f.Type(C::Edit4, "30");
  // A refused entry would leave an old limit in force, and the loops would be tested with other
  // values than those typed.
  ASSERT_TRUE(f.view.messages.empty());
  // With both minima at 30, this leaves one sun and one satellite, so the dispatches can be
  // counted exactly.
  f.design.Z1Max = 30;
  f.design.ZSMax = 30;
  f.design.Button1Click();
  EXPECT_EQ(f.design.X1Step, 1e-17);
  EXPECT_EQ(f.design.XSStep, 1e-17);
  // One evaluation and, for the one row it may list, one dispatch after the row.
  EXPECT_EQ(f.view.dispatches, 1 + static_cast<long long>(f.design.SolutionRows()));
  EXPECT_LE(f.design.SolutionRows(), 1u);
}

// No int is greater than INT_MAX, so a loop that runs while z is at most the limit would step past
// it and overflow. It has to stop after the last value instead.
TEST(ToothLimits, SunAtTheLargestInteger) {
  DesignFixture f;
  f.design.Z1Min = f.design.Z1Max = INT_MAX;
  f.design.Button1Click();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.statusTexts.back(), "0");
}

TEST(ToothLimits, SatelliteAtTheLargestInteger) {
  DesignFixture f;
  f.design.K = 2;
  f.design.Z1Min = f.design.Z1Max = 5;  // ring window: 15
  f.design.ZSMin = INT_MAX - 2;
  f.design.ZSMax = INT_MAX;
  f.design.Button1Click();
  // The satellites INT_MAX - 2, INT_MAX - 1 and INT_MAX get one evaluation each, and then the loop
  // ends.
  EXPECT_EQ(f.view.dispatches, 3);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
}

TEST(ToothLimits, RingUpToTheLargestInteger) {
  DesignFixture f;
  f.state.Version = 5;
  // Such a ratio pushes the ring's window to the end of int; Z2High has to come out as INT_MAX
  // itself, not as a wrapped value, and the loop has to finish there.
  f.state.RatioEntered = INT_MAX;
  f.design.K = 1;
  f.design.Z1Min = f.design.Z1Max = 1;
  f.design.ZSMin = f.design.ZSMax = 27;
  f.design.Z2Max = INT_MAX;
  f.design.Button1Click();
  EXPECT_EQ(f.design.Z2High, INT_MAX);
  EXPECT_EQ(f.view.dispatches, static_cast<long long>(INT_MAX) - f.design.Z2Low);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
}

TEST(LongStretch, WithoutEvaluationsStillDispatches) {
  DesignFixture f;
  f.design.K = 1000000;  // no set passes the assembly condition
  f.design.Tolerance = 20;
  // 196 suns times 196 satellites, none of which leads to an evaluation. The callback erases at
  // the first dispatch, so a count of 1 shows both that the search pauses here and that it can be
  // ended.
  f.design.Z1Min = 5, f.design.Z1Max = 200;
  f.design.ZSMin = 5, f.design.ZSMax = 200;
  f.design.Z2Max = 2000;
  f.view.onDispatch = [&] { f.design.Button4Click(); };
  f.design.Button1Click();
  EXPECT_EQ(f.view.dispatches, 1);
  EXPECT_EQ(f.view.Text(C::Label39), "");
}

TEST(FieldEntry, DuringASearchTakesEffectAtOnce) {
  DesignFixture f;
  f.view.onDispatch = [&] {
    // The first dispatch comes before any row is listed, so the new limit governs the whole
    // result. Unlike a refused entry, an accepted one changes the search in progress.
    if (f.view.dispatches == 1) f.Type(C::Edit18, "-2");  // X2Max
  };
  f.design.Button1Click();
  // Of the default rows only (27, 29, 81) and (27, 30, 81) have x2 ≤ -2.
  ASSERT_EQ(f.design.SolutionRows(), 2u);
  EXPECT_EQ(f.design.Solution(0).ZS, 29);
  EXPECT_EQ(f.design.Solution(1).ZS, 30);
}

}  // namespace
}  // namespace planetary
