#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <utility>
#include <vector>

#include "core/gear/hand_over.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;

class BlockedSolver : public testing::Test, public MainWindowFixture {
 protected:
  void ExpectFields(std::initializer_list<std::pair<C, const char*>> expected) {
    for (const auto& [control, text] : expected) {
      EXPECT_EQ(view.Text(control), text) << ControlName(control);
    }
  }
};

TEST_F(BlockedSolver, FirstRepaintShowsTheStartState) {
  ExpectFields({{C::Edit7, "58.76"},
                {C::Edit1, "80.00"},
                {C::Edit8, "176.29"},
                {C::Edit2, "0.00"},
                {C::Edit9, "235.06"},
                {C::Edit3, "80.00"},
                {C::Edit4, "13000"},
                {C::Edit5, "  0"},
                {C::Edit6, "3250"},
                {C::Label49, "n  = 9750"},
                {C::Label51, "z  =  30"},
                {C::Label53, "z  =  30"},
                {C::Label55, "z  =  90"},
                {C::Edit10, "4.000"}});
  // T1 = 30000·P1/(π·N1) = 30000·80/(π·13000), TU = u·T1 with u = 4, and the ring's
  // reaction T2 = TU - T1 = 3·T1.
  const double t1 = 30000.0 * 80 / (std::numbers::pi * 13000);
  EXPECT_NEAR(state.T1, t1, 1e-7);
  EXPECT_NEAR(state.TU, 4 * t1, 1e-7);
  EXPECT_NEAR(state.T2, 3 * t1, 1e-7);
  EXPECT_EQ(view.repainted.back(), C::Label49);
}

TEST_F(BlockedSolver, OutputEntryRecomputesOnlyItsOwnMember) {
  Type(C::Edit1, "33.333", &PowerFlow::EnterP1);
  ASSERT_EQ(view.Text(C::Edit3), "33.33");
  const double p1 = state.P1;
  const double t1 = state.T1;
  flow.EnterPU();  // the read-only field re-reads its displayed, rounded text
  EXPECT_EQ(state.PU, 33.33);
  EXPECT_DOUBLE_EQ(state.TU, 30000 * 33.33 / (kPi * 3250));
  EXPECT_EQ(state.LastEntry, kPU);
  EXPECT_EQ(state.P1, p1);
  EXPECT_EQ(state.T1, t1);
  EXPECT_EQ(view.Text(C::Edit9), "97.93");  // 30000·33.33/(π·3250) = 999900/10210.18
}

// Every blocked version: an entry at its input member moves the output by the ratio and
// leaves the blocked member at rest with the balancing torque.
struct Arrangement {
  int version;
  double ratio;
  int input;  // member index: 0 sun gear, 1 ring gear, 2 carrier
  int output;
  int blocked;
};

void PrintTo(const Arrangement& a, std::ostream* os) {
  *os << "version " << a.version;
}

class BlockedVersions : public testing::TestWithParam<Arrangement>, public MainWindowFixture {
 protected:
  void SetUp() override {
    const Arrangement& a = GetParam();
    state.Version = a.version;
    state.Ratio = state.RatioEntered = a.ratio;
    MemberQuantities m{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    m.N[a.input] = 6000;
    m.N[a.output] = 6000 / a.ratio;
    m.P[a.input] = m.P[a.output] = 50;
    m.StoreTo(state);
  }
  MemberQuantities Now() const { return MemberQuantities::Of(state); }
};

constexpr C kPowerField[3] = {C::Edit1, C::Edit2, C::Edit3};
constexpr C kSpeedField[3] = {C::Edit4, C::Edit5, C::Edit6};
constexpr C kTorqueField[3] = {C::Edit7, C::Edit8, C::Edit9};
constexpr void (PowerFlow::*kPowerEntry[3])() = {&PowerFlow::EnterP1, &PowerFlow::EnterP2,
                                                 &PowerFlow::EnterPU};
constexpr void (PowerFlow::*kSpeedEntry[3])() = {&PowerFlow::EnterN1, &PowerFlow::EnterN2,
                                                 &PowerFlow::EnterNU};
constexpr void (PowerFlow::*kTorqueEntry[3])() = {&PowerFlow::EnterT1, &PowerFlow::EnterT2,
                                                  &PowerFlow::EnterTU};

void ExpectBalanced(const MemberQuantities& m, const Arrangement& a) {
  EXPECT_EQ(m.P[a.output], m.P[a.input]);
  EXPECT_DOUBLE_EQ(m.T[a.output], m.T[a.input] * a.ratio);
  EXPECT_EQ(m.P[a.blocked], 0);
  EXPECT_EQ(m.N[a.blocked], 0);
  const double balance = a.blocked == 2 ? m.T[0] + m.T[1] : m.T[2] - m.T[a.blocked == 0 ? 1 : 0];
  EXPECT_DOUBLE_EQ(m.T[a.blocked], balance);
}

TEST_P(BlockedVersions, PowerEntryAtTheInput) {
  const Arrangement& a = GetParam();
  Type(kPowerField[a.input], "120", kPowerEntry[a.input]);
  const MemberQuantities m = Now();
  EXPECT_EQ(m.P[a.input], 120);
  EXPECT_DOUBLE_EQ(m.T[a.input], TorqueOf(120, 6000));
  EXPECT_DOUBLE_EQ(m.N[a.output], 6000 / a.ratio);
  ExpectBalanced(m, a);
  EXPECT_EQ(state.LastEntry, QuantityOf(a.input, QuantityKind::Power));
}

TEST_P(BlockedVersions, SpeedEntryAtTheInput) {
  const Arrangement& a = GetParam();
  Type(kSpeedField[a.input], "1500", kSpeedEntry[a.input]);
  const MemberQuantities m = Now();
  EXPECT_DOUBLE_EQ(m.N[a.output], 1500 / a.ratio);
  EXPECT_DOUBLE_EQ(m.T[a.input], TorqueOf(50, 1500));
  ExpectBalanced(m, a);
}

TEST_P(BlockedVersions, TorqueEntryAtTheInput) {
  const Arrangement& a = GetParam();
  Type(kTorqueField[a.input], "10", kTorqueEntry[a.input]);
  const MemberQuantities m = Now();
  EXPECT_DOUBLE_EQ(m.P[a.input], PowerOf(10, 6000));
  EXPECT_DOUBLE_EQ(m.T[a.output], 10 * a.ratio);
  EXPECT_DOUBLE_EQ(m.N[a.output], 6000 / a.ratio);
  ExpectBalanced(m, a);
}

TEST_P(BlockedVersions, EntryAtTheOutputMovesNothingElse) {
  const Arrangement& a = GetParam();
  const MemberQuantities before = Now();
  Type(kPowerField[a.output], "20", kPowerEntry[a.output]);
  const MemberQuantities m = Now();
  EXPECT_DOUBLE_EQ(m.T[a.output], TorqueOf(20, before.N[a.output]));
  EXPECT_EQ(m.P[a.input], before.P[a.input]);
  EXPECT_EQ(m.T[a.input], before.T[a.input]);
  EXPECT_EQ(m.N[a.input], before.N[a.input]);
  EXPECT_EQ(m.N[a.output], before.N[a.output]);
}

TEST_P(BlockedVersions, RatioMovesTheOutputFromTheInput) {
  const Arrangement& a = GetParam();
  Type(kPowerField[a.input], "50", kPowerEntry[a.input]);
  const double u = a.ratio * 0.99;
  Type(C::Edit10, FixedText(u, 0, 6), &PowerFlow::EnterRatio);
  const MemberQuantities m = Now();
  EXPECT_DOUBLE_EQ(state.Ratio, std::stod(FixedText(u, 0, 6)));
  EXPECT_DOUBLE_EQ(m.N[a.output], 6000 / state.Ratio);
  EXPECT_DOUBLE_EQ(m.T[a.output], m.T[a.input] * state.Ratio);
  EXPECT_TRUE(state.RatioChanged);
}

INSTANTIATE_TEST_SUITE_P(Versions, BlockedVersions,
                         testing::Values(Arrangement{1, 4.0 / 3, 1, 2, 0},
                                         Arrangement{2, 0.75, 2, 1, 0}, Arrangement{3, 4, 0, 2, 1},
                                         Arrangement{4, 0.25, 2, 0, 1}, Arrangement{5, 3, 0, 1, 2},
                                         Arrangement{6, 1.0 / 3, 1, 0, 2}));

// Version 3 from the start state (P1 = 80 kW, N1 = 13000, u = 4): an entry at the input or
// of the ratio, with every text the window shows afterwards. The output turns at N1/u and
// carries u·T1; the ring's reaction is TU - T1; relative to the carrier the satellites turn
// at NS = (N1 - NU)·Z1/ZS, with Z1/ZS = 1 for u = 4.
struct StartEntry {
  C field;
  void (PowerFlow::*entry)();
  const char* text;
  std::vector<std::pair<C, const char*>> shown;
  double t[3];  // torques of sun, ring, carrier
  MemberQuantity lastEntry;
  bool ratioChanged;
};

void PrintTo(const StartEntry& e, std::ostream* os) {
  *os << ControlName(e.field) << " \"" << e.text << '"';
}

class StartEntries : public testing::TestWithParam<StartEntry>, public MainWindowFixture {};

TEST_P(StartEntries, ShowTheDerivedQuantities) {
  const StartEntry& e = GetParam();
  Type(e.field, e.text, e.entry);
  EXPECT_TRUE(view.messages.empty());
  for (const auto& [control, text] : e.shown) {
    EXPECT_EQ(view.Text(control), text) << ControlName(control);
  }
  const MemberQuantities m = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.T[i], e.t[i], 1e-4) << "T of member " << i;
  EXPECT_EQ(state.P2, 0);
  EXPECT_EQ(state.N2, 0);
  EXPECT_EQ(state.LastEntry, e.lastEntry);
  EXPECT_EQ(state.RatioChanged, e.ratioChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Version3, StartEntries,
    testing::Values(
        // T1 = 30000·100/(π·13000) = 73.456, TU = 293.825, T2 = 220.368.
        StartEntry{C::Edit1,
                   &PowerFlow::EnterP1,
                   "100",
                   {{C::Edit7, "73.46"},
                    {C::Edit1, "100.00"},
                    {C::Edit8, "220.37"},
                    {C::Edit2, "0.00"},
                    {C::Edit9, "293.82"},
                    {C::Edit3, "100.00"},
                    {C::Edit4, "13000"},
                    {C::Edit5, "  0"},
                    {C::Edit6, "3250"},
                    {C::Label49, "n  = 9750"}},
                   {73.4561, 220.3684, 293.8245},
                   kP1,
                   false},
        // NU = 6500/4 = 1625, T1 = 30000·80/(π·6500) = 117.530, NS = 6500 - 1625 = 4875.
        StartEntry{C::Edit4,
                   &PowerFlow::EnterN1,
                   "6500",
                   {{C::Edit7, "117.53"},
                    {C::Edit9, "470.12"},
                    {C::Edit8, "352.59"},
                    {C::Edit6, "1625"},
                    {C::Label49, "n  = 4875"}},
                   {117.5298, 352.5894, 470.1192},
                   kN1,
                   false},
        // NU = 13000/5 = 2600, TU = 5·58.765 = 293.82, T2 = TU - T1 = 235.06; the ring of
        // Z1 + 2·ZS teeth gives Z1/ZS = 2/(u - 2): NS = 10400·2/3 = 6933.33. The typed ratio
        // text stays.
        StartEntry{C::Edit10,
                   &PowerFlow::EnterRatio,
                   "5",
                   {{C::Edit6, "2600"},
                    {C::Edit9, "293.82"},
                    {C::Edit8, "235.06"},
                    {C::Label49, "n  = 6933"},
                    {C::Edit10, "5"}},
                   {58.7649, 235.0596, 293.8245},
                   kP1,
                   true}));

struct RatioRange {
  int version;
  const char* text;
  bool accepted;
};

void PrintTo(const RatioRange& r, std::ostream* os) {
  *os << "version " << r.version << " u " << r.text;
}

class RatioRanges : public testing::TestWithParam<RatioRange>, public MainWindowFixture {};

TEST_P(RatioRanges, AdmissibleRangeIsStrict) {
  const RatioRange& r = GetParam();
  state.Version = r.version;
  state.Ratio = 0.3;
  const double previous = state.RatioEntered;
  Type(C::Edit10, r.text, &PowerFlow::EnterRatio);
  const double value = std::stod(r.text);
  if (r.accepted) {
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.Ratio, value);
    EXPECT_EQ(state.RatioEntered, value);
    EXPECT_FALSE(state.RatioOutOfRange);
  } else {
    EXPECT_EQ(state.RatioEntered, previous);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].title, "  Error !");
    EXPECT_EQ(view.messages[0].text, "Given transmission ratio is out of the range");
    EXPECT_EQ(view.focused.back(), C::Edit10);
    EXPECT_EQ(state.Ratio, 0.3);
    EXPECT_TRUE(state.RatioOutOfRange);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, RatioRanges,
                         testing::Values(RatioRange{3, "2", false},
                                         RatioRange{3, "2.0000001", true},
                                         RatioRange{1, "1", false}, RatioRange{1, "2", false},
                                         RatioRange{1, "1.5", true}, RatioRange{2, "0.5", false},
                                         RatioRange{2, "1", false}, RatioRange{2, "0.75", true},
                                         RatioRange{4, "0", false}, RatioRange{4, "0.5", false},
                                         RatioRange{4, "0.25", true}, RatioRange{5, "1", false},
                                         RatioRange{5, "1.5", true}, RatioRange{6, "0", false},
                                         RatioRange{6, "1", false}, RatioRange{6, "0.5", true},
                                         RatioRange{3, "-5", false}));

TEST_F(BlockedSolver, RatioChangedOnlyWhenTheRatioMoves) {
  Type(C::Edit10, "4", &PowerFlow::EnterRatio);
  flow.EnterRatio();  // Enter, then leaving the field
  EXPECT_FALSE(state.RatioChanged);
  Type(C::Edit10, "4.0000001", &PowerFlow::EnterRatio);
  EXPECT_FALSE(state.RatioChanged);
  Type(C::Edit10, "4.000001", &PowerFlow::EnterRatio);
  EXPECT_TRUE(state.RatioChanged);
}

TEST_F(BlockedSolver, RejectedRatioThenTheOldOneLeavesTheDesign) {
  Type(C::Edit10, "1", &PowerFlow::EnterRatio);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(state.RatioEntered, 4);
  Type(C::Edit10, "4", &PowerFlow::EnterRatio);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_FALSE(state.RatioChanged);
}

struct Rejection {
  C field;
  void (PowerFlow::*entry)();
  const char* text;
  const char* message;
};

void PrintTo(const Rejection& r, std::ostream* os) {
  *os << ControlName(r.field) << " \"" << r.text << '"';
}

class Rejections : public testing::TestWithParam<Rejection>, public MainWindowFixture {};

TEST_P(Rejections, MessageFocusAndNothingChanged) {
  const Rejection& r = GetParam();
  const MemberQuantities before = MemberQuantities::Of(state);
  const double ratioEntered = state.RatioEntered;
  const auto fieldsBefore = view.texts;
  Type(r.field, r.text, r.entry);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "  Error !");
  EXPECT_EQ(view.messages[0].text, r.message);
  ASSERT_EQ(view.focused.size(), 1u);
  EXPECT_EQ(view.focused[0], r.field);
  EXPECT_EQ(state.LastEntry, kP1);
  EXPECT_EQ(view.Text(r.field), r.text);  // nothing is redisplayed
  const MemberQuantities after = MemberQuantities::Of(state);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after.P[i], before.P[i]) << "P of member " << i;
    EXPECT_EQ(after.N[i], before.N[i]) << "N of member " << i;
    EXPECT_EQ(after.T[i], before.T[i]) << "T of member " << i;
  }
  EXPECT_EQ(state.RatioEntered, ratioEntered);
  EXPECT_EQ(state.Ratio, 4);
  auto fieldsAfter = view.texts;
  fieldsAfter[r.field] = fieldsBefore.at(r.field);
  EXPECT_EQ(fieldsAfter, fieldsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Rejections,
    testing::Values(
        Rejection{C::Edit1, &PowerFlow::EnterP1, "12,5", "Invalid format of the number."},
        Rejection{C::Edit1, &PowerFlow::EnterP1, "12 ", "Invalid format of the number."},
        Rejection{C::Edit1, &PowerFlow::EnterP1, "", "Invalid format of the number."},
        Rejection{C::Edit1, &PowerFlow::EnterP1, "0", "Power must be greater than zero"},
        Rejection{C::Edit3, &PowerFlow::EnterPU, "-3", "Power must be greater than zero"},
        Rejection{C::Edit4, &PowerFlow::EnterN1, "0", "Rotation speed must be greater than zero"},
        Rejection{C::Edit6, &PowerFlow::EnterNU, "-1", "Rotation speed must be greater than zero"},
        Rejection{C::Edit7, &PowerFlow::EnterT1, "-0", "Torque moment must be greater than zero"},
        Rejection{C::Edit9, &PowerFlow::EnterTU, "0", "Torque moment must be greater than zero"},
        Rejection{C::Edit1, &PowerFlow::EnterP1, "-1e308", "Power must be greater than zero"},
        Rejection{C::Edit7, &PowerFlow::EnterT1, "-10", "Torque moment must be greater than zero"},
        Rejection{C::Edit1, &PowerFlow::EnterP1, "1e308",
                  "The result is out of the range of numbers that can be calculated"},
        Rejection{C::Edit4, &PowerFlow::EnterN1, "1e-320",
                  "The result is out of the range of numbers that can be calculated"},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "12,5", "Invalid format of the number."},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "3,5", "Invalid format of the number."},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "1.5",
                  "Given transmission ratio is out of the range"},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "zqx ", "Invalid format of the number."},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "ZQX", "Invalid format of the number."},
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "1e307",
                  "The result is out of the range of numbers that can be calculated"},
        // Carried to version 1 this ratio would become exactly 1, and from there infinite.
        Rejection{C::Edit10, &PowerFlow::EnterRatio, "1e16",
                  "The result is out of the range of numbers that can be calculated"}));

TEST_F(BlockedSolver, LargeRatioSurvivesEveryVersionChange) {
  Type(C::Edit10, "1e15", &PowerFlow::EnterRatio);
  ASSERT_TRUE(view.messages.empty());
  for (int item : {0, 2, 1, 0, 1}) {
    ChooseBlocked(item);
    for (int input : {0, 1, 2}) {
      if (input == item) continue;
      ChooseInput(input);
      EXPECT_TRUE(GearTrain::RatioAdmissible(state.Version, state.Ratio))
          << "version " << state.Version << " u " << state.Ratio;
    }
  }
}

TEST_F(BlockedSolver, RejectedValueIsNotStored) {
  Type(C::Edit4, "-20", &PowerFlow::EnterN1);
  EXPECT_EQ(state.N1, 13000);
  Type(C::Edit1, "0", &PowerFlow::EnterP1);
  EXPECT_EQ(state.P1, 80);
  Type(C::Edit1, "  12", &PowerFlow::EnterP1);
  EXPECT_EQ(state.P1, 12);
  EXPECT_EQ(state.LastEntry, kP1);
}

TEST_F(BlockedSolver, RefusedTorqueDoesNotMoveTheBalance) {
  const double t1 = state.T1;
  Type(C::Edit7, "-10", &PowerFlow::EnterT1);
  ASSERT_EQ(view.messages.size(), 1u);
  flow.EnterPU();  // the read-only output field, entered as shown
  EXPECT_EQ(state.T1, t1);
  EXPECT_DOUBLE_EQ(state.T2, state.TU - t1);
  EXPECT_EQ(view.Text(C::Edit8), "176.29");
}

// After a refusal the field keeps the user's text through every repaint until its entry runs
// again; the repaint still rewrites every other field from the state.
struct RefusedText {
  C field;
  void (PowerFlow::*entry)();
  const char* text;
  const char* accepted;  // entered afterwards
  const char* shown;     // what the repaint then writes
};

void PrintTo(const RefusedText& r, std::ostream* os) {
  *os << ControlName(r.field) << " \"" << r.text << '"';
}

class RefusedTexts : public testing::TestWithParam<RefusedText>, public MainWindowFixture {};

TEST_P(RefusedTexts, SurviveRepaints) {
  const RefusedText& r = GetParam();
  Type(r.field, r.text, r.entry);
  ASSERT_EQ(view.messages.size(), 1u);
  view.SetText(C::Edit9, "typed, not entered");
  flow.FormPaint();
  flow.FormPaint();
  EXPECT_EQ(view.Text(r.field), r.text);
  EXPECT_EQ(view.Text(C::Edit9), "235.06");
  EXPECT_EQ(view.Text(C::Edit7), r.field == C::Edit7 ? r.text : "58.76");
  Type(r.field, r.accepted, r.entry);
  EXPECT_EQ(view.messages.size(), 1u);
  flow.FormPaint();
  EXPECT_EQ(view.Text(r.field), r.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedTexts,
    testing::Values(RefusedText{C::Edit1, &PowerFlow::EnterP1, "-1e308", "100", "100.00"},
                    RefusedText{C::Edit1, &PowerFlow::EnterP1, "12,5", "12.5", "12.50"},
                    RefusedText{C::Edit7, &PowerFlow::EnterT1, "-10", "60", "60.00"},
                    RefusedText{C::Edit4, &PowerFlow::EnterN1, "1e-320", "6500", "6500"},
                    RefusedText{C::Edit3, &PowerFlow::EnterPU, "0", "80", "80.00"}));

TEST_F(BlockedSolver, RefusedRatioSurvivesTheRepaintsAfterAnAdoptedSet) {
  flow.AdoptDesign({30, 30, 90, 4.0, true});
  Type(C::Edit10, "1.5", &PowerFlow::EnterRatio);
  ASSERT_EQ(view.messages.size(), 1u);
  flow.FormPaint();
  EXPECT_EQ(view.Text(C::Edit10), "1.5");
  EXPECT_EQ(state.Ratio, 4);
  // Adopted once: a repaint after an accepted ratio neither rewrites it nor takes the set's.
  Type(C::Edit10, "5", &PowerFlow::EnterRatio);
  flow.FormPaint();
  EXPECT_EQ(view.Text(C::Edit10), "5");
  EXPECT_EQ(state.Ratio, 5);
  EXPECT_DOUBLE_EQ(state.NU, 2600);
}

TEST_F(BlockedSolver, HiddenTriggerShowsTheEdition) {
  Type(C::Edit10, "zqx", &PowerFlow::EnterRatio);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].title, "  Info !");
  EXPECT_EQ(view.messages[0].text, "    Free version - 2024");
  EXPECT_EQ(view.Text(C::Edit10), "4.000");
  EXPECT_EQ(view.focused.back(), C::Edit10);
  EXPECT_EQ(state.ValCode, 0);
  EXPECT_EQ(state.Ratio, 4);
  EXPECT_EQ(state.RatioEntered, 4);
  EXPECT_EQ(state.NU, 3250);
}

// The satellites' speed relative to the carrier from the three speeds: in a differential
// version each with its sense of rotation (7: + - +, 8: - + +, 9 to 11: + + +, 12 and 13:
// + - -, 14 and 15: - + -), in a blocked version as the magnitudes stand. When
// |n1 - nU| / |n2 - nU| is the teeth's z2/z1, NS = |n1 - nU|·z1/zS; otherwise the ratio was
// typed without its teeth and NS = 2·|n1 - nU|/(|q| - 1), a satellite of (z2 - z1)/2 teeth.
struct SatelliteSpeeds {
  int version;
  int z1, zs, z2;
  double n1, n2, nu;
  const char* label;
};

void PrintTo(const SatelliteSpeeds& s, std::ostream* os) {
  *os << "version " << s.version << ", " << s.z1 << "/" << s.zs << "/" << s.z2 << ": " << s.n1
      << ", " << s.n2 << ", " << s.nu;
}

class SatelliteSpeed : public testing::TestWithParam<SatelliteSpeeds>, public MainWindowFixture {};

TEST_P(SatelliteSpeed, ShownFromSpeedsSensesAndTeeth) {
  const SatelliteSpeeds& c = GetParam();
  flow.Differential = true;  // speeds as they stand, no blocked member zeroed
  state.Version = c.version;
  state.Z1 = c.z1;
  state.ZS = c.zs;
  state.Z2 = c.z2;
  state.N1 = c.n1;
  state.N2 = c.n2;
  state.NU = c.nu;
  flow.ShowResults();
  EXPECT_EQ(view.Text(C::Label49), c.label);
  EXPECT_TRUE(std::isfinite(state.NS));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SatelliteSpeed,
    testing::Values(
        // Magnitudes: 8125 / 2708.33 = 3 = 90/30, zS = z1.
        SatelliteSpeeds{3, 30, 30, 90, 13000, 2166.6666666666665, 4875, "n  = 8125"},
        SatelliteSpeeds{3, 30, 30, 90, 4875, 2166, 4875, "n  =   0"},          // N1 = NU
        SatelliteSpeeds{3, 30, 30, 90, 100, 50, 50, "n  =   0"},               // N2 = NU
        SatelliteSpeeds{3, 30, 30, 90, 100, 0, 50, "n  =   0"},                // q = -1
        SatelliteSpeeds{3, 30, 30, 90, 100, 100 - 1e-12, 1e-300, "n  =   0"},  // q = 1
        // Ring blocked, 27/28/81: 9750 / 3250 = 81/27: 9750·27/28 = 9401.79.
        SatelliteSpeeds{3, 27, 28, 81, 13000, 0, 3250, "n  = 9402"},
        // u = 5 typed with no set of its teeth: 10400 / 2600 = 4, 2·10400/3 = 6933.33.
        SatelliteSpeeds{3, 27, 28, 81, 13000, 0, 2600, "n  = 6933"},
        // Carrier blocked: 13000 / 4333.33 = 3; 13000·27/28 = 12535.71.
        SatelliteSpeeds{5, 27, 28, 81, 13000, 13000.0 / 3, 0, "n  = 12536"},
        // Version 7, the ring against the sun: (13000 - 1625)/(-2166.67 - 1625) = -3;
        // 11375·27/28 = 10968.75.
        SatelliteSpeeds{7, 30, 30, 90, 13000, 13000.0 / 6, 1625, "n  = 11375"},
        SatelliteSpeeds{7, 27, 28, 81, 13000, 13000.0 / 6, 1625, "n  = 10969"},
        // Version 8, the sun against the others: (-19500 - 4875)/(13000 - 4875) = -3.
        SatelliteSpeeds{8, 30, 30, 90, 19500, 13000, 4875, "n  = 24375"},
        // Version 10, all alike: (13000 - 4875)/(2166.67 - 4875) = -3.
        SatelliteSpeeds{10, 30, 30, 90, 13000, 13000.0 / 6, 4875, "n  = 8125"},
        // Version 12, ring and carrier against the sun: (2600 + 975)/(-2166.67 + 975) = -3.
        SatelliteSpeeds{12, 30, 30, 90, 2600, 6500.0 / 3, 975, "n  = 3575"},
        // Version 14, sun and carrier against the ring: (-1625 + 162.5)/(325 + 162.5) = -3.
        SatelliteSpeeds{14, 30, 30, 90, 1625, 325, 162.5, "n  = 1463"}));

// A set of the design window adopted after "Back": 27/28/81 gives u = 108/27 =
// 4, so the start speeds stay, 13000 and 3250, and 9750·27/28 = 9401.79.
TEST_F(BlockedSolver, SatelliteSpeedOfAnAdoptedSetFollowsItsTeeth) {
  flow.AdoptDesign({27, 28, 81, *RatioOfTeeth(state.Version, 27, 81), true});
  ExpectFields({{C::Edit10, "4.000"},
                {C::Edit4, "13000"},
                {C::Edit6, "3250"},
                {C::Label49, "n  = 9402"},
                {C::Label53, "z  =  28"}});
  EXPECT_NEAR(state.NS, 9750.0 * 27 / 28, 1e-9);
}

}  // namespace
}  // namespace planetary
