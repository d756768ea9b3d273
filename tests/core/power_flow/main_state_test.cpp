// The main window's state as a value: a state restored into a freshly started window shows the
// same fields, choices, boxes and controls as the window the clicks and entries left, and goes
// on from there as it would have.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

// The shown controls whose texts differ, by name, with both texts.
std::string TextsDiffering(const FakeMainView& a, const FakeMainView& b) {
  std::string differing;
  for (std::size_t i = 0; i < kMainControls; ++i) {
    const auto c = static_cast<MainControl>(i);
    if (!a.Visible(c) && !b.Visible(c)) continue;
    const auto x = a.texts.find(c), y = b.texts.find(c);
    const std::string tx = x == a.texts.end() ? "(none)" : x->second;
    const std::string ty = y == b.texts.end() ? "(none)" : y->second;
    if (tx != ty) differing += std::string(ControlName(c)) + ": " + tx + " / " + ty + "; ";
  }
  return differing;
}

// What of a window is not seen: the differential's ticks outside differential mode, which keep
// their last state there (the restored window leaves them clear; entering the mode sets them).
std::set<MainControl> Seen(const FakeMainView& view, const std::set<MainControl>& controls) {
  std::set<MainControl> seen = controls;
  if (!view.Visible(MainControl::GroupBox1)) {
    for (MainControl box : kCheckBoxes) seen.erase(box);
  }
  return seen;
}

void ExpectSameWindow(const FakeMainView& a, const FakeMainView& b, const std::string& where) {
  EXPECT_EQ(TextsDiffering(a, b), "") << where;
  EXPECT_EQ(a.hidden, b.hidden) << where;
  EXPECT_EQ(a.disabled, b.disabled) << where;
  EXPECT_EQ(a.readOnly, b.readOnly) << where;
  EXPECT_EQ(Seen(a, a.checked), Seen(b, b.checked)) << where;
  EXPECT_EQ(a.itemIndex, b.itemIndex) << where;
}

// Random clicks and entries, each followed by a restore of its state into a fresh window: the
// two windows agree, and a further step in each keeps them agreeing.
TEST(MainState, RestoredWindowIsTheWindowLeft) {
  std::mt19937 rng(2027);
  MainWindowFixture walked;
  // The labels' fixed texts at start are those ShowVersion writes for version 3; the fake view
  // holds only texts written.
  walked.flow.ShowVersion();
  for (int step = 0; step < 400; ++step) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    const int pick = std::uniform_int_distribution<int>(0, 3)(rng);
    if (kind < 3) {
      if (pick != walked.view.ItemIndex(C::RadioGroup1)) walked.ChooseBlocked(pick);
    } else if (kind < 5 && !walked.flow.Differential) {
      if (pick < 3 && walked.view.ItemEnabled(C::RadioGroup2, pick) &&
          pick != walked.view.ItemIndex(C::RadioGroup2)) {
        walked.ChooseInput(pick);
      }
    } else if (kind < 7 && walked.flow.Differential) {
      if (pick < 3 && walked.view.Enabled(kMemberFields[pick][0])) walked.Toggle(pick);
    } else {
      const MainControl field = kMemberFields[pick % 3][kind % 3];
      if (walked.view.Enabled(field)) {
        walked.view.SetText(field, std::to_string(10 + pick * 7));
        walked.flow.EnterField(field);
        // A refused text stays in its field until entered again; the state holds no typing,
        // so the walk enters a small value, which every member takes.
        if (!walked.view.messages.empty()) {
          walked.view.messages.clear();
          walked.view.SetText(field, "0.001");
          walked.flow.EnterField(field);
          ASSERT_TRUE(walked.view.messages.empty()) << ControlName(field);
        }
      }
    }
    walked.view.messages.clear();
    const MainState state = walked.flow.State();
    MainWindowFixture restored;
    restored.flow.ShowVersion();
    restored.flow.Restore(state);
    const std::string where =
        "step " + std::to_string(step) + ", version " + std::to_string(walked.state.Version);
    ExpectSameWindow(walked.view, restored.view, where);
    EXPECT_TRUE(restored.flow.State() == state) << where;
    EXPECT_EQ(restored.flow.Differential, walked.flow.Differential) << where;
    // Now and then the next choice of a blocked member, which reads the hidden choices and the
    // mode's flags, goes on alike in both.
    if (kind == 9) {
      const int next = (walked.view.ItemIndex(C::RadioGroup1) + 1 + pick % 3) % 4;
      walked.ChooseBlocked(next);
      restored.ChooseBlocked(next);
      ExpectSameWindow(walked.view, restored.view, where + ", then item " + std::to_string(next));
      EXPECT_TRUE(restored.flow.State() == walked.flow.State()) << where;
    }
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace planetary
