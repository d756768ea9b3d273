#include <gtest/gtest.h>

#include <ostream>

#include "core/main/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

class VersionSwitching : public testing::Test, public MainWindowFixture {};

// Every blocked member chosen from the start state (version 3, u = 4).
struct BlockedChoice {
  int item;   // "Blocked": 0 sun gear, 1 ring gear, 2 carrier
  int input;  // "Torque input" (radio item) that results
  int version;
  double ratio;
  C picture;
  int blocked;  // member whose fields are disabled and arrows hidden
  int driven;   // member whose fields are read-only
};

void PrintTo(const BlockedChoice& c, std::ostream* os) {
  *os << "version " << c.version;
}

class BlockedChoices : public testing::TestWithParam<BlockedChoice>, public MainWindowFixture {};

TEST_P(BlockedChoices, FromTheStartState) {
  const BlockedChoice& c = GetParam();
  ChooseBlocked(c.item);
  EXPECT_EQ(state.Version, c.version);
  EXPECT_DOUBLE_EQ(state.Ratio, c.ratio);
  EXPECT_EQ(state.RatioEntered, state.Ratio);
  EXPECT_EQ(view.ItemIndex(C::RadioGroup2), c.input);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.ItemEnabled(C::RadioGroup2, i), i != c.item);
  EXPECT_EQ(view.Text(C::Label4), "Version " + std::to_string(c.version));
  for (C image : {C::Image1, C::Image2, C::Image3, C::Image4, C::Image5, C::Image6, C::Image7}) {
    EXPECT_EQ(view.Visible(image), image == c.picture) << ControlName(image);
  }
  for (int member = 0; member < 3; ++member) {
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(view.Enabled(kMemberFields[member][row]), member != c.blocked);
      EXPECT_EQ(view.Visible(kMemberArrows[member][row]), member != c.blocked);
      EXPECT_EQ(view.ReadOnly(kMemberFields[member][row]), member == c.driven);
    }
  }
  // The gear keeps running as it did: input power and the fastest speed carried over.
  const MemberQuantities m = MemberQuantities::Of(state);
  const int input = 3 - c.blocked - c.driven;
  EXPECT_EQ(m.P[input], 80);
  EXPECT_EQ(m.P[c.driven], 80);
  EXPECT_EQ(m.P[c.blocked], 0);
  EXPECT_EQ(m.N[c.blocked], 0);
  EXPECT_DOUBLE_EQ(m.N[c.driven], m.N[input] / c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Members, BlockedChoices,
                         testing::Values(BlockedChoice{0, 1, 1, 4.0 / 3, C::Image1, 0, 2},
                                         BlockedChoice{1, 0, 3, 4, C::Image3, 1, 2},
                                         BlockedChoice{2, 0, 5, 3, C::Image5, 2, 1}));

TEST_F(VersionSwitching, SunGearBlocked) {
  ChooseBlocked(0);
  EXPECT_EQ(state.P2, 80);
  EXPECT_EQ(state.PU, 80);
  EXPECT_EQ(state.N2, 13000);
  EXPECT_DOUBLE_EQ(state.NU, 9750);
  EXPECT_NEAR(state.T2, 58.7649, 1e-4);
  EXPECT_NEAR(state.TU, 78.353, 1e-3);
  EXPECT_NEAR(state.T1, 19.588, 1e-3);
  EXPECT_EQ(state.P1, 0);
  EXPECT_EQ(state.N1, 0);
  EXPECT_EQ(view.Text(C::Label48), "( 1 ... 2 )");
  EXPECT_EQ(view.Text(C::Label45), "2 U");
  EXPECT_EQ(view.Text(C::Label46), "1");
  EXPECT_EQ(view.Text(C::Edit10), "1.333");
  EXPECT_EQ(view.Text(C::Label6), "\u2190");  // ring gear drives
  EXPECT_EQ(view.Text(C::Label7), "\u2192");  // carrier driven
}

TEST_F(VersionSwitching, CarrierBlocked) {
  ChooseBlocked(2);
  EXPECT_EQ(state.P1, 80);
  EXPECT_EQ(state.P2, 80);
  EXPECT_EQ(state.N1, 13000);
  EXPECT_NEAR(state.N2, 4333.33, 1e-2);
  EXPECT_NEAR(state.T1, 58.7649, 1e-4);
  EXPECT_NEAR(state.T2, 176.2947, 1e-4);
  EXPECT_NEAR(state.TU, 235.0596, 1e-4);
  EXPECT_EQ(state.PU, 0);
  EXPECT_EQ(state.NU, 0);
  EXPECT_EQ(view.Text(C::Label48), "> 1");
}

TEST_F(VersionSwitching, TorqueInputSwapsInputAndOutputOnly) {
  const MemberQuantities before = MemberQuantities::Of(state);
  const auto fields = view.texts;
  ChooseInput(2);
  EXPECT_EQ(state.Version, 4);
  EXPECT_DOUBLE_EQ(state.Ratio, 0.25);
  EXPECT_DOUBLE_EQ(state.RatioEntered, 0.25);
  const MemberQuantities after = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after.P[i], before.P[i]);
    EXPECT_EQ(after.N[i], before.N[i]);
    EXPECT_EQ(after.T[i], before.T[i]);
  }
  EXPECT_EQ(view.Text(C::Edit1), fields.at(C::Edit1));
  EXPECT_TRUE(view.Visible(C::Image4));
  EXPECT_TRUE(view.ReadOnly(C::Edit1));
  EXPECT_FALSE(view.ReadOnly(C::Edit3));
  EXPECT_EQ(view.Text(C::Label45), "U 1");
}

TEST_F(VersionSwitching, IntoDifferentialAndBack) {
  ChooseBlocked(3);
  EXPECT_TRUE(flow.Differential);
  EXPECT_EQ(state.Version, 7);
  EXPECT_EQ(state.SavedVersion, 3);
  EXPECT_FALSE(state.CheckBoxesIdle);
  for (C c : {C::Edit10, C::Button2, C::Label44, C::Label48, C::RadioGroup2}) {
    EXPECT_FALSE(view.Visible(c)) << ControlName(c);
  }
  for (C c : {C::Label51, C::Label56, C::GroupBox1, C::Image7}) {
    EXPECT_TRUE(view.Visible(c)) << ControlName(c);
  }
  for (const auto& fields : kMemberFields) {
    for (C field : fields) {
      EXPECT_TRUE(view.Enabled(field));
      EXPECT_FALSE(view.ReadOnly(field));
    }
  }
  EXPECT_FALSE(view.Visible(C::Image3));

  ChooseBlocked(1);  // back to the version the mode was entered from
  EXPECT_FALSE(flow.Differential);
  EXPECT_EQ(state.Version, 3);
  EXPECT_DOUBLE_EQ(state.Ratio, 4);
  EXPECT_EQ(state.P1, 80);
  EXPECT_EQ(state.N1, 13000);
  EXPECT_EQ(state.PU, 80);
  EXPECT_DOUBLE_EQ(state.NU, 3250);
  EXPECT_EQ(state.N2, 0);
  EXPECT_FALSE(state.WasDifferential);
  EXPECT_TRUE(state.CheckBoxesIdle);
  EXPECT_TRUE(view.Visible(C::Image3));
  EXPECT_FALSE(view.Visible(C::Image7));
  EXPECT_TRUE(view.Visible(C::Edit10));
}

// Leaving differential mode into a speed-increasing version (u <= 1): all three members run,
// so the new input member keeps its own speed.
TEST_F(VersionSwitching, LeavingDifferentialKeepsTheInputSpeed) {
  ChooseBlocked(2);
  ChooseInput(1);  // version 6: ring gear drives, u = 1/3
  ChooseBlocked(3);
  ASSERT_EQ(state.Version, 8);
  Type(C::Edit5, "5000", &PowerFlow::EnterN2);
  const double p2 = state.P2;
  ChooseBlocked(2);
  ASSERT_EQ(state.Version, 6);
  EXPECT_EQ(state.N2, 5000);
  EXPECT_EQ(state.P2, p2);
  EXPECT_DOUBLE_EQ(state.N1, 15000);
  EXPECT_EQ(state.NU, 0);
}

TEST_F(VersionSwitching, LeavingDifferentialForTheCarrierAsInput) {
  ChooseInput(2);  // version 4: carrier drives, ring blocked
  ChooseBlocked(3);
  ASSERT_EQ(state.Version, 9);
  Type(C::Edit6, "2000", &PowerFlow::EnterNU);
  const double pu = state.PU;
  ChooseBlocked(1);  // version 4 again, u = 0.25
  ASSERT_EQ(state.Version, 4);
  EXPECT_EQ(state.NU, 2000);
  EXPECT_EQ(state.PU, pu);
  EXPECT_DOUBLE_EQ(state.N1, 8000);
}

TEST_F(VersionSwitching, ZeroRatioLeavesTheQuantities) {
  state.Ratio = 0;
  const MemberQuantities before = MemberQuantities::Of(state);
  flow.RecomputeForVersion();
  const MemberQuantities after = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after.P[i], before.P[i]);
    EXPECT_EQ(after.N[i], before.N[i]);
    EXPECT_EQ(after.T[i], before.T[i]);
  }
}

TEST_F(VersionSwitching, RepaintAdoptsAChosenSolution) {
  state.SolutionChosen = true;
  state.Ratio = 4.2;
  flow.FormPaint();
  EXPECT_EQ(view.Text(C::Edit10), "4.200");
  EXPECT_EQ(state.N1, 13000);
  EXPECT_DOUBLE_EQ(state.NU, 13000 / 4.2);
  EXPECT_DOUBLE_EQ(state.TU, state.T1 * 4.2);
  const MemberQuantities once = MemberQuantities::Of(state);
  flow.FormPaint();
  const MemberQuantities twice = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(twice.N[i], once.N[i]);
    EXPECT_EQ(twice.T[i], once.T[i]);
  }
}

TEST_F(VersionSwitching, RepaintRewritesUnconfirmedText) {
  view.SetText(C::Edit1, "123");
  flow.FormPaint();
  EXPECT_EQ(view.Text(C::Edit1), "80.00");
}

TEST_F(VersionSwitching, ThereAndBackAgainKeepsTheRatio) {
  ChooseBlocked(2);
  ChooseBlocked(1);
  EXPECT_NEAR(state.Ratio, 4, 1e-12);
  ChooseBlocked(0);
  ChooseInput(2);
  ChooseBlocked(2);
  ChooseInput(1);
  ChooseBlocked(1);
  EXPECT_NEAR(state.Ratio, 4, 1e-12);
  EXPECT_EQ(state.Version, 3);
}

}  // namespace
}  // namespace planetary
