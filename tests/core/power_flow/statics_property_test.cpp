// A seeded random walk through the main window's operations as a user reaches them: the
// "Blocked" and "Torque input" choices, the differential check boxes, entries of every member
// field and of the ratio (near the shown values, far from them, and texts that are refused),
// sets adopted from the design window, and repaints. In every differential state the torques
// stand in the teeth's ratio, every member's power is its torque times its speed, the lone
// member's power is the sum of the pair's, and each operation keeps what it keeps. In every
// blocked state the quantities are exactly those of the blocked derivation and the carry-over,
// worked out here from the state before the step.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "core/gear/hand_over.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "fake_main_view.h"

namespace planetary {
namespace {

using C = MainControl;
using Q = MemberQuantities;

constexpr double kRelative = 1e-9;

// ---- The blocked versions as their table gives them ----

// Blocked member, input and output of versions 1 to 6 (0 sun gear, 1 ring gear, 2 carrier).
struct BlockedVersion {
  int blocked, input, output;
};
constexpr BlockedVersion kBlocked[7] = {{0, 0, 0}, {0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                        {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

double Torque(double p, double n) {
  return 30000 * p / (kPi * n);
}
double Power(double t, double n) {
  return t * n * kPi / 30000;
}

// The blocked member's reaction torque.
void BalanceBlocked(int version, Q& q) {
  const int b = kBlocked[version].blocked;
  if (b == 0) q.T[0] = q.T[2] - q.T[1];
  if (b == 1) q.T[1] = q.T[2] - q.T[0];
  if (b == 2) q.T[2] = q.T[1] + q.T[0];
}

// What every redisplay does in a blocked version: the blocked member stands still, without
// power, and reacts the other two torques.
Q Completed(int version, Q q) {
  const int b = kBlocked[version].blocked;
  q.P[b] = 0;
  BalanceBlocked(version, q);
  q.N[b] = 0;
  return q;
}

// An accepted entry of `value` in the field of `code` (1 P1 … 9 TU).
Q BlockedEntry(int version, double u, int code, double value, Q q) {
  const int member = (code - 1) % 3;
  const int kind = (code - 1) / 3;
  double* quantity[3] = {q.P, q.N, q.T};
  quantity[kind][member] = value;
  if (kind == 2) {
    q.P[member] = Power(q.T[member], q.N[member]);
  } else {
    q.T[member] = Torque(q.P[member], q.N[member]);
  }
  const BlockedVersion& b = kBlocked[version];
  if (member == b.input) {
    q.T[b.output] = q.T[member] * u;
    q.P[b.output] = q.P[member];
    if (kind == 1) q.N[b.output] = q.N[member] / u;
  }
  return Completed(version, q);
}

// An accepted ratio u: the output follows the input.
Q BlockedRatio(int version, double u, Q q) {
  const BlockedVersion& b = kBlocked[version];
  q.N[b.output] = q.N[b.input] / u;
  q.T[b.output] = q.T[b.input] * u;
  return Completed(version, q);
}

double LargestPower(const Q& q) {
  double p = q.P[0] >= q.P[1] ? q.P[0] : q.P[1];
  return q.P[2] > p ? q.P[2] : p;
}

// The carry-over of `power` to the input of a new blocked version with ratio u: the fastest
// speed when u > 1, else the slower of two running speeds; with all three running (coming
// from the differential) the new input keeps its own speed.
Q CarriedOver(int version, double u, double power, Q q) {
  const BlockedVersion& b = kBlocked[version];
  double fastest = q.N[0] >= q.N[1] ? q.N[0] : q.N[1];
  if (q.N[2] > fastest) fastest = q.N[2];
  double selected = q.N[b.input];
  if (q.N[0] == 0) selected = std::min(q.N[1], q.N[2]);
  if (q.N[1] == 0) selected = std::min(q.N[0], q.N[2]);
  if (q.N[2] == 0) selected = std::min(q.N[0], q.N[1]);
  double n = u > 1 ? fastest : selected;
  if (-1e-7 < n && n < 1e-7) n = 1e-6;
  q.P[b.input] = power;
  q.P[b.output] = q.P[b.input];
  q.N[b.input] = n;
  q.N[b.output] = q.N[b.input] / u;
  q.T[b.input] = Torque(q.P[b.input], q.N[b.input]);
  q.T[b.output] = q.T[b.input] * u;
  BalanceBlocked(version, q);
  return q;
}

// ---- The differential versions ----

// The lone member, the driving members and the senses of rotation (+ for the sun's in
// version 7) of versions 7 to 15.
struct DifferentialVersion {
  int lone;
  std::array<bool, 3> inputs;
  std::array<int, 3> senses;
};
constexpr DifferentialVersion kDifferential[16] = {{},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {0, {true, false, false}, {1, -1, 1}},
                                                   {1, {false, true, false}, {-1, 1, 1}},
                                                   {2, {false, false, true}, {1, 1, 1}},
                                                   {2, {true, true, false}, {1, 1, 1}},
                                                   {2, {true, true, false}, {1, 1, 1}},
                                                   {1, {true, false, true}, {1, -1, -1}},
                                                   {1, {true, false, true}, {1, -1, -1}},
                                                   {0, {false, true, true}, {-1, 1, -1}},
                                                   {0, {false, true, true}, {-1, 1, -1}}};

// The power that drove the differential.
double InputPower(int version, const Q& q) {
  double power = 0;
  bool first = true;
  for (int m = 0; m < 3; ++m) {
    if (!kDifferential[version].inputs[static_cast<std::size_t>(m)]) continue;
    power = first ? q.P[m] : power + q.P[m];
    first = false;
  }
  return power;
}

bool Near(double actual, double expected, double scale) {
  return std::abs(actual - expected) <= kRelative * std::abs(scale);
}

// The shortest text that converts back to exactly `value`.
std::string ExactText(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

constexpr C kBoxes[3] = {C::CheckBox1, C::CheckBox2, C::CheckBox3};

class StaticsWalk : public testing::Test, public MainWindowFixture {
 protected:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double LogUniform(double low, double high) {
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random_));
  }

  // A text for a field now showing `current`: mostly a number near it (an output can only be
  // lowered), sometimes one far from it, sometimes a text every field refuses.
  std::string EntryText(double current, double low, double high) {
    static constexpr std::string_view kRefused[] = {"", "abc", "0", "-5", "1,5", "12 "};
    const int kind = Pick(10);
    if (kind == 0) return std::string(kRefused[Pick(6)]);
    const double value = kind <= 3 ? LogUniform(low, high) : current * LogUniform(0.2, 1.1);
    return FixedText(value, 0, Pick(5));
  }

  int ItemOf(C group) const { return view.ItemIndex(group); }

  void Step();
  void EnterMemberField();
  void EnterRatio();
  void ChooseBlockedItem();
  void ChooseInputItem();
  void ToggleBox();
  void AdoptSet();
  void Repaint();

  // Checks of the state after a step: exactly these quantities (a blocked state, or one that a
  // step left as it was), or the statics of a differential state.
  void ExpectQuantities(const Q& expected, const char* step);
  void ExpectStatics(const char* step);
  // After a change of inputs: the lone member keeps power and speed, and its torque where that
  // fitted them; the pair halves the power.
  void ExpectEqualSplit(const Q& before, const char* step);
  // An accepted entry of `value` in the field of `code`, from the state `before`.
  void ExpectDifferentialEntry(const Q& before, int code, double value);

  std::mt19937 random_{20261225u};
  int enteredFrom_ = 0;  // blocked version in force when differential mode was entered
  int differentialStates_ = 0;
  int blockedStates_ = 0;
  std::array<int, 16> visits_{};
  std::array<int, 5> acceptedEntries_{};  // differential: power, speed, lone T, pair T, limited
};

void StaticsWalk::ExpectQuantities(const Q& expected, const char* step) {
  const Q q = Q::Of(state);
  for (int m = 0; m < 3; ++m) {
    ASSERT_EQ(q.P[m], expected.P[m]) << step << ", P of member " << m;
    ASSERT_EQ(q.N[m], expected.N[m]) << step << ", N of member " << m;
    ASSERT_EQ(q.T[m], expected.T[m]) << step << ", T of member " << m;
  }
}

void StaticsWalk::ExpectStatics(const char* step) {
  const int v = state.Version;
  ASSERT_GE(v, 7) << step;
  ASSERT_LE(v, 15) << step;
  const Q q = Q::Of(state);
  const double z[3] = {static_cast<double>(state.Z1), static_cast<double>(state.Z2),
                       static_cast<double>(state.Z1 + state.Z2)};
  for (int m = 0; m < 3; ++m) {
    ASSERT_TRUE(q.P[m] > 0 && q.N[m] > 0 && q.T[m] > 0) << step << ", member " << m;
    ASSERT_TRUE(std::isfinite(q.P[m] + q.N[m] + q.T[m])) << step << ", member " << m;
    // (T) T1 : T2 : TU = z1 : z2 : z1 + z2.
    const int next = (m + 1) % 3;
    ASSERT_TRUE(Near(q.T[m] * z[next], q.T[next] * z[m], q.T[m] * z[next]))
        << step << ", version " << v << ": T" << m << " = " << q.T[m] << ", T" << next << " = "
        << q.T[next];
    // (P) P = T·n·π/30000.
    ASSERT_TRUE(Near(q.P[m], q.T[m] * q.N[m] * kPi / 30000, q.P[m]))
        << step << ", version " << v << ", member " << m << ": P " << q.P[m] << ", T " << q.T[m]
        << ", n " << q.N[m];
  }
  // (B) the lone member's power is the pair's; in magnitudes, so is its z·n.
  const int lone = kDifferential[v].lone;
  const int a = lone == 0 ? 1 : 0;
  const int b = lone == 2 ? 1 : 2;
  ASSERT_TRUE(Near(q.P[lone], q.P[a] + q.P[b], q.P[lone]))
      << step << ", version " << v << ": " << q.P[lone] << " against " << q.P[a] << " + " << q.P[b];
  ASSERT_TRUE(Near(z[lone] * q.N[lone], z[a] * q.N[a] + z[b] * q.N[b], z[lone] * q.N[lone]))
      << step << ", version " << v;
  // The satellites turn relative to the carrier at (n1 - nU)·z1/zS, with the senses of the
  // version; the shown value is rounded, the stored one exact up to the speeds' rounding.
  const auto& s = kDifferential[v].senses;
  const double relative = std::abs(s[0] * q.N[0] - s[2] * q.N[2]) * state.Z1 / state.ZS;
  const double scale = (q.N[0] + q.N[2]) * state.Z1 / state.ZS;
  ASSERT_LE(std::abs(state.NS - relative), kRelative * scale + 1e-4)
      << step << ", version " << v << ": NS " << state.NS << " against " << relative;
}

void StaticsWalk::ExpectEqualSplit(const Q& before, const char* step) {
  const int lone = kDifferential[state.Version].lone;
  const Q q = Q::Of(state);
  ASSERT_EQ(q.P[lone], before.P[lone]) << step;
  ASSERT_EQ(q.N[lone], before.N[lone]) << step;
  if (Near(before.P[lone], before.T[lone] * before.N[lone] * kPi / 30000, before.P[lone])) {
    ASSERT_TRUE(Near(q.T[lone], before.T[lone], before.T[lone])) << step;
  }
  for (int m = 0; m < 3; ++m) {
    if (m != lone) {
      ASSERT_EQ(q.P[m], before.P[lone] / 2) << step << ", member " << m;
    }
  }
  ExpectStatics(step);
}

void StaticsWalk::ExpectDifferentialEntry(const Q& before, int code, double value) {
  const int member = (code - 1) % 3;
  const int kind = (code - 1) / 3;
  const int lone = kDifferential[state.Version].lone;
  const Q q = Q::Of(state);
  if (kind == 0) {
    // The entered power stands, and the lone member keeps its speed.
    ASSERT_EQ(q.P[member], value);
    ASSERT_EQ(q.N[lone], before.N[lone]);
    ++acceptedEntries_[0];
  } else if (kind == 1) {
    // Every power stays.
    ASSERT_EQ(q.N[member], value);
    for (int m = 0; m < 3; ++m) ASSERT_EQ(q.P[m], before.P[m]) << "member " << m;
    ++acceptedEntries_[1];
  } else if (member == lone) {
    ASSERT_EQ(q.T[member], value);
    for (int m = 0; m < 3; ++m) ASSERT_EQ(q.P[m], before.P[m]) << "member " << m;
    ++acceptedEntries_[2];
  } else {
    // The pair member keeps its speed; the lone member keeps its power.
    ASSERT_EQ(q.T[member], value);
    ASSERT_EQ(q.N[member], before.N[member]);
    ASSERT_EQ(q.P[lone], before.P[lone]);
    ++acceptedEntries_[3];
  }
  ExpectStatics("entry");
}

void StaticsWalk::EnterMemberField() {
  const int code = 1 + Pick(9);
  const C field = static_cast<C>(code - 1);
  if (!view.Enabled(field)) return;  // the blocked member's fields
  const Q before = Q::Of(state);
  const int member = (code - 1) % 3;
  const int kind = (code - 1) / 3;
  static constexpr double kLow[3] = {1, 50, 1};
  static constexpr double kHigh[3] = {300, 30000, 3000};
  const double* shown[3] = {before.P, before.N, before.T};
  const std::string text = EntryText(shown[kind][member], kLow[kind], kHigh[kind]);
  view.messages.clear();
  view.SetText(field, text);
  flow.EnterField(field);
  const bool accepted = view.messages.empty();
  const double value = ConvertReal(text).value;

  if (!flow.Differential) {
    if (accepted) {
      ExpectQuantities(BlockedEntry(state.Version, state.Ratio, code, value, before), "entry");
    } else {
      ExpectQuantities(before, "refused entry");
    }
    return;
  }
  if (accepted) return ExpectDifferentialEntry(before, code, value);
  if (view.messages[0].text.find("must be smaller one") == std::string::npos) {
    return ExpectQuantities(before, "refused entry");
  }
  // Above an output's limit: the field proposes a value below it, which the user confirms
  // (leaving the field does so, before any other control acts).
  const std::string proposal = view.Text(field);
  const double proposed = ConvertReal(proposal).value;
  view.messages.clear();
  flow.LeaveField(field);
  if (proposed > 0) {
    ASSERT_TRUE(view.messages.empty())
        << "proposal " << proposal << " refused: " << view.messages[0].text;
    ++acceptedEntries_[4];
    return ExpectDifferentialEntry(before, code, proposed);
  }
  // A limit below 0.005 leaves no positive proposal: the user enters the old value again.
  ASSERT_FALSE(view.messages.empty()) << "proposal " << proposal;
  view.messages.clear();
  view.SetText(field, ExactText(shown[kind][member]));
  flow.EnterField(field);
  ASSERT_TRUE(view.messages.empty()) << view.messages[0].text;
  ExpectDifferentialEntry(before, code, shown[kind][member]);
}

void StaticsWalk::EnterRatio() {
  if (flow.Differential) return;  // the ratio field is hidden
  const Q before = Q::Of(state);
  const double ratio = state.Ratio;
  std::string text;
  if (Pick(8) == 0) {
    text = "4,5";
  } else {
    // Around the current ratio: some inside the version's range, some outside it.
    text = FixedText(ratio * LogUniform(0.5, 2), 0, 1 + Pick(5));
  }
  view.messages.clear();
  view.SetText(C::Edit10, text);
  flow.EnterField(C::Edit10);
  if (!view.messages.empty()) {
    EXPECT_EQ(state.Ratio, ratio);
    return ExpectQuantities(before, "refused ratio");
  }
  const double u = ConvertReal(text).value;
  ASSERT_EQ(state.Ratio, u);
  ExpectQuantities(BlockedRatio(state.Version, u, before), "ratio");
}

void StaticsWalk::ChooseBlockedItem() {
  const int item = Pick(4);
  if (item == ItemOf(C::RadioGroup1)) return;  // the handler runs on a change only
  const Q before = Q::Of(state);
  const int version = state.Version;
  const bool wasDifferential = flow.Differential;
  ChooseBlocked(item);
  if (item == 3) {
    enteredFrom_ = version;
    ASSERT_EQ(kDifferential[state.Version].lone, kBlocked[version].input);
    return ExpectEqualSplit(before, "entering the differential");
  }
  const int v = state.Version;
  const double u = state.Ratio;
  Q expected = before;
  if (wasDifferential) {
    expected = CarriedOver(v, u, InputPower(version, before), before);
    if (v != enteredFrom_) expected = CarriedOver(v, u, LargestPower(expected), expected);
  } else {
    expected = CarriedOver(v, u, LargestPower(before), before);
  }
  ExpectQuantities(Completed(v, expected), "blocked member");
}

void StaticsWalk::ChooseInputItem() {
  if (flow.Differential) return;  // the group is hidden
  const int item = Pick(3);
  if (item == ItemOf(C::RadioGroup2) || !view.ItemEnabled(C::RadioGroup2, item)) return;
  const Q before = Q::Of(state);
  ChooseInput(item);
  // The same member stays blocked: only the version and its ratio change.
  ExpectQuantities(before, "torque input");
}

void StaticsWalk::ToggleBox() {
  if (!flow.Differential) return;  // the boxes are hidden
  const int box = Pick(3);
  if (!view.Enabled(kBoxes[box])) return;
  const Q before = Q::Of(state);
  Toggle(box);
  ExpectEqualSplit(before, "check box");
}

void StaticsWalk::AdoptSet() {
  if (flow.Differential) return;  // "Teeth number" is hidden
  // What the design window leaves after a set was selected and "Back" pressed: its teeth and
  // their ratio in the version in force. Profile-shifted sets need not have z2 = z1 + 2·zS.
  const Q before = Q::Of(state);
  const int z1 = 13 + Pick(28);
  const int zS = 13 + Pick(28);
  const int z2 = z1 + 2 * zS + Pick(9) - 4;
  flow.AdoptDesign({z1, zS, z2, *RatioOfTeeth(state.Version, z1, z2), true});
  ExpectQuantities(Completed(state.Version,
                             CarriedOver(state.Version, state.Ratio, LargestPower(before), before)),
                   "adopted set");
}

void StaticsWalk::Repaint() {
  // A repaint adopts nothing: the quantities stay as they are.
  const Q before = Q::Of(state);
  flow.FormPaint();
  if (flow.Differential) return ExpectQuantities(before, "repaint");
  ExpectQuantities(Completed(state.Version, before), "repaint");
}

void StaticsWalk::Step() {
  const int kind = Pick(100);
  if (kind < 40) {
    EnterMemberField();
  } else if (kind < 48) {
    EnterRatio();
  } else if (kind < 66) {
    ToggleBox();
  } else if (kind < 80) {
    ChooseBlockedItem();
  } else if (kind < 87) {
    ChooseInputItem();
  } else if (kind < 92) {
    AdoptSet();
  } else {
    Repaint();
  }
  if (testing::Test::HasFatalFailure()) return;
  ++visits_[static_cast<std::size_t>(state.Version)];
  if (flow.Differential) {
    ExpectStatics("after the step");
    ++differentialStates_;
  } else {
    ++blockedStates_;
  }
}

TEST_F(StaticsWalk, KeepsTheStaticsInEveryDifferentialStateAndTheBlockedDerivation) {
  for (int step = 0; step < 50000; ++step) {
    Step();
    ASSERT_FALSE(HasFatalFailure()) << "step " << step;
  }
  EXPECT_GE(differentialStates_, 10000);
  EXPECT_GE(blockedStates_, 10000);
  for (int v = 1; v <= 15; ++v) EXPECT_GE(visits_[static_cast<std::size_t>(v)], 100) << v;
  // Accepted differential entries of a power, a speed, the lone member's torque, a pair
  // member's torque, and of a proposal after a refusal above an output's limit.
  for (int count : acceptedEntries_) EXPECT_GE(count, 100);
}

}  // namespace
}  // namespace planetary
