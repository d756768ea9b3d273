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
// input and keeps its power, speed and torque; each other member takes half its power, its
// torque stands to the input's in the teeth's ratio T1 : T2 : TU = 30 : 90 : 120, and its speed
// is n = 30000·P/(π·T). Relative to the carrier the satellites (30 teeth, as the sun) turn at
// the sun's speed less the carrier's, each with its sense of rotation.
struct EqualSplit {
  std::vector<std::pair<bool, int>> before;  // "Torque input" (true) or "Blocked" chosen first
  int version;
  int lone;
  double p[3], n[3], t[3];
  const char* speedTexts[3];  // N1, N2, NU as the fields show them
  const char* satellite;      // Label49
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
  static constexpr C kBoxes[3] = {C::CheckBox1, C::CheckBox2, C::CheckBox3};
  for (int box = 0; box < 3; ++box) EXPECT_EQ(view.Checked(kBoxes[box]), box == e.lone);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Text(kMemberFields[i][1]), e.speedTexts[i]);
  EXPECT_EQ(view.Text(C::Label49), e.satellite);
}

// T0 = 30000·80/(π·13000) = 58.7649 Nm, the sun's torque at the start (80 kW at 13000).
INSTANTIATE_TEST_SUITE_P(
    Inputs, EqualSplits,
    testing::Values(
        // From version 3: the sun keeps 80 kW at 13000 and T1 = T0; T2 = 3·T0 = 176.2947,
        // TU = 4·T0 = 235.0596. 40 kW at three and four times the torque: N2 = 13000/6 =
        // 2166.67, NU = 13000/8 = 1625. The ring turns against the sun: NS = 13000 - 1625.
        EqualSplit{{},
                   7,
                   0,
                   {80, 40, 40},
                   {13000, 2166.667, 1625},
                   {58.7649, 176.2947, 235.0596},
                   {"13000", "2167", "1625"},
                   "n  = 11375"},
        // From version 1: the ring keeps 80 kW at 13000 and T2 = T0; T1 = T0/3 = 19.5883,
        // TU = 4·T0/3 = 78.3532. Half the power at a third of the torque: N1 = 13000·3/2 = 19500;
        // at four thirds: NU = 13000·3/8 = 4875. The sun turns against the ring and carrier:
        // NS = 19500 + 4875.
        EqualSplit{{{false, 0}},
                   8,
                   1,
                   {40, 80, 40},
                   {19500, 13000, 4875},
                   {19.5883, 58.7649, 78.3532},
                   {"19500", "13000", "4875"},
                   "n  = 24375"},
        // From version 4 (the torque input swapped in version 3): the carrier keeps 80 kW at
        // 3250 and its start torque 235.0596 = 4·T0; T1 = T0, T2 = 3·T0. Half the power:
        // N1 = 13000/2 = 6500, N2 = 13000/6 = 2166.67. All three turn alike: NS = 6500 - 3250.
        EqualSplit{{{true, 2}},
                   9,
                   2,
                   {40, 40, 80},
                   {6500, 2166.667, 3250},
                   {58.7649, 176.2947, 235.0596},
                   {"6500", "2167", "3250"},
                   "n  = 3250"}));

// Version 7 from the start: P 80/40/40, N 13000/2166.67/1625, T T0/3·T0/4·T0 with
// T0 = 58.7649 Nm.

TEST_F(Differential, LonePowerKeepsTheSplit) {
  // The pair shares 100 kW as before, 50 + 50; the sun keeps its speed: T1 = 30000·100/
  // (π·13000) = 73.456, T2 = 3·T1, TU = 4·T1; the split unchanged, so are the speeds.
  Type(C::Edit1, "100", &PowerFlow::EnterP1);
  EXPECT_EQ(state.P2, 50);
  EXPECT_EQ(state.PU, 50);
  EXPECT_EQ(state.N1, 13000);
  EXPECT_NEAR(state.N2, 2166.667, 1e-3);
  EXPECT_NEAR(state.NU, 1625, 1e-6);
  EXPECT_NEAR(state.T1, 73.4561, 1e-4);
  EXPECT_NEAR(state.T2, 220.3684, 1e-4);
  EXPECT_NEAR(state.TU, 293.8245, 1e-4);
  EXPECT_EQ(state.LastEntry, kP1);
}

TEST_F(Differential, LowerOutputPowerThenSpeedEntryFollowsTheNewSplit) {
  // PU := 80 - 30 = 50; the torques stay T0, 3·T0, 4·T0 with the sun's power and speed.
  // N2 = 13000·(30/80)/3 = 1625, NU = 13000·(50/80)/4 = 2031.25; and 30·13000 = 90·1625 +
  // 120·2031.25.
  Type(C::Edit2, "30", &PowerFlow::EnterP2);
  EXPECT_EQ(state.PU, 50);
  EXPECT_DOUBLE_EQ(state.N1, 13000);
  EXPECT_NEAR(state.N2, 1625, 1e-9);
  EXPECT_NEAR(state.NU, 2031.25, 1e-9);
  EXPECT_NEAR(state.T2, 176.2947, 1e-4);
  EXPECT_NEAR(state.TU, 235.0596, 1e-4);
  EXPECT_EQ(view.Text(C::Label49), "n  = 10969");  // 13000 - 2031.25
  // The sun's speed again: every power stays, and so does every figure.
  Type(C::Edit4, "13000", &PowerFlow::EnterN1);
  EXPECT_NEAR(state.N2, 1625, 1e-9);
  EXPECT_NEAR(state.NU, 2031.25, 1e-9);
  EXPECT_NEAR(state.T2, 176.2947, 1e-4);
  EXPECT_NEAR(state.TU, 235.0596, 1e-4);
  EXPECT_EQ(state.P2, 30);
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(Differential, LoneTorqueMovesTheSpeeds) {
  // The powers stay: N1 = 30000·80/(π·50) = 48000/π = 15278.87; T2 = 150 and TU = 200 carry
  // 40 kW each at N2 = 1200000/(150·π) = 2546.48 and NU = 1200000/(200·π) = 1909.86.
  Type(C::Edit7, "50", &PowerFlow::EnterT1);
  EXPECT_EQ(state.P1, 80);
  EXPECT_EQ(state.P2, 40);
  EXPECT_EQ(state.PU, 40);
  EXPECT_NEAR(state.N1, 15278.87, 1e-2);
  EXPECT_NEAR(state.N2, 2546.48, 1e-2);
  EXPECT_NEAR(state.NU, 1909.86, 1e-2);
  EXPECT_NEAR(state.T2, 150, 1e-12);
  EXPECT_NEAR(state.TU, 200, 1e-12);
}

// One power, one speed and one torque entry in each of versions 8, 9, 10 and 12, reached
// from the start state. T0 = 30000·80/(π·13000) = 58.7649 Nm; a member with P kW at k·T0
// turns at 13000·(P/80)/k. The torques stand 1 : 3 : 4 (teeth 30 : 90 : 120) after every
// entry, and the lone member's z·n is the sum of the pair's.
struct WorkedEntry {
  const char* name;
  std::vector<std::pair<bool, int>> before;  // "Torque input" (true) or "Blocked" chosen
  std::vector<int> boxes;                    // toggled in differential mode
  int version;
  C field;
  void (PowerFlow::*entry)();
  const char* text;
  double p[3], n[3], t[3];
  const char* satellite;  // Label49
};

void PrintTo(const WorkedEntry& w, std::ostream* os) {
  *os << w.name;
}

class WorkedEntries : public testing::TestWithParam<WorkedEntry>, public MainWindowFixture {};

TEST_P(WorkedEntries, KeepTheStatics) {
  const WorkedEntry& w = GetParam();
  for (const auto& [input, item] : w.before) {
    if (input) {
      ChooseInput(item);
    } else {
      ChooseBlocked(item);
    }
  }
  ChooseBlocked(3);
  for (int box : w.boxes) Toggle(box);
  ASSERT_EQ(state.Version, w.version);
  Type(w.field, w.text, w.entry);
  EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
  const MemberQuantities m = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(m.P[i], w.p[i], 1e-4) << "P of member " << i;
    EXPECT_NEAR(m.N[i], w.n[i], 1e-2) << "N of member " << i;
    EXPECT_NEAR(m.T[i], w.t[i], 1e-4) << "T of member " << i;
  }
  EXPECT_EQ(view.Text(C::Label49), w.satellite);
}

// Version 8 (from version 1): P 40/80/40 at 19500/13000/4875, T0/3, T0, 4·T0/3; the sun
// turns against the ring and the carrier.
// Version 9 (from version 4): P 40/40/80 at 6500/2166.67/3250, T0, 3·T0, 4·T0; all alike.
// Version 10 (from 8, box 1): the carrier keeps 40 kW at 4875; 20 + 20 kW at 9750 and 3250.
// Version 12 (from 9, box 1): the ring keeps 40 kW at 2166.67; 20 + 20 kW at 3250 and 812.5;
// the ring turns against the sun and the carrier against it too.
INSTANTIATE_TEST_SUITE_P(
    Versions, WorkedEntries,
    testing::Values(
        // PU := 80 - 30 = 50; the ring keeps 80 kW at 13000, so T0. N1 = 13000·(30/80)·3 =
        // 14625, NU = 13000·(50/80)·3/4 = 6093.75; NS = 14625 + 6093.75 = 20718.75.
        WorkedEntry{"Version8Power",
                    {{false, 0}},
                    {},
                    8,
                    C::Edit1,
                    &PowerFlow::EnterP1,
                    "30",
                    {30, 80, 50},
                    {14625, 13000, 6093.75},
                    {19.5883, 58.7649, 78.3532},
                    "n  = 20719"},
        // TU = 30000·40/(π·3000) = 400000/(3·π) = 127.3240, T1 = TU/4, T2 = 3·TU/4; N1 =
        // 30000·40/(π·TU/4) = 12000, N2 = 8000. NS = 12000 + 3000.
        WorkedEntry{"Version8Speed",
                    {{false, 0}},
                    {},
                    8,
                    C::Edit6,
                    &PowerFlow::EnterNU,
                    "3000",
                    {40, 80, 40},
                    {12000, 8000, 3000},
                    {31.8310, 95.4930, 127.3240},
                    "n  = 15000"},
        // The ring's 80 kW at 50 Nm: N2 = 48000/π = 15278.87; 40 kW at 50/3 and 200/3 Nm:
        // N1 = 72000/π = 22918.31, NU = 18000/π = 5729.58; NS = 90000/π = 28647.89.
        WorkedEntry{"Version8Torque",
                    {{false, 0}},
                    {},
                    8,
                    C::Edit8,
                    &PowerFlow::EnterT2,
                    "50",
                    {40, 80, 40},
                    {22918.31, 15278.87, 5729.58},
                    {16.6667, 50, 66.6667},
                    "n  = 28648"},
        // P1 := 80 - 10 = 70; the carrier keeps 80 kW at 3250, TU = 4·T0 = 235.0596.
        // N1 = 13000·70/80 = 11375, N2 = 13000·(10/80)/3 = 541.67; NS = 11375 - 3250.
        WorkedEntry{"Version9Power",
                    {{true, 2}},
                    {},
                    9,
                    C::Edit2,
                    &PowerFlow::EnterP2,
                    "10",
                    {70, 10, 80},
                    {11375, 541.667, 3250},
                    {58.7649, 176.2947, 235.0596},
                    "n  = 8125"},
        // T1 = 30000·40/(π·5200) = 1.25·T0 = 73.4561; T2 = 3.75·T0, TU = 5·T0;
        // N2 = 13000·(40/80)/3.75 = 1733.33, NU = 13000/5 = 2600; NS = 5200 - 2600.
        WorkedEntry{"Version9Speed",
                    {{true, 2}},
                    {},
                    9,
                    C::Edit4,
                    &PowerFlow::EnterN1,
                    "5200",
                    {40, 40, 80},
                    {5200, 1733.333, 2600},
                    {73.4561, 220.3684, 293.8245},
                    "n  = 2600"},
        // NU = 30000·80/(π·300) = 8000/π = 2546.48; T1 = 75, T2 = 225: N1 = 16000/π =
        // 5092.96, N2 = 16000/(3·π) = 1697.65; NS = 8000/π.
        WorkedEntry{"Version9Torque",
                    {{true, 2}},
                    {},
                    9,
                    C::Edit9,
                    &PowerFlow::EnterTU,
                    "300",
                    {40, 40, 80},
                    {5092.96, 1697.65, 2546.48},
                    {75, 225, 300},
                    "n  = 2546"},
        // PU := 40 + 20 = 60 at 4875: TU = 4·T0/3·60/40 = 2·T0 = 117.5298; T1 = T0/2,
        // T2 = 1.5·T0; N1 = 13000·(40/80)/0.5 = 13000, N2 = 13000·(20/80)/1.5 = 2166.67;
        // NS = 13000 - 4875.
        WorkedEntry{"Version10Power",
                    {{false, 0}},
                    {0},
                    10,
                    C::Edit1,
                    &PowerFlow::EnterP1,
                    "40",
                    {40, 20, 60},
                    {13000, 2166.667, 4875},
                    {29.3825, 88.1474, 117.5298},
                    "n  = 8125"},
        // T2 = 30000·20/(π·6500) = T0/2 = 29.3825; T1 = T0/6, TU = 2·T0/3; N1 =
        // 13000·(20/80)·6 = 19500, NU = 13000·(40/80)·3/2 = 9750; NS = 19500 - 9750.
        WorkedEntry{"Version10Speed",
                    {{false, 0}},
                    {0},
                    10,
                    C::Edit5,
                    &PowerFlow::EnterN2,
                    "6500",
                    {20, 20, 40},
                    {19500, 6500, 9750},
                    {9.7942, 29.3825, 39.1766},
                    "n  = 9750"},
        // The sun keeps 9750: P1 = 20·9750·π/30000 = 6.5·π = 20.4204, P2 = 40 - 6.5·π =
        // 19.5796; T2 = 60, TU = 80: N2 = 20000/π - 3250 = 3116.20, NU = 15000/π = 4774.65;
        // NS = 9750 - 15000/π = 4975.35.
        WorkedEntry{"Version10Torque",
                    {{false, 0}},
                    {0},
                    10,
                    C::Edit7,
                    &PowerFlow::EnterT1,
                    "20",
                    {20.4204, 19.5796, 40},
                    {9750, 3116.20, 4774.65},
                    {20, 60, 80},
                    "n  = 4975"},
        // P2 := 20 + 30 = 50 at 2166.67: T2 = 3·T0·50/40 = 3.75·T0 = 220.3684; T1 = 1.25·T0,
        // TU = 5·T0; N1 = 13000·(20/80)/1.25 = 2600, NU = 13000·(30/80)/5 = 975;
        // NS = 2600 + 975.
        WorkedEntry{"Version12Power",
                    {{true, 2}},
                    {0},
                    12,
                    C::Edit3,
                    &PowerFlow::EnterPU,
                    "30",
                    {20, 50, 30},
                    {2600, 2166.667, 975},
                    {73.4561, 220.3684, 293.8245},
                    "n  = 3575"},
        // TU = 30000·20/(π·1300) = 2.5·T0 = 146.9123; T1 = 0.625·T0, T2 = 1.875·T0;
        // N1 = 13000·(20/80)/0.625 = 5200, N2 = 13000·(40/80)/1.875 = 3466.67; NS = 5200 + 1300.
        WorkedEntry{"Version12Speed",
                    {{true, 2}},
                    {0},
                    12,
                    C::Edit6,
                    &PowerFlow::EnterNU,
                    "1300",
                    {20, 40, 20},
                    {5200, 3466.667, 1300},
                    {36.7281, 110.1842, 146.9123},
                    "n  = 6500"},
        // The ring's 40 kW at 100 Nm: N2 = 12000/π = 3819.72; 20 kW at 100/3 and 400/3 Nm:
        // N1 = 18000/π = 5729.58, NU = 4500/π = 1432.39; NS = 22500/π = 7161.97.
        WorkedEntry{"Version12Torque",
                    {{true, 2}},
                    {0},
                    12,
                    C::Edit8,
                    &PowerFlow::EnterT2,
                    "100",
                    {20, 40, 20},
                    {5729.58, 3819.72, 1432.39},
                    {33.3333, 100, 133.3333},
                    "n  = 7162"}),
    [](const testing::TestParamInfo<WorkedEntry>& info) { return std::string(info.param.name); });

TEST_F(Differential, SpeedEntriesHaveNoLimit) {
  for (const char* speed : {"1", "1e6", "99999"}) {
    Type(C::Edit5, speed, &PowerFlow::EnterN2);
    Type(C::Edit6, speed, &PowerFlow::EnterNU);
  }
  EXPECT_TRUE(view.messages.empty());
}

TEST_F(Differential, SpeedEntryAfterAnUnequalSplitIsNotLimited) {
  // The powers now stand 52.8 = 19.8 + 33, and |P1 - PU| is 19.799999999999997. At N2 = 2000
  // the ring carries T2 = 30000·19.8/(π·2000); the sun a third of it with 52.8/19.8 = 8/3 of
  // the power: N1 = 2000·3·8/3 = 16000; the carrier four thirds with 33/19.8 = 5/3 of it:
  // NU = 2000·(3/4)·(5/3) = 2500.
  Type(C::Edit2, "30", &PowerFlow::EnterP2);
  Type(C::Edit1, "52.8", &PowerFlow::EnterP1);
  ASSERT_TRUE(view.messages.empty());
  Type(C::Edit5, "2000", &PowerFlow::EnterN2);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_EQ(state.N2, 2000);
  EXPECT_NEAR(state.NU, 2500, 1e-9);
  EXPECT_NEAR(state.N1, 16000, 1e-9);
  EXPECT_EQ(state.LastEntry, kN2);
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
  EXPECT_EQ(state.LastEntry, QuantityOf(c.member, QuantityKind::Speed));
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
  // The carrier, now alone, keeps 40 kW at 1625 and TU = 4·T0 = 235.0596; the sun and the
  // ring share it, 20 + 20, at T0 and 3·T0: N1 = 13000·(20/80) = 3250, N2 = 3250/3.
  Toggle(1);
  EXPECT_EQ(state.Version, 11);
  EXPECT_FALSE(view.Enabled(C::CheckBox3));
  EXPECT_EQ(state.PU, 40);
  EXPECT_NEAR(state.NU, 1625, 1e-6);
  EXPECT_NEAR(state.TU, 235.0596, 1e-4);
  EXPECT_EQ(state.P1, 20);
  EXPECT_EQ(state.P2, 20);
  EXPECT_NEAR(state.N1, 3250, 1e-6);
  EXPECT_NEAR(state.N2, 1083.333, 1e-3);
  EXPECT_NEAR(state.T1, 58.7649, 1e-4);
  EXPECT_NEAR(state.T2, 176.2947, 1e-4);
  EXPECT_EQ(view.Text(C::Label4), "Version 11");
  EXPECT_EQ(view.Text(C::Label49), "n  = 1625");  // all three alike: 3250 - 1625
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
// entry is refused and the field proposes the limit less 0.005 (kW or Nm), which, confirmed as
// shown, passes; other members keep their values. Below it the entry is taken and the power
// balance holds.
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
  const MemberQuantity lastEntry = state.LastEntry;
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

// Version 7 from the start: P 80/40/40 kW at 13000/2166.67/1625 rev/min, torques T0, 3·T0,
// 4·T0 (T0 = 58.7649 Nm). Each change of inputs keeps the lone member's power, speed and
// torque, halves its power for the pair and keeps the torques, so a pair member's speed
// follows its halved power:
//   version 11 (from 7): PU 40 at 1625; P1 = P2 = 20 at 3250 and 1083.33;
//   version 8 (from 11): P2 20 at 1083.33; P1 = PU = 10 at 1625 and 406.25;
//   version 13 (from 7): P2 40 at 2166.67; P1 = PU = 20 at 3250 and 812.5;
//   version 9 (from 13): PU 20 at 812.5; P1 = P2 = 10 at 1625 and 541.67;
//   version 14 (from 9): P1 10 at 1625; P2 = PU = 5 at 270.83 and 203.13.
// A torque limit is the power limit over the member's speed, 30000·P/(π·n); 39.995 and 9.995
// lie below their decimal texts as doubles and show as 39.99 and 9.99.
INSTANTIATE_TEST_SUITE_P(
    Fields, OutputLimits,
    testing::Values(
        // |80 - 40| = 40.
        Limit{{},
              C::Edit2,
              &PowerFlow::EnterP2,
              "50",
              "Power P2 must be smaller one",
              39.995,
              "39.99"},
        Limit{{},
              C::Edit3,
              &PowerFlow::EnterPU,
              "41",
              "Power Pu must be smaller one",
              39.995,
              "39.99"},
        // 30000·40/(π·2166.67) - 0.005 = 176.2947 - 0.005; 30000·40/(π·1625) - 0.005 =
        // 235.0596 - 0.005. 80 Nm at 1625 lies below the carrier's limit and is taken.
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
              "240",
              "Torque moment Tu must be smaller one",
              235.0546,
              "235.05"},
        Limit{{}, C::Edit9, &PowerFlow::EnterTU, "80", nullptr, 80, "80.00"},
        // Version 8: |20 - 10| = 10; 30000·10/(π·1625) - 0.005 = 58.7649 - 0.005.
        Limit{{1, 0},
              C::Edit1,
              &PowerFlow::EnterP1,
              "41",
              "Power P1 must be smaller one",
              9.995,
              "9.99"},
        Limit{{1, 0},
              C::Edit7,
              &PowerFlow::EnterT1,
              "99",
              "Torque moment T1 must be smaller one",
              58.7599,
              "58.76"},
        // Version 9: P2 - PU = 10 - 20 < 0, the limit is its magnitude 10: lower values pass.
        Limit{{2, 0}, C::Edit1, &PowerFlow::EnterP1, "5", nullptr, 5, "5.00"},
        Limit{{2, 0}, C::Edit7, &PowerFlow::EnterT1, "5", nullptr, 5, "5.00"},
        Limit{{2, 0},
              C::Edit1,
              &PowerFlow::EnterP1,
              "11",
              "Power P1 must be smaller one",
              9.995,
              "9.99"},
        // Version 11: 20 + 20 = 40.
        Limit{{1},
              C::Edit3,
              &PowerFlow::EnterPU,
              "41",
              "Power Pu must be smaller one",
              39.995,
              "39.99"},
        // Version 13: 20 + 20 = 40; 30000·40/(π·2166.67) - 0.005 = 176.2947 - 0.005.
        Limit{{2},
              C::Edit2,
              &PowerFlow::EnterP2,
              "81",
              "Power P2 must be smaller one",
              39.995,
              "39.99"},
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
              9.995,
              "9.99"}));

TEST_F(Differential, ACorrectedPowerShownWithTwoDecimalsIsTakenWhenConfirmed) {
  // P1 = 80.019 splits 40.0095 + 40.0095; the ring's limit |80.019 - 40.0095| = 40.0095 is
  // proposed as 40.0045, shown "40.00", which lies below it.
  Type(C::Edit1, "80.019", &PowerFlow::EnterP1);
  Type(C::Edit2, "50", &PowerFlow::EnterP2);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].text, "Power P2 must be smaller one");
  EXPECT_EQ(view.Text(C::Edit2), "40.00");
  view.messages.clear();
  flow.EnterP2();  // Enter in the field as shown
  EXPECT_TRUE(view.messages.empty()) << view.messages.front().text;
  EXPECT_EQ(state.P2, 40);
  EXPECT_NEAR(state.PU, 40.019, 1e-12);
  EXPECT_EQ(state.LastEntry, kP2);
}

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
  EXPECT_EQ(state.LastEntry, kP2);
}

TEST_F(Differential, PairInputTorqueThatLeavesNoPowerIsRefused) {
  Toggle(1);  // version 11: inputs 1 and 2, output U with PU = 40
  const MemberQuantities before = MemberQuantities::Of(state);
  // At N1 = 3250: P1 = 120·3250·π/30000 = 40.84 > PU = 40, P2 would be negative.
  Type(C::Edit7, "120", &PowerFlow::EnterT1);
  ExpectOneError("Power and rotation speed of the other members must stay greater than zero",
                 C::Edit7);
  const MemberQuantities after = MemberQuantities::Of(state);
  EXPECT_EQ(after.T[0], before.T[0]);  // the refused torque is not kept
  EXPECT_EQ(after.P[1], before.P[1]);
  EXPECT_EQ(after.P[0], before.P[0]);
  EXPECT_EQ(state.LastEntry, kP1);
  Type(C::Edit7, "10", &PowerFlow::EnterT1);
  EXPECT_GT(state.P2, 0);
  EXPECT_EQ(state.LastEntry, kT1);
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
