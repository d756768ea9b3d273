#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/gear/arrangement.h"
#include "core/gear/hand_over.h"
#include "core/power_flow/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

class VersionSwitching : public testing::Test, public MainWindowFixture {};

// A choice of the torque input (which only swaps input and output) or of the blocked member
// (which carries the gear's power and a running speed over to the new version).
struct Step {
  bool input;  // "Torque input" when true, "Blocked" otherwise
  int item;
};

// A blocked member chosen after some steps from the start state (version 3, u = 4, P1 = PU =
// 80 kW, N1 = 13000, NU = 3250 rev/min). The new input member takes the largest power, 80 kW,
// and the speed the gear runs at: the faster running speed when the new u > 1, the slower one
// when u <= 1. Torques are T = 30000·P/(π·n); the blocked member's balances the other two.
struct BlockedChoice {
  std::vector<Step> steps;  // the last one chooses the blocked member
  int input;                // "Torque input" (radio item) that results
  int version;
  double ratio;
  C picture;
  int blocked;  // member whose fields are disabled and arrows hidden
  int driven;   // member whose fields are read-only
  double n[3];  // speeds of sun, ring, carrier
  double t[3];  // torques of sun, ring, carrier
  const char* range;
  const char* subscript;
  const char* superscript;
  const char* ratioText;
  const char* inputArrow;  // in the rows of the input member, and of the driven member
  const char* drivenArrow;
};

void PrintTo(const BlockedChoice& c, std::ostream* os) {
  *os << "version " << c.version << " after " << c.steps.size() << " steps";
}

class BlockedChoices : public testing::TestWithParam<BlockedChoice>, public MainWindowFixture {};

TEST_P(BlockedChoices, CarryThePowerAndARunningSpeedOver) {
  const BlockedChoice& c = GetParam();
  for (const Step& step : c.steps) {
    if (step.input) {
      ChooseInput(step.item);
    } else {
      ChooseBlocked(step.item);
    }
  }
  const int item = c.steps.back().item;
  EXPECT_EQ(state.Version, c.version);
  EXPECT_DOUBLE_EQ(state.Ratio, c.ratio);
  EXPECT_EQ(state.RatioEntered, state.Ratio);
  EXPECT_EQ(view.ItemIndex(C::RadioGroup2), c.input);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.ItemEnabled(C::RadioGroup2, i), i != item);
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
  EXPECT_EQ(view.Text(C::Label48), c.range);
  EXPECT_EQ(view.Text(C::Label45), c.subscript);
  EXPECT_EQ(view.Text(C::Label46), c.superscript);
  EXPECT_EQ(view.Text(C::Edit10), c.ratioText);
  const int input = 3 - c.blocked - c.driven;
  EXPECT_EQ(view.Text(kMemberArrows[input][0]), c.inputArrow);
  EXPECT_EQ(view.Text(kMemberArrows[c.driven][0]), c.drivenArrow);

  const MemberQuantities m = MemberQuantities::Of(state);
  EXPECT_EQ(m.P[input], 80);
  EXPECT_EQ(m.P[c.driven], 80);
  EXPECT_EQ(m.P[c.blocked], 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.N[i], c.n[i], 5e-3) << "N of member " << i;
    EXPECT_NEAR(m.T[i], c.t[i], 1e-4) << "T of member " << i;
  }
}

// Torques of 80 kW: 58.7649 Nm at 13000 rev/min, 235.0596 Nm at 3250 rev/min (4 times as
// slow); 78.3532 = 4/3 · 58.7649 and 19.5883 = 78.3532 - 58.7649; 176.2947 = 3 · 58.7649.
const std::vector<Step> kCarrierInput{{true, 2}};  // version 4: u = 1/4, nothing recomputed

INSTANTIATE_TEST_SUITE_P(
    Members, BlockedChoices,
    testing::Values(
        // u = 4/3 > 1: the ring takes the faster speed, 13000; NU = 13000 / (4/3) = 9750.
        BlockedChoice{{{false, 0}},
                      1,
                      1,
                      4.0 / 3,
                      C::Image1,
                      0,
                      2,
                      {0, 13000, 9750},
                      {19.5883, 58.7649, 78.3532},
                      "( 1 ... 2 )",
                      "2 U",
                      "1",
                      "1.333",
                      "\u2190",
                      "\u2192"},
        // The version the window starts with: nothing moves.
        BlockedChoice{{{false, 1}},
                      0,
                      3,
                      4,
                      C::Image3,
                      1,
                      2,
                      {13000, 0, 3250},
                      {58.7649, 176.2947, 235.0596},
                      "> 2",
                      "1 U",
                      "2",
                      "4.000",
                      "\u2192",
                      "\u2192"},
        // u = 3: N2 = 13000 / 3 = 4333.33, TU = T1 + T2.
        BlockedChoice{{{false, 2}},
                      0,
                      5,
                      3,
                      C::Image5,
                      2,
                      1,
                      {13000, 4333.333, 0},
                      {58.7649, 176.2947, 235.0596},
                      "> 1",
                      "1 2",
                      "U",
                      "3.000",
                      "\u2192",
                      "\u2192"},
        // Version 4 has N1 = 13000, N2 = 0, NU = 3250; sun blocked gives version 2 with
        // u = 3/4 <= 1: the carrier takes the slower speed, 3250, and N2 = 3250 / 0.75 =
        // 4333.33 (90·N2 = 120·NU with the sun at rest).
        BlockedChoice{{{true, 2}, {false, 0}},
                      2,
                      2,
                      0.75,
                      C::Image2,
                      0,
                      1,
                      {0, 4333.333, 3250},
                      {58.7649, 176.2947, 235.0596},
                      "( 0,5 ... 1)",
                      "U 2",
                      "1",
                      "0.750",
                      "\u2190",
                      "\u2192"},
        // Then ring blocked: version 4, u = 1/4 <= 1, of N2 = 4333.33 and NU = 3250 the carrier
        // takes the slower again; N1 = 3250 / 0.25 = 13000.
        BlockedChoice{{{true, 2}, {false, 0}, {false, 1}},
                      2,
                      4,
                      0.25,
                      C::Image4,
                      1,
                      0,
                      {13000, 0, 3250},
                      {58.7649, 176.2947, 235.0596},
                      "( 0 ... 0,5)",
                      "U 1",
                      "2",
                      "0.250",
                      "\u2190",
                      "\u2190"}));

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

// Typed into a field and entered.
struct Typed {
  C field;
  void (PowerFlow::*entry)();
  const char* text;
};

// Leaving differential mode for a blocked version: the new input member takes the power that
// drove the differential (its one input's, or the sum of its two inputs', which is the lone
// output's by the power balance) and, when all three members run, its own speed.
struct Leaving {
  std::vector<Step> before;  // steps before "Differential"
  std::vector<int> boxes;    // toggled in differential mode
  int version;
  std::vector<Typed> typed;  // entries in differential mode
  int item;                  // "Blocked" chosen to leave
  int blockedVersion;
  double power;
  double nInput, nOutput;
};

void PrintTo(const Leaving& l, std::ostream* os) {
  *os << "version " << l.version << " to " << l.blockedVersion;
}

class LeavingDifferential : public testing::TestWithParam<Leaving>, public MainWindowFixture {};

TEST_P(LeavingDifferential, CarriesTheDrivingPowerOver) {
  const Leaving& l = GetParam();
  for (const Step& step : l.before) {
    if (step.input) {
      ChooseInput(step.item);
    } else {
      ChooseBlocked(step.item);
    }
  }
  ChooseBlocked(3);
  for (int box : l.boxes) Toggle(box);
  ASSERT_EQ(state.Version, l.version);
  for (const Typed& t : l.typed) Type(t.field, t.text, t.entry);
  ASSERT_TRUE(view.messages.empty()) << view.messages.front().text;
  ChooseBlocked(l.item);
  ASSERT_EQ(state.Version, l.blockedVersion);
  const Arrangement& a = ArrangementOf(l.blockedVersion);
  const MemberQuantities m = MemberQuantities::Of(state);
  EXPECT_DOUBLE_EQ(m.P[a.input], l.power);
  EXPECT_DOUBLE_EQ(m.P[a.output], l.power);
  EXPECT_EQ(m.P[a.blocked], 0);
  // The start torque is a ten-digit decimal: speeds derived from it carry its 1e-10.
  EXPECT_NEAR(m.N[a.input], l.nInput, 1e-9 * l.nInput);
  EXPECT_NEAR(m.N[a.output], l.nOutput, 1e-9 * l.nOutput);
  EXPECT_EQ(m.N[a.blocked], 0);
}

// Powers typed in the two-input versions, 30 and 20 kW, carry 30 + 20 = 50 kW over. Version 3
// (u = 4 > 1) takes the fastest speed, and NU = that speed / 4. Each change of inputs keeps the
// lone member's power, speed and torque and halves its power for the pair, whose torques stay
// in the ratio 1 : 3 : 4 of T0 = 58.7649 Nm, the sun's at the start; so a member with P kW at
// k·T0 turns at 13000·(P/80)/k. An entered input power makes the lone output's power the sum
// at its own speed, and the torques follow it:
//   10 (through 11, 8): the carrier 10 kW at 406.25, 4·T0; P1 = 30, P2 = 20 give PU = 50 at
//      406.25, so TU = 20·T0, T1 = 5·T0: N1 = 13000·(30/80)/5 = 975, the fastest;
//   11: the carrier 40 kW at 1625, 4·T0; P1 = 30 gives PU = 50, TU = 5·T0, T1 = 1.25·T0:
//      N1 = 13000·(30/80)/1.25 = 3900, the fastest;
//   12 (through 13, 9): the ring 10 kW at 541.67, 3·T0; P1 = 30, PU = 20 give P2 = 50,
//      T2 = 15·T0, T1 = 5·T0: N1 = 13000·(30/80)/5 = 975, the fastest;
//   13: the ring 40 kW at 2166.67, 3·T0; P1 = 30 gives P2 = 50, T1 = 1.25·T0: N1 = 3900;
//   14, 15: the sun 10 kW at 1625, T0; P1 becomes 30 + 20 = 50 at 1625, the fastest.
const Typed kP1Is30{C::Edit1, &PowerFlow::EnterP1, "30"};
const Typed kP2Is30{C::Edit2, &PowerFlow::EnterP2, "30"};
const Typed kP2Is20{C::Edit2, &PowerFlow::EnterP2, "20"};
const Typed kPUIs20{C::Edit3, &PowerFlow::EnterPU, "20"};

INSTANTIATE_TEST_SUITE_P(
    Versions, LeavingDifferential,
    testing::Values(
        // The sun's 50 kW, split 25 + 25.
        Leaving{{}, {}, 7, {{C::Edit1, &PowerFlow::EnterP1, "50"}}, 1, 3, 50, 13000, 3250},
        // From version 6 (u = 1/3, ring input): the ring keeps its 80 kW and, all three
        // running, its own typed speed 5000; N1 = 5000 / (1/3) = 15000.
        Leaving{{{false, 2}, {true, 1}},
                {},
                8,
                {{C::Edit5, &PowerFlow::EnterN2, "5000"}},
                2,
                6,
                80,
                5000,
                15000},
        // From version 4 (u = 1/4, carrier input): 80 kW at NU = 2000, N1 = 8000.
        Leaving{
            {{true, 2}}, {}, 9, {{C::Edit6, &PowerFlow::EnterNU, "2000"}}, 1, 4, 80, 2000, 8000},
        Leaving{{}, {1, 0, 0}, 10, {kP1Is30, kP2Is20}, 1, 3, 50, 975, 243.75},
        Leaving{{}, {1}, 11, {kP1Is30, kP2Is20}, 1, 3, 50, 3900, 975},
        Leaving{{}, {2, 0, 0}, 12, {kP1Is30, kPUIs20}, 1, 3, 50, 975, 243.75},
        Leaving{{}, {2}, 13, {kP1Is30, kPUIs20}, 1, 3, 50, 3900, 975},
        Leaving{{}, {2, 0, 1}, 14, {kP2Is30, kPUIs20}, 1, 3, 50, 1625, 406.25},
        Leaving{{}, {1, 0, 2}, 15, {kP2Is30, kPUIs20}, 1, 3, 50, 1625, 406.25}));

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

// 30/30/96 in version 3: u = 126/30 = 4.2.
TEST_F(VersionSwitching, AdoptedSetCarriesOverOnceAndRepaintsKeepIt) {
  flow.AdoptDesign({30, 30, 96, 4.2, true});
  EXPECT_EQ(view.Text(C::Edit10), "4.200");
  EXPECT_EQ(state.RatioEntered, 4.2);
  EXPECT_EQ(state.Z2, 96);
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

// Version 6 reached by swapping the torque input in version 5 (N1 = 13000, N2 = 4333.33, the
// carrier at rest), then an adopted set of u = 30/120 = 1/4 <= 1: the ring keeps the slower running
// speed, 4333.33, and the sun turns at N2/u = 17333.33.
TEST_F(VersionSwitching, RepaintAdoptingASpeedIncreasingRatioKeepsTheSlowerSpeed) {
  ChooseBlocked(2);
  ChooseInput(1);
  ASSERT_EQ(state.Version, 6);
  flow.AdoptDesign({30, 30, 120, 0.25, true});
  EXPECT_NEAR(state.N2, 4333.333, 1e-3);
  EXPECT_NEAR(state.N1, 17333.333, 1e-3);
  EXPECT_EQ(state.NU, 0);
  EXPECT_EQ(state.P2, 80);
  EXPECT_EQ(view.Text(C::Edit10), "0.250");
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
