#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/search/listed_set.h"
#include "core/search/row_sink.h"
#include "core/search/sequential_search.h"
#include "core/tooth_design/search_progress.h"
#include "core/tooth_design/search_session.h"
#include "design_fixture.h"

namespace planetary {
namespace {

using C = DesignControl;

// The records of an undisturbed search with the window's defaults.
std::vector<SolutionRecord> DefaultResult() {
  DesignFixture f;
  f.Start();
  return Records(f.design);
}

// A search far too long to end while a test looks at it (about 3·10⁸ evaluations): its
// workers are running whenever the user acts between two steps.
void Heavy(DesignFixture& f) {
  f.state.Version = 3;
  f.state.RatioEntered = 4;
  f.design.Inputs.K = 3;
  f.design.Inputs.Tolerance = 5;
  f.design.Inputs.Z1Min = 5, f.design.Inputs.Z1Max = 60;
  f.design.Inputs.ZSMin = 5, f.design.Inputs.ZSMax = 60;
  f.design.Inputs.Z2Max = 300;
  f.design.Inputs.XStep = 0.01;
  f.design.Inputs.X1Min = -0.5, f.design.Inputs.X1Max = 1;
  f.design.Inputs.XSMin = -0.5, f.design.Inputs.XSMax = 1;
  f.design.Inputs.X2Min = -5, f.design.Inputs.X2Max = 0;
}

SearchSetup SetupOf(DesignFixture& f) {
  return StartSetup(f);
}

// The first `n` rows of the sequential search of `setup`, as the list shows them.
std::vector<SolutionRecord> SequentialRows(const SearchSetup& setup, std::size_t n) {
  struct Prefix final : RowSink {
    std::size_t most;
    std::vector<ListedSet> sets;
    std::size_t Append(std::span<const ListedSet> offered) override {
      const std::size_t kept = std::min(offered.size(), most - sets.size());
      sets.insert(sets.end(), offered.begin(), offered.begin() + static_cast<std::ptrdiff_t>(kept));
      return kept;
    }
  } sink;
  sink.most = n;
  SearchSequential(setup, sink);
  std::vector<SolutionRecord> rows;
  for (const ListedSet& set : sink.sets) {
    const FullRow r = Recompute(setup, set);
    rows.push_back({r.z1, r.zS, r.z2, r.gapShown, r.x1, r.xS, r.x2, r.gap, r.deviation, r.aw});
  }
  return rows;
}

// The rows a stopped search kept are the first rows of the sequential search, in its order.
void ExpectSequentialPrefix(DesignFixture& f, const SearchSetup& setup) {
  const std::vector<SolutionRecord> rows = Records(f.design);
  ExpectSameRecords(rows, SequentialRows(setup, rows.size()));
}

TEST(HoldUp, NoRowsWhileHeldAndTheSequentialListAfterResume) {
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  long long heldTurns = 0;
  std::size_t rowsWhenHeld = 0, progressWhenHeld = 0;
  bool resumed = false;
  f.view.betweenSteps = [&] {
    if (!resumed && f.design.Running && f.design.SolutionRows() > 0) {
      f.design.Button5Click();
      EXPECT_EQ(f.view.Text(C::Button5), "Resume");
      rowsWhenHeld = f.design.SolutionRows();
      progressWhenHeld = f.view.progress.size();
    } else if (!f.design.Running && ++heldTurns < 200) {
      EXPECT_EQ(f.design.SolutionRows(), rowsWhenHeld);
      EXPECT_EQ(f.view.progress.size(), progressWhenHeld);  // it shows where it stopped
    } else if (!f.design.Running) {
      f.design.Button5Click();
      EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
      resumed = true;
    } else if (resumed && f.design.SolutionRows() > rowsWhenHeld) {
      f.design.Button2Click();  // Back
    }
  };
  f.Start();
  EXPECT_EQ(heldTurns, 200);
  EXPECT_GT(f.design.SolutionRows(), rowsWhenHeld);
  ExpectSequentialPrefix(f, setup);
  EXPECT_EQ(f.view.statusTexts.back(), std::to_string(f.design.SolutionRows()));
  EXPECT_FALSE(f.design.SearchUnderWay());
}

TEST(HoldUp, WorksWithoutASearch) {
  DesignFixture f;
  f.design.Running = true;
  f.design.Button5Click();
  EXPECT_FALSE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Resume");
  f.design.Button5Click();
  EXPECT_TRUE(f.design.Running);
}

TEST(HoldUp, HeldThroughTheEndOfASmallSearchListsItAll) {
  DesignFixture f;
  int waits = 0;
  f.view.betweenSteps = [&] {
    if (f.design.Running && waits == 0) {
      f.design.Button5Click();
    } else if (!f.design.Running && ++waits == 10) {
      f.design.Button5Click();
    }
  };
  f.Start();
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.view.statusTexts.back(), "5");
  EXPECT_TRUE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
}

TEST(Erase, WhileHeldUpEndsTheSearchWithAnEmptyList) {
  DesignFixture f;
  Heavy(f);
  int held = 0;
  f.view.betweenSteps = [&] {
    if (f.design.Running) {
      f.design.Button5Click();
    } else if (++held == 20) {
      f.design.Button4Click();
    }
  };
  f.Start();
  EXPECT_EQ(held, 20);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.rows, 0u);
  EXPECT_TRUE(f.state.ListErased);
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_EQ(f.view.statusTexts.back(), "");
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  EXPECT_EQ(f.view.progressHides, 1);
  // The hold ended with the search.
  EXPECT_TRUE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
  EXPECT_FALSE(f.design.SearchUnderWay());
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

// "Back" during a search or a hold stops its workers at once, keeps the rows found and shows
// their count as at the end of a search, then closes the window and hands over the ratio of
// the selected row.
TEST_P(BackDuringASearch, StopsItKeepsTheRowsAndCloses) {
  const StopCase& c = GetParam();
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  long long turnsAtBack = -1;
  std::size_t rowsAtBack = 0;
  double selectedRatio = 0;
  f.view.betweenSteps = [&] {
    if (turnsAtBack >= 0 || f.design.SolutionRows() < 2) return;
    if (c.select) {
      f.view.selected = 1;
      f.design.SelectSolution();
      selectedRatio = f.design.Selected()->ratio;
    }
    if (c.held && f.design.Running) {
      f.design.Button5Click();
      return;
    }
    rowsAtBack = f.design.SolutionRows();
    turnsAtBack = f.view.turns;
    f.state.RatioEntered = 5.5;  // what Back hands over without a selection: no row's ratio
    f.design.Button2Click();
    EXPECT_EQ(f.view.closes, 1);
  };
  f.Start();
  EXPECT_EQ(f.view.turns, turnsAtBack);
  EXPECT_FALSE(f.design.SearchUnderWay());
  ASSERT_EQ(f.design.SolutionRows(), rowsAtBack);
  ExpectSequentialPrefix(f, setup);
  EXPECT_EQ(f.view.statusTexts.back(), std::to_string(rowsAtBack));
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  EXPECT_EQ(f.view.progressHides, 1);
  EXPECT_TRUE(f.design.Running);
  EXPECT_EQ(f.view.Text(C::Button5), "Hold up");
  EXPECT_EQ(f.view.closes, 1);
  const std::optional<HandOver> handOver = f.design.TakeHandOver();
  ASSERT_EQ(handOver.has_value(), c.select);
  if (c.select) {
    EXPECT_NE(selectedRatio, 5.5);
    EXPECT_EQ(handOver->ratio, selectedRatio);
    EXPECT_TRUE(handOver->entered);
  }
  EXPECT_EQ(f.state.RatioEntered, 5.5);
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
  f.design.StopSearch();
  f.Start();
  EXPECT_EQ(f.design.SolutionRows(), 5u);
}

TEST(Erase, DuringASearchListsNothingMore) {
  DesignFixture f;
  Heavy(f);
  int appendsAtErase = -1;
  long long turnsAtErase = -1;
  f.view.betweenSteps = [&] {
    if (f.design.SolutionRows() > 0 && appendsAtErase < 0) {
      f.design.Button4Click();
      appendsAtErase = f.view.appendCalls;
      turnsAtErase = f.view.turns;
    }
  };
  f.Start();
  EXPECT_EQ(f.view.turns, turnsAtErase);
  EXPECT_EQ(f.view.appendCalls, appendsAtErase);
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.Text(C::Label39), "");
  EXPECT_EQ(f.view.focused.back(), C::ListView1);
  EXPECT_FALSE(f.design.SearchUnderWay());
}

TEST(StartDuringASearch, EndsTheRunningSearch) {
  DesignFixture f;
  Heavy(f);
  bool restarted = false;
  int appendsBefore = 0;
  f.view.betweenSteps = [&] {
    if (!restarted && f.design.SolutionRows() > 0) {
      restarted = true;
      appendsBefore = f.view.appendCalls;
      DesignFixture defaults;  // the inner Start searches the window's defaults
      f.state.Version = defaults.state.Version;
      f.state.RatioEntered = defaults.state.RatioEntered;
      f.design.Inputs.K = defaults.design.Inputs.K;
      f.design.Inputs.Tolerance = defaults.design.Inputs.Tolerance;
      f.design.Inputs.Z1Min = defaults.design.Inputs.Z1Min,
      f.design.Inputs.Z1Max = defaults.design.Inputs.Z1Max;
      f.design.Inputs.ZSMin = defaults.design.Inputs.ZSMin,
      f.design.Inputs.ZSMax = defaults.design.Inputs.ZSMax;
      f.design.Inputs.Z2Max = defaults.design.Inputs.Z2Max;
      f.design.Inputs.XStep = defaults.design.Inputs.XStep;
      f.design.Inputs.X1Min = defaults.design.Inputs.X1Min,
      f.design.Inputs.X1Max = defaults.design.Inputs.X1Max;
      f.design.Inputs.XSMin = defaults.design.Inputs.XSMin,
      f.design.Inputs.XSMax = defaults.design.Inputs.XSMax;
      f.design.Inputs.X2Min = defaults.design.Inputs.X2Min,
      f.design.Inputs.X2Max = defaults.design.Inputs.X2Max;
      f.design.Button1Click();
    }
  };
  f.Start();
  ASSERT_TRUE(restarted);
  EXPECT_GT(f.view.appendCalls, appendsBefore);
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.design.SolutionCount, 5u);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Done);
  // The new search's end gave the list the focus; the ended one showed nothing more.
  EXPECT_EQ(f.view.focused.back(), C::ListView1);
  EXPECT_EQ(std::count(f.view.focused.begin(), f.view.focused.end(), C::ListView1), 1);
  EXPECT_FALSE(f.design.SearchUnderWay());
}

// Start pressed again and again while the search runs: each Start ends the search before it,
// and the last one lists the whole list, in order, and shows its end once.
TEST(StartDuringASearch, OverAndOverEndsWithTheWholeList) {
  DesignFixture f;
  Heavy(f);
  f.design.Inputs.Z1Max = 30, f.design.Inputs.ZSMax = 30;
  f.design.Inputs.XStep = 0.1;
  const SearchSetup setup = SetupOf(f);
  int starts = 1;
  f.view.betweenSteps = [&] {
    if (starts == 50) return;
    ++starts;
    f.design.Button1Click();
  };
  SearchSession::ResetMostAlive();
  f.Start();
  EXPECT_EQ(starts, 50);
  // One search at a time: each Start freed the old plan, table and workers before it built
  // its own, and the last one's went at its end.
  EXPECT_EQ(SearchSession::MostAlive(), 1);
  EXPECT_EQ(SearchSession::Alive(), 0);
  const std::vector<SolutionRecord> rows = Records(f.design);
  ASSERT_GT(rows.size(), 1000u);
  ExpectSameRecords(rows, SequentialRows(setup, rows.size() + 1));
  EXPECT_EQ(f.view.statusTexts.back(), std::to_string(rows.size()));
  EXPECT_EQ(std::count(f.view.focused.begin(), f.view.focused.end(), C::ListView1), 1);
  EXPECT_EQ(f.view.progressHides, 1);
}

// The running search reads the inputs of its Start: an entry made meanwhile changes the
// window's inputs and the next search only.
TEST(EntryDuringASearch, ChangesOnlyTheNextSearch) {
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  bool typed = false;
  f.view.betweenSteps = [&] {
    if (!typed) {
      typed = true;
      f.Type(C::Edit18, "-2");  // X2Max
      f.Type(C::Edit1, "4");    // K
    } else if (f.design.SolutionRows() >= 100) {
      f.design.Button2Click();
    }
  };
  f.Start();
  EXPECT_TRUE(f.view.messages.empty());
  EXPECT_EQ(f.design.Inputs.X2Max, -2);
  EXPECT_EQ(f.design.Inputs.K, 4);
  ASSERT_GE(f.design.SolutionRows(), 100u);
  ExpectSequentialPrefix(f, setup);
  // The entered inputs list other rows: four satellites pass other tooth sums.
  const std::vector<SolutionRecord> rows = Records(f.design);
  const std::vector<SolutionRecord> entered = SequentialRows(SetupOf(f), rows.size());
  EXPECT_FALSE(std::equal(rows.begin(), rows.end(), entered.begin(), entered.end(),
                          [](const SolutionRecord& a, const SolutionRecord& b) {
                            return a.Z1 == b.Z1 && a.ZS == b.ZS && a.Z2 == b.Z2 && a.X1 == b.X1 &&
                                   a.XS == b.XS;
                          }));
}

TEST(End, StopsTheSearchAtOnce) {
  DesignFixture f;
  Heavy(f);
  std::size_t texts = 0;
  long long turnsAtEnd = -1;
  f.view.betweenSteps = [&] {
    if (turnsAtEnd < 0) {
      f.design.Button3Click();
      texts = f.view.statusTexts.size();
      turnsAtEnd = f.view.turns;
    }
  };
  f.Start();
  EXPECT_EQ(f.view.turns, turnsAtEnd);
  EXPECT_EQ(f.view.closes, 1);
  EXPECT_EQ(f.view.ends, 1);
  EXPECT_EQ(f.view.statusTexts.size(), texts);
  EXPECT_EQ(f.view.styles.back(), StatusStyle::Progress);
  EXPECT_EQ(f.view.focused.back(), C::Button5);
  EXPECT_FALSE(f.design.SearchUnderWay());
}

TEST(Selection, DuringASearchLeavesItsCourse) {
  DesignFixture f;
  bool selected = false;
  f.view.betweenSteps = [&] {
    if (!selected && f.design.SolutionRows() >= 1) {
      selected = true;
      f.view.selected = 0;
      f.design.SelectSolution();
      EXPECT_EQ(f.view.Text(C::Label32), "z  = 81");
    }
  };
  f.Start();
  ASSERT_TRUE(selected);
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.view.Text(C::Label30), "z  = 27");
  // "Back" hands over the selected teeth.
  f.design.Button2Click();
  const std::optional<HandOver> handOver = f.design.TakeHandOver();
  ASSERT_TRUE(handOver);
  EXPECT_EQ(handOver->z1, 27);
  EXPECT_EQ(handOver->z2, 81);
  EXPECT_DOUBLE_EQ(handOver->ratio, 4);
}

TEST(Back, WithoutASelectionSinceStartKeepsTheRatio) {
  DesignFixture f;
  f.state.Ratio = f.state.RatioEntered = 4.2;
  f.design.Button2Click();  // no search ever ran
  EXPECT_EQ(f.state.Ratio, 4.2);
  EXPECT_EQ(f.view.closes, 1);

  f.Start();
  f.view.selected = 4;
  f.design.SelectSolution();
  f.state.Ratio = f.state.RatioEntered = 4.2;
  f.Start();  // the selection belonged to the previous search
  f.design.Button2Click();
  EXPECT_EQ(f.state.Ratio, 4.2);
  EXPECT_EQ(f.state.RatioEntered, 4.2);
  EXPECT_EQ(f.view.closes, 2);
}

// A Start that would search more than 10^14 evaluations, clicked during a search, is refused
// and leaves the running search going.
TEST(StartRefusal, DuringASearchLeavesItRunning) {
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  std::size_t rowsAtRefusal = 0;
  bool refused = false;
  f.view.betweenSteps = [&] {
    if (!refused && f.design.SolutionRows() > 0) {
      refused = true;
      f.Type(C::Edit12, "1e-9");
      f.design.Button1Click();
      rowsAtRefusal = f.design.SolutionRows();
    } else if (refused && f.design.SolutionRows() > rowsAtRefusal) {
      f.design.Button2Click();
    }
  };
  f.Start();
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].text.rfind("The search would evaluate ", 0), 0u);
  EXPECT_NE(std::find(f.view.focused.begin(), f.view.focused.end(), C::Edit12),
            f.view.focused.end());
  EXPECT_GT(f.design.SolutionRows(), rowsAtRefusal);
  ExpectSequentialPrefix(f, setup);
}

// With workers running, the memory budget ends the list at its last whole row.
TEST(ListBudget, FullListOfARunningSearchIsItsSequentialPrefix) {
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  f.design.LimitListMemory(BudgetForRows(setup, 1000));
  f.Start();
  EXPECT_TRUE(f.design.ListFull());
  ASSERT_EQ(f.design.SolutionRows(), 1000u);
  EXPECT_EQ(f.view.rows, 1000u);
  ExpectSequentialPrefix(f, setup);
  EXPECT_EQ(f.view.statusTexts.back(), "The list is full: 1000 solutions");
  EXPECT_FALSE(f.design.SearchUnderWay());
}

// The progress shown during a search: evaluations done of the exact count at Start, and a
// time left once some are done.
TEST(Progress, CountsTowardsTheExactTotalAndHidesAtTheEnd) {
  DesignFixture f;
  Heavy(f);
  const std::uint64_t total = f.design.MeshEvaluations();
  f.view.betweenSteps = [&] {
    if (f.view.progress.size() >= 3 && f.view.progress.back().done > 0) f.design.Button2Click();
  };
  f.Start();
  ASSERT_GE(f.view.progress.size(), 3u);
  for (std::size_t i = 0; i < f.view.progress.size(); ++i) {
    const FakeDesignView::Progress& p = f.view.progress[i];
    EXPECT_EQ(p.total, total);
    EXPECT_LE(p.done, p.total);
    EXPECT_GE(p.secondsLeft, 0);
    if (i > 0) {
      EXPECT_GE(p.done, f.view.progress[i - 1].done);
    }
  }
  EXPECT_GT(f.view.progress.back().done, 0u);
  EXPECT_LT(f.view.progress.back().done, total);
  EXPECT_GT(f.view.progress.back().secondsLeft, 0);
  EXPECT_EQ(f.view.progressHides, 1);

  DesignFixture small;
  small.Start();
  ASSERT_FALSE(small.view.progress.empty());
  EXPECT_EQ(small.view.progress.back().done, 8u);
  EXPECT_EQ(small.view.progress.back().total, 8u);
  EXPECT_EQ(small.view.progressHides, 1);
}

// The time left across holds, on a clock the test moves by hand: the run time is what ran
// before each hold and since the last resume, never the held time. The workers count on
// meanwhile, so each figure is compared with the one worked from the count read beside it;
// they never finish, as nothing takes their rows and they stay a few hundred units ahead of
// the thousands of the search.
TEST(Progress, TimeLeftLeavesTheHoldsOut) {
  DesignFixture f;
  Heavy(f);
  const SearchSetup setup = SetupOf(f);
  SearchSession::Clock::time_point now{};
  SearchSession session(setup, 2, [&now] { return now; });
  while (session.EvaluationsDone() == 0) std::this_thread::yield();

  enum class Act { kLook, kHold, kResume };
  struct Moment {
    double at;    // [s] on the test's clock
    Act act;      // then
    double busy;  // [s] run so far
  };
  const Moment timeline[] = {
      {1.5, Act::kLook, 1.5},                              // running since the start
      {1.5, Act::kHold, 1.5},   {4.5, Act::kLook, 1.5},    // held for 3 s
      {4.5, Act::kResume, 1.5}, {5.0, Act::kLook, 2.0},    // the clock runs again
      {5.0, Act::kHold, 2.0},   {9.0, Act::kResume, 2.0},  // a second hold adds to the first
      {9.5, Act::kResume, 2.5},                            // a second resume restarts nothing
      {10.0, Act::kHold, 3.0},  {12.0, Act::kHold, 3.0},   // nor a second hold
  };
  for (const Moment& m : timeline) {
    now = SearchSession::Clock::time_point{} +
          std::chrono::duration_cast<SearchSession::Clock::duration>(
              std::chrono::duration<double>(m.at));
    if (m.act == Act::kHold) session.Hold();
    if (m.act == Act::kResume) session.Resume();
    for (;;) {
      const std::uint64_t done = session.EvaluationsDone();
      const double left = session.SecondsLeft();
      if (session.EvaluationsDone() != done) continue;
      ASSERT_LT(done, session.EvaluationsTotal());
      const double expected = RemainingSeconds(m.busy, done, session.EvaluationsTotal());
      EXPECT_NEAR(left, expected, 1e-9 * expected) << "at " << m.at << " s";
      break;
    }
  }
}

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
  f.view.betweenSteps = [&] {
    if (typed) return;
    typed = true;
    f.Type(c.field, c.text);
  };
  f.Start();
  ASSERT_TRUE(typed);
  ASSERT_EQ(f.view.messages.size(), 1u);
  EXPECT_EQ(f.view.messages[0].title, "  Error !");
  EXPECT_EQ(f.view.messages[0].text, c.message);
  EXPECT_EQ(f.view.focused[1], c.field);
  ExpectSameRecords(Records(f.design), DefaultResult());
  f.view.betweenSteps = nullptr;
  f.Start();
  EXPECT_EQ(f.view.messages.size(), 1u);
  ExpectSameRecords(Records(f.design), DefaultResult());
  EXPECT_EQ(f.view.Text(c.field), c.text);
  EXPECT_EQ(f.view.statusTexts.back(), "5");
}

const std::string kFormat = "Invalid format of the number.";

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
  DesignFixture f;
  f.Type(C::Edit12, "1e-17");
  f.Type(C::Edit13, "1");  // adding 1e-17 no longer changes it
  f.Type(C::Edit14, "3");
  f.Type(C::Edit15, "1");
  f.Type(C::Edit16, "3");
  f.Type(C::Edit18, "5");
  f.Type(C::Edit2, "30");
  f.Type(C::Edit4, "30");
  ASSERT_TRUE(f.view.messages.empty());
  f.design.Inputs.Z1Max = 30;
  f.design.Inputs.ZSMax = 30;
  f.Start();
  EXPECT_EQ(f.design.ListSetup().X1.step, 1e-17);
  EXPECT_EQ(f.design.ListSetup().XS.step, 1e-17);
  EXPECT_EQ(f.design.MeshEvaluations(), 1u);
  EXPECT_LE(f.design.SolutionRows(), 1u);
}

TEST(ToothLimits, SunAtTheLargestInteger) {
  DesignFixture f;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = INT_MAX;
  f.Start();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.statusTexts.back(), "0");
}

TEST(ToothLimits, SatelliteAtTheLargestInteger) {
  DesignFixture f;
  f.design.Inputs.K = 2;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 5;  // ring window: 15
  f.design.Inputs.ZSMin = INT_MAX - 2;
  f.design.Inputs.ZSMax = INT_MAX;
  f.Start();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.statusTexts.back(), "0");
}

TEST(ToothLimits, RingUpToTheLargestInteger) {
  DesignFixture f;
  f.state.Version = 5;
  f.state.RatioEntered = INT_MAX;
  f.design.Inputs.K = 1;
  f.design.Inputs.Z1Min = f.design.Inputs.Z1Max = 1;
  f.design.Inputs.ZSMin = f.design.Inputs.ZSMax = 27;
  f.design.Inputs.Z2Max = INT_MAX;
  f.Start();
  EXPECT_EQ(f.design.SolutionRows(), 0u);
  EXPECT_EQ(f.view.statusTexts.back(), "0");
}

TEST(LongStretch, WithoutEvaluationsStillAnswers) {
  DesignFixture f;
  f.design.Inputs.K = 1000000;  // no set passes the assembly condition
  f.design.Inputs.Tolerance = 20;
  f.design.Inputs.Z1Min = 5, f.design.Inputs.Z1Max = 200;
  f.design.Inputs.ZSMin = 5, f.design.Inputs.ZSMax = 200;
  f.design.Inputs.Z2Max = 2000;
  f.view.betweenSteps = [&] { f.design.Button4Click(); };
  f.Start();
  EXPECT_EQ(f.view.turns, 1);
  EXPECT_EQ(f.view.Text(C::Label39), "");
}

}  // namespace
}  // namespace planetary
