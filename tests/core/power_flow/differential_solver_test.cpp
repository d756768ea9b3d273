#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

// Start state, then "Differential": version 7 with the sun gear as the single input.
class Differential : public testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    ChooseBlocked(3);
    view.messages.clear();
    view.focused.clear();
  }
  void ExpectOneError(const char* text, C field) {
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].title, "  Error !");
    EXPECT_EQ(view.messages[0].text, text);
    ASSERT_FALSE(view.focused.empty());
    EXPECT_EQ(view.focused.back(), field);
  }
};

// Entering differential mode from a blocked version: the torque input becomes the single
// input and keeps its power and speed; each other member takes half its power, and the speeds
// follow from the equal split, Z1·N1 = 2·Z2·N2, and from Z1·N1 + Z2·N2 = (Z1 + Z2)·NU
// (Z1 = 30, Z2 = 90). The input's torque stays; the others are T = 30000·P/(π·n).
struct EqualSplit {
  std::vector<std::pair<bool, int>> before;  // "Torque input" (true) or "Blocked" chosen first
  int version;
  int lone;
  double p[3], n[3], t[3];
  const char* speedTexts[3];  // N1, N2, NU as the fields show them
};

void PrintTo(const EqualSplit& e, std::ostream* os) {
  *os << "version " << e.version;
}

class EqualSplits : public testing::TestWithParam<EqualSplit>, public MainWindowFixture {};

TEST_P(EqualSplits, OfTheSingleInput) {
  const EqualSplit& e = GetParam();
  for (const auto& [input, item] : e.before) {
    if (input) {
      ChooseInput(item);
    } else {
      ChooseBlocked(item);
    }
  }
  ChooseBlocked(3);
  ASSERT_EQ(state.Version, e.version);
  const MemberQuantities m = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(m.P[i], e.p[i]) << "P of member " << i;
    EXPECT_NEAR(m.N[i], e.n[i], 1e-3) << "N of member " << i;
    EXPECT_NEAR(m.T[i], e.t[i], 1e-4) << "T of member " << i;
  }
  EXPECT_NEAR(30 * m.N[0], 2 * 90 * m.N[1], 1e-6);
  EXPECT_NEAR(30 * m.N[0] + 90 * m.N[1], 120 * m.N[2], 1e-6);
  static constexpr C kBoxes[3] = {C::CheckBox1, C::CheckBox2, C::CheckBox3};
  for (int box = 0; box < 3; ++box) EXPECT_EQ(view.Checked(kBoxes[box]), box == e.lone);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Text(kMemberFields[i][1]), e.speedTexts[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EqualSplits,
    testing::Values(
        // From version 3: sun 80 kW at 13000; N2 = 30·13000/180 = 2166.67, NU = (390000 +
        // 195000)/120 = 4875; T2 = 30000·40/(π·2166.67), TU = 30000·40/(π·4875).
        EqualSplit{{},
                   7,
                   0,
                   {80, 40, 40},
                   {13000, 2166.667, 4875},
                   {58.7649, 176.2947, 78.3532},
                   {"13000", "2167", "4875"}},
        // From version 1: ring 80 kW at 13000; N1 = 2·90·13000/30 = 78000, NU = (2340000 +
        // 1170000)/120 = 29250.
        EqualSplit{{{false, 0}},
                   8,
                   1,
                   {40, 80, 40},
                   {78000, 13000, 29250},
                   {4.8971, 58.7649, 13.0589},
                   {"78000", "13000", "29250"}},
        // From version 4 (the torque input swapped in version 3): carrier 80 kW at 3250;
        // N1 = 2·120·3250/90 = 8666.67, N2 = (390000 - 260000)/90 = 1444.44.
        EqualSplit{{{true, 2}},
                   9,
                   2,
                   {40, 40, 80},
                   {8666.667, 1444.444, 3250},
                   {44.0737, 264.4421, 235.0596},
                   {"8667", "1444", "3250"}}));

TEST_F(Differential, LonePowerKeepsTheSplit) {
  Type(C::Edit1, "100", &PowerFlow::EnterP1);
  EXPECT_EQ(state.P2, 50);
  EXPECT_EQ(state.PU, 50);
  EXPECT_EQ(state.N1, 13000);
  EXPECT_EQ(state.NU, 4875);
  EXPECT_NEAR(state.T1, 73.456, 1e-3);
  EXPECT_NEAR(state.T2, 220.368, 1e-3);
  EXPECT_NEAR(state.TU, 97.942, 1e-3);
  EXPECT_EQ(state.LastEntry, 1);
}

TEST_F(Differential, LowerOutputPowerThenSpeedEntryFollowsTheNewSplit) {
  Type(C::Edit2, "30", &PowerFlow::EnterP2);
  EXPECT_EQ(state.PU, 50);
  EXPECT_NEAR(state.N2, 2166.67, 5e-3);
  EXPECT_NEAR(state.T2, 132.221, 1e-3);
  EXPECT_NEAR(state.TU, 97.942, 1e-3);
  Type(C::Edit4, "13000", &PowerFlow::EnterN1);
  EXPECT_DOUBLE_EQ(state.N2, 1625);
  EXPECT_DOUBLE_EQ(state.NU, 4468.75);
  EXPECT_NEAR(state.T2, 176.2947, 1e-4);
  EXPECT_NEAR(state.TU, 106.845, 1e-3);
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(Differential, LoneTorqueMovesTheSpeeds) {
  Type(C::Edit7, "50", &PowerFlow::EnterT1);
  EXPECT_EQ(state.P1, 80);
  EXPECT_NEAR(state.N1, 15278.87, 1e-2);
  EXPECT_NEAR(state.N2, 2546.48, 1e-2);
  EXPECT_NEAR(state.NU, 5729.58, 1e-2);
  EXPECT_NEAR(state.T2, 150, 1e-9);
  EXPECT_NEAR(state.TU, 66.667, 1e-3);
}

TEST_F(Differential, SpeedEntriesHaveNoLimit) {
  for (const char* speed : {"1", "1e6", "99999"}) {
    Type(C::Edit5, speed, &PowerFlow::EnterN2);
    Type(C::Edit6, speed, &PowerFlow::EnterNU);
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(Differential, SpeedEntryAfterAnUnequalSplitIsNotLimited) {
  // The powers now stand 52.8 = 19.8 + 33, and |P1 - PU| is 19.799999999999997.
  Type(C::Edit2, "30", &PowerFlow::EnterP2);
  Type(C::Edit1, "52.8", &PowerFlow::EnterP1);
  ASSERT_TRUE(view.messages.empty());
  Type(C::Edit5, "2000", &PowerFlow::EnterN2);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(state.N2, 2000);
  EXPECT_NEAR(state.NU, 5500, 1e-9);
  EXPECT_NEAR(state.N1, 16000, 1e-9);
  EXPECT_EQ(state.LastEntry, 5);
  EXPECT_EQ(view.Text(C::Edit5), "2000");
}

// A speed entry of a member whose power or torque has a limit in the version: the member's
// power is set far above that limit, so a limit applied to the speed would refuse it.
struct SpeedOfALimitedMember {
  std::vector<int> boxes;  // toggled after entering version 7
  int member;
  C field;
  void (PowerFlow::*entry)();
};

void PrintTo(const SpeedOfALimitedMember& c, std::ostream* os) {
  *os << ControlName(c.field) << " after toggling " << c.boxes.size() << " boxes";
}

class SpeedsOfLimitedMembers : public testing::TestWithParam<SpeedOfALimitedMember>,
                               public MainWindowFixture {};

TEST_P(SpeedsOfLimitedMembers, AreNeverLimited) {
  const SpeedOfALimitedMember& c = GetParam();
  ChooseBlocked(3);
  for (int box : c.boxes) Toggle(box);
  MemberQuantities m = MemberQuantities::Of(state);
  m.P[c.member] = 1000;
  m.T[c.member] = 1000;
  m.StoreTo(state);
  view.messages.clear();
  Type(c.field, "2000", c.entry);
  EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
  EXPECT_EQ(MemberQuantities::Of(state).N[c.member], 2000);
  EXPECT_EQ(state.LastEntry, 4 + c.member);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, SpeedsOfLimitedMembers,
    testing::Values(SpeedOfALimitedMember{{}, 1, C::Edit5, &PowerFlow::EnterN2},           // 7
                    SpeedOfALimitedMember{{}, 2, C::Edit6, &PowerFlow::EnterNU},           // 7
                    SpeedOfALimitedMember{{1, 0}, 0, C::Edit4, &PowerFlow::EnterN1},       // 8
                    SpeedOfALimitedMember{{1, 0}, 2, C::Edit6, &PowerFlow::EnterNU},       // 8
                    SpeedOfALimitedMember{{2, 0}, 0, C::Edit4, &PowerFlow::EnterN1},       // 9
                    SpeedOfALimitedMember{{2, 0}, 1, C::Edit5, &PowerFlow::EnterN2},       // 9
                    SpeedOfALimitedMember{{1}, 2, C::Edit6, &PowerFlow::EnterNU},          // 11
                    SpeedOfALimitedMember{{2}, 1, C::Edit5, &PowerFlow::EnterN2},          // 13
                    SpeedOfALimitedMember{{2, 0, 1}, 0, C::Edit4, &PowerFlow::EnterN1}));  // 14

TEST_F(Differential, SecondInputGivesThePairVersion) {
  Toggle(1);
  EXPECT_EQ(state.Version, 11);
  EXPECT_FALSE(view.Enabled(C::CheckBox3));
  EXPECT_EQ(state.PU, 40);
  EXPECT_EQ(state.NU, 4875);
  EXPECT_EQ(state.P1, 20);
  EXPECT_EQ(state.P2, 20);
  EXPECT_DOUBLE_EQ(state.N1, 13000);
  EXPECT_NEAR(state.N2, 2166.67, 5e-3);
  EXPECT_NEAR(state.T1, 14.691, 1e-3);
  EXPECT_NEAR(state.T2, 88.147, 1e-3);
  EXPECT_EQ(view.Text(C::Label4), "Version 11");
}

struct CheckOrder {
  int first, second;  // boxes 0 "1", 1 "2", 2 "U"
  int version;
};

void PrintTo(const CheckOrder& c, std::ostream* os) {
  *os << c.first << " then " << c.second;
}

class PairVersions : public testing::TestWithParam<CheckOrder>, public MainWindowFixture {};

TEST_P(PairVersions, TheBoxCheckedSecondNamesTheVersion) {
  const CheckOrder& c = GetParam();
  ChooseBlocked(3);
  Toggle(0);  // the only input: checked again, version 7 stays
  ASSERT_EQ(state.Version, 7);
  if (c.first != 0) {
    Toggle(c.first);
    Toggle(0);
  }
  ASSERT_EQ(state.Version, 7 + c.first);
  Toggle(c.second);
  EXPECT_EQ(state.Version, c.version);
  EXPECT_EQ(state.DiffVersion, c.version);
  const int third = 3 - c.first - c.second;
  static constexpr C kBoxes[3] = {C::CheckBox1, C::CheckBox2, C::CheckBox3};
  EXPECT_FALSE(view.Enabled(kBoxes[third]));
}

INSTANTIATE_TEST_SUITE_P(Orders, PairVersions,
                         testing::Values(CheckOrder{1, 0, 10}, CheckOrder{0, 1, 11},
                                         CheckOrder{2, 0, 12}, CheckOrder{0, 2, 13},
                                         CheckOrder{2, 1, 14}, CheckOrder{1, 2, 15}));

TEST_F(Differential, BothVersionsOfAPairComputeAlike) {
  const GearTrain start = state;
  for (const auto& [a, b] : {std::pair{10, 11}, {12, 13}, {14, 15}}) {
    state = start;
    state.Version = a;
    flow.SolveDifferentialInputs();
    const MemberQuantities first = MemberQuantities::Of(state);
    state = start;
    state.Version = b;
    flow.SolveDifferentialInputs();
    const MemberQuantities second = MemberQuantities::Of(state);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(first.P[i], second.P[i]) << a;
      EXPECT_EQ(first.N[i], second.N[i]) << a;
      EXPECT_EQ(first.T[i], second.T[i]) << a;
    }
  }
}

TEST_F(Differential, TheLastInputCannotBeRemoved) {
  Type(C::Edit2, "30", &PowerFlow::EnterP2);  // unequal split
  Toggle(0);
  EXPECT_TRUE(view.Checked(C::CheckBox1));
  EXPECT_EQ(state.Version, 7);
  EXPECT_EQ(state.P2, 40);
  EXPECT_EQ(state.PU, 40);
}

TEST_F(Differential, ADisabledBoxStaysDisabledAcrossModes) {
  ChooseBlocked(1);
  ChooseInput(2);  // version 4: carrier drives
  ChooseBlocked(3);
  ASSERT_EQ(state.Version, 9);
  Toggle(0);
  ASSERT_EQ(state.Version, 12);
  EXPECT_FALSE(view.Enabled(C::CheckBox2));
  ChooseBlocked(1);
  ChooseBlocked(3);
  EXPECT_EQ(state.Version, 9);
  EXPECT_TRUE(view.Checked(C::CheckBox3));
  EXPECT_FALSE(view.Checked(C::CheckBox1));
  EXPECT_FALSE(view.Enabled(C::CheckBox2));
}

// An output's power, or its torque times its speed, is limited by the difference of the
// other two members' when one member drives, by their sum when two do. Above the limit the
// entry is refused and the field proposes the limit (a torque's 0.005 Nm below it), which,
// confirmed as shown, passes; other members keep their values. Below it the entry is taken
// and the power balance holds.
struct Limit {
  std::vector<int> boxes;  // toggled after entering version 7
  C field;
  void (PowerFlow::*entry)();
  const char* text;
  const char* message;  // null: taken
  double value;         // the field's quantity afterwards
  const char* shown;    // the field's text afterwards
};

void PrintTo(const Limit& l, std::ostream* os) {
  *os << ControlName(l.field) << ' ' << l.text;
}

class OutputLimits : public testing::TestWithParam<Limit>, public MainWindowFixture {};

TEST_P(OutputLimits, LowerIsTakenHigherIsCorrected) {
  const Limit& l = GetParam();
  ChooseBlocked(3);
  for (int box : l.boxes) Toggle(box);
  view.messages.clear();
  view.focused.clear();
  const MemberQuantities before = MemberQuantities::Of(state);
  const int lastEntry = state.LastEntry;
  Type(l.field, l.text, l.entry);
  const int index = static_cast<int>(l.field) - static_cast<int>(C::Edit1);
  const int member = index % 3;
  const bool torque = index >= 6;
  const MemberQuantities after = MemberQuantities::Of(state);
  EXPECT_NEAR(torque ? after.T[member] : after.P[member], l.value, 1e-4);
  EXPECT_EQ(view.Text(l.field), l.shown);
  if (l.message == nullptr) {
    EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
    const int lone = ArrangementOf(state.Version).lone;
    EXPECT_NEAR(after.P[lone], after.P[0] + after.P[1] + after.P[2] - after.P[lone], 1e-9);
    return;
  }
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "  Error !");
  EXPECT_EQ(view.messages[0].text, l.message);
  ASSERT_FALSE(view.focused.empty());
  EXPECT_EQ(view.focused.back(), l.field);
  EXPECT_EQ(state.LastEntry, lastEntry);
  for (int i = 0; i < 3; ++i) {
    if (i == member) continue;
    EXPECT_EQ(after.P[i], before.P[i]) << "P of member " << i;
    EXPECT_EQ(after.T[i], before.T[i]) << "T of member " << i;
  }
  view.messages.clear();
  (flow.*l.entry)();
  EXPECT_TRUE(view.messages.empty()) << view.messages[0].text;
}

// Version 7 from the start: P1 = 80 at 13000, P2 = PU = 40 at 2166.67 and 4875 rev/min. Each
// change of inputs halves the lone member's power and keeps the speeds: version 8 has P2 = 20,
// P1 = PU = 10; 9 has PU = 20, P1 = P2 = 10; 11 has PU = 40, P1 = P2 = 20; 13 has P2 = 40,
// P1 = PU = 20; 14 has P1 = 10, P2 = PU = 5. A torque limit is the power limit over the
// member's speed: 30000·P/(π·n).
INSTANTIATE_TEST_SUITE_P(
    Fields, OutputLimits,
    testing::Values(
        // |80 - 40| = 40.
        Limit{{}, C::Edit2, &PowerFlow::EnterP2, "50", "Power P2 must be smaller one", 40, "40.00"},
        Limit{{}, C::Edit3, &PowerFlow::EnterPU, "41", "Power Pu must be smaller one", 40, "40.00"},
        // 30000·40/(π·2166.67) - 0.005 = 176.2897; 30000·40/(π·4875) - 0.005 = 78.3482.
        Limit{{},
              C::Edit8,
              &PowerFlow::EnterT2,
              "200",
              "Torque moment T2 must be smaller one",
              176.2897,
              "176.29"},
        Limit{{},
              C::Edit9,
              &PowerFlow::EnterTU,
              "80",
              "Torque moment Tu must be smaller one",
              78.3482,
              "78.35"},
        // Version 8: |20 - 10| = 10; 30000·10/(π·13000) - 0.005 = 7.3406.
        Limit{{1, 0},
              C::Edit1,
              &PowerFlow::EnterP1,
              "41",
              "Power P1 must be smaller one",
              10,
              "10.00"},
        Limit{{1, 0},
              C::Edit7,
              &PowerFlow::EnterT1,
              "99",
              "Torque moment T1 must be smaller one",
              7.3406,
              "7.34"},
        // Version 9: P2 - PU = 10 - 20 < 0, the limit is its magnitude 10: lower values pass.
        Limit{{2, 0}, C::Edit1, &PowerFlow::EnterP1, "5", nullptr, 5, "5.00"},
        Limit{{2, 0}, C::Edit7, &PowerFlow::EnterT1, "5", nullptr, 5, "5.00"},
        Limit{{2, 0},
              C::Edit1,
              &PowerFlow::EnterP1,
              "11",
              "Power P1 must be smaller one",
              10,
              "10.00"},
        // Version 11: 20 + 20 = 40.
        Limit{
            {1}, C::Edit3, &PowerFlow::EnterPU, "41", "Power Pu must be smaller one", 40, "40.00"},
        // Version 13: 20 + 20 = 40; 30000·40/(π·2166.67) - 0.005 = 176.2897.
        Limit{
            {2}, C::Edit2, &PowerFlow::EnterP2, "81", "Power P2 must be smaller one", 40, "40.00"},
        Limit{{2},
              C::Edit8,
              &PowerFlow::EnterT2,
              "999",
              "Torque moment T2 must be smaller one",
              176.2897,
              "176.29"},
        // Version 14: 5 + 5 = 10.
        Limit{{2, 0, 1},
              C::Edit1,
              &PowerFlow::EnterP1,
              "41",
              "Power P1 must be smaller one",
              10,
              "10.00"}));

// Each limited field in a version where its limit is a difference and in one where it is a
// sum: an accepted value, entered again as the same text, is accepted again, although the
// other members derived from it give back a limit that rounding may have left a few ulps
// below it.
struct LimitedField {
  std::vector<int> boxes;  // toggled after entering version 7
  int version;
  int member;
  bool torque;
  C field;
  void (PowerFlow::*entry)();
};

void PrintTo(const LimitedField& l, std::ostream* os) {
  *os << ControlName(l.field) << " in version " << l.version;
}

class ValuesOnTheirLimit : public testing::TestWithParam<LimitedField>, public MainWindowFixture {
 protected:
  void SetUp() override {
    ChooseBlocked(3);
    // Every torque from its power and speed: the start value of T1 is a ten-digit decimal.
    Type(C::Edit1, "80", &PowerFlow::EnterP1);
    for (int box : GetParam().boxes) Toggle(box);
    ASSERT_EQ(state.Version, GetParam().version);
    view.messages.clear();
  }
  // The entered member's power, or torque times speed: what its limit bounds.
  double Bounded() const {
    const LimitedField& l = GetParam();
    const MemberQuantities m = MemberQuantities::Of(state);
    return l.torque ? m.T[l.member] * m.N[l.member] : m.P[l.member];
  }
  double Shown() const {
    const LimitedField& l = GetParam();
    const MemberQuantities m = MemberQuantities::Of(state);
    return l.torque ? m.T[l.member] : m.P[l.member];
  }
};

TEST_P(ValuesOnTheirLimit, AreTakenAgainAsTheSameText) {
  const LimitedField& l = GetParam();
  const GearTrain start = state;
  std::mt19937 random(20261222u + static_cast<unsigned>(l.version));
  std::uniform_real_distribution<double> share(1e-6, 0.999);
  std::uniform_int_distribution<int> decimals(1, 12);
  for (int trial = 0; trial < 1000; ++trial) {
    state = start;
    const std::string text = FixedText(Shown() * share(random), 0, decimals(random));
    const double value = std::stod(text);
    if (!(value > 0) || value >= Shown()) continue;  // an output can only be lowered
    Type(l.field, text, l.entry);
    ASSERT_TRUE(view.messages.empty()) << text << ": " << view.messages.front().text;
    const double taken = Bounded();
    Type(l.field, text, l.entry);
    ASSERT_TRUE(view.messages.empty()) << text << " again: " << view.messages.front().text;
    EXPECT_DOUBLE_EQ(Bounded(), taken) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ValuesOnTheirLimit,
    testing::Values(LimitedField{{1, 0}, 8, 0, false, C::Edit1, &PowerFlow::EnterP1},
                    LimitedField{{2, 0, 1}, 14, 0, false, C::Edit1, &PowerFlow::EnterP1},
                    LimitedField{{}, 7, 1, false, C::Edit2, &PowerFlow::EnterP2},
                    LimitedField{{2}, 13, 1, false, C::Edit2, &PowerFlow::EnterP2},
                    LimitedField{{1, 0}, 8, 2, false, C::Edit3, &PowerFlow::EnterPU},
                    LimitedField{{1}, 11, 2, false, C::Edit3, &PowerFlow::EnterPU},
                    LimitedField{{2, 0}, 9, 0, true, C::Edit7, &PowerFlow::EnterT1},
                    LimitedField{{2, 0, 1}, 14, 0, true, C::Edit7, &PowerFlow::EnterT1},
                    LimitedField{{}, 7, 1, true, C::Edit8, &PowerFlow::EnterT2},
                    LimitedField{{2}, 13, 1, true, C::Edit8, &PowerFlow::EnterT2},
                    LimitedField{{1, 0}, 8, 2, true, C::Edit9, &PowerFlow::EnterTU},
                    LimitedField{{1}, 11, 2, true, C::Edit9, &PowerFlow::EnterTU}));

TEST_F(Differential, AShownPowerOnItsLimitIsTakenAgain) {
  Type(C::Edit2, "30", &PowerFlow::EnterP2);
  Type(C::Edit1, "52.8", &PowerFlow::EnterP1);
  ASSERT_EQ(view.Text(C::Edit2), "19.80");
  flow.EnterP2();  // Enter in the field as shown
  EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
  EXPECT_EQ(state.LastEntry, 2);
}

TEST_F(Differential, PairInputTorqueThatLeavesNoPowerIsRefused) {
  Toggle(1);  // version 11: inputs 1 and 2, output U with PU = 40
  const MemberQuantities before = MemberQuantities::Of(state);
  Type(C::Edit7, "60", &PowerFlow::EnterT1);  // P1 = 81.7 > PU: P2 would be negative
  ExpectOneError("Power and rotation speed of the other members must stay greater than zero",
                 C::Edit7);
  const MemberQuantities after = MemberQuantities::Of(state);
  EXPECT_EQ(after.T[0], before.T[0]);  // the refused torque is not kept
  EXPECT_EQ(after.P[1], before.P[1]);
  EXPECT_EQ(after.P[0], before.P[0]);
  EXPECT_EQ(state.LastEntry, 1);
  Type(C::Edit7, "10", &PowerFlow::EnterT1);
  EXPECT_GT(state.P2, 0);
  EXPECT_EQ(state.LastEntry, 7);
}

TEST_F(Differential, ArrowsShowTheInputs) {
  EXPECT_EQ(view.Text(C::Label8), "\u2192");
  EXPECT_EQ(view.Text(C::Label6), "\u2192");
  EXPECT_EQ(view.Text(C::Label7), "\u2192");
  Toggle(2);  // version 13: inputs 1 and U
  EXPECT_EQ(view.Text(C::Label21), "\u2192");
  EXPECT_EQ(view.Text(C::Label19), "\u2192");
  EXPECT_EQ(view.Text(C::Label20), "\u2190");
  view.SetChecked(C::CheckBox1, false);
  view.SetChecked(C::CheckBox3, false);
  flow.ShowVersion();  // no box: all three members driven
  EXPECT_EQ(view.Text(C::Label35), "\u2190");
  EXPECT_EQ(view.Text(C::Label33), "\u2192");
  EXPECT_EQ(view.Text(C::Label34), "\u2192");
  for (C box : {C::CheckBox1, C::CheckBox2, C::CheckBox3}) view.SetChecked(box, true);
  flow.ShowVersion();
  EXPECT_EQ(view.Text(C::Label35), "\u2192");
  EXPECT_EQ(view.Text(C::Label33), "\u2190");
  EXPECT_EQ(view.Text(C::Label34), "\u2190");
}

}  // namespace
}  // namespace planetary
