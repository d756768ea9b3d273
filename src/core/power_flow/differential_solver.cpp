// Differential mode: the inputs chosen with the check boxes, the equal split after a change
// of inputs, the recomputation after an entry and the limits of an output's power and torque.
// The torques always stand in the ratio of the teeth, and each speed follows from its member's
// power and torque.

#include <cmath>
#include <limits>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "core/power_flow/power_flow.h"

namespace planetary {
namespace {

constexpr MainControl kBoxes[3] = {MainControl::CheckBox1, MainControl::CheckBox2,
                                   MainControl::CheckBox3};

// How far, in units of the doubles' relative precision, an output's power or torque may lie
// above the limit the other members give before it is refused.
constexpr double kLimitSlackUlps = 4;

// The two members other than `member`, in index order.
struct Others {
  int first, second;
};
Others OthersOf(int member) {
  return {member == 0 ? 1 : 0, member == 2 ? 1 : 2};
}

// The teeth that the members' torques stand in: T1 : T2 : TU = z1 : z2 : z1 + z2 (the sum
// formed in integers).
struct Teeth {
  double z[3];
};

Teeth TeethOf(const GearTrain& s) {
  return {{static_cast<double>(s.Z1), static_cast<double>(s.Z2),
           static_cast<double>(static_cast<long long>(s.Z1) + s.Z2)}};
}

// The torques of the other two members from this member's, in the teeth's ratio; then the
// speed of every member but `kept` from its power and torque. With the lone member's power the
// sum of the pair's, the speeds so obey the kinematics of the gear: z·n of the lone member is
// the sum of the pair's.
void FollowTorque(int member, int kept, const Teeth& teeth, MemberQuantities& m) {
  const double* z = teeth.z;
  for (int i = 0; i < 3; ++i) {
    if (i != member) m.T[i] = m.T[member] / z[member] * z[i];
  }
  for (int i = 0; i < 3; ++i) {
    if (i != kept) m.N[i] = SpeedOf(m.P[i], m.T[i]);
  }
}

}  // namespace

void PowerFlow::CheckBox1Click() {
  CheckBoxClick(0);
}
void PowerFlow::CheckBox2Click() {
  CheckBoxClick(1);
}
void PowerFlow::CheckBox3Click() {
  CheckBoxClick(2);
}

void PowerFlow::CheckBoxClick(int k) {
  // x and y are the two other boxes; the versions follow the table of single inputs and of
  // pairs (the box checked second names the pair version).
  static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  static constexpr int kSingle[3] = {7, 8, 9};
  static constexpr int kPair[3][2] = {{10, 12}, {11, 14}, {13, 15}};
  const int x = kOthers[k][0];
  const int y = kOthers[k][1];
  if (!s_.CheckBoxesIdle) {
    const bool ck = view_.Checked(kBoxes[k]);
    const bool cx = view_.Checked(kBoxes[x]);
    const bool cy = view_.Checked(kBoxes[y]);
    view_.SetEnabled(kBoxes[x], !(ck && cy));
    view_.SetEnabled(kBoxes[y], !(ck && cx));
    if (!ck && !cx && !cy) view_.SetChecked(kBoxes[k], true);
    const bool k2 = view_.Checked(kBoxes[k]);
    if (k2) s_.Version = kSingle[k];
    if (!k2 && cx) s_.Version = kSingle[x];
    if (!k2 && cy) s_.Version = kSingle[y];
    if (k2 && cx) s_.Version = kPair[k][0];
    if (k2 && cy) s_.Version = kPair[k][1];
  }
  s_.DiffVersion = s_.Version;
  SolveDifferentialInputs();
  ShowResults();
  ShowVersion();
}

void PowerFlow::SolveDifferentialInputs() {
  const int lone = ArrangementOf(s_.Version).lone;
  if (lone == kNoMember) return;
  MemberQuantities m = MemberQuantities::Of(s_);
  // The lone member keeps its power and speed and so its torque, which is derived again: a
  // blocked version can leave its output's torque apart from its power and speed (a power
  // entered at the output, then a new ratio), and that member may now be the lone one.
  // The pair shares the lone member's power equally.
  m.T[lone] = TorqueOf(m.P[lone], m.N[lone]);
  const Others pair = OthersOf(lone);
  m.P[pair.first] = m.P[lone] / 2;
  m.P[pair.second] = m.P[pair.first];
  FollowTorque(lone, lone, TeethOf(s_), m);
  // A lone member at the very end of the doubles' range would split into infinities: keep
  // the previous values rather than show them.
  if (m.Finite()) m.StoreTo(s_);
}

void PowerFlow::SolveDifferential() {
  const Arrangement& a = ArrangementOf(s_.Version);
  const int lone = a.lone;
  if (lone == kNoMember) return;
  const Teeth z = TeethOf(s_);
  MemberQuantities m = MemberQuantities::Of(s_);
  double* p = m.P;
  const Others pair = OthersOf(lone);
  const MemberQuantity entry = s_.LastEntry;

  if (entry.kind == QuantityKind::Power) {
    const int entered = entry.Index();
    if (entered == lone) {
      // The pair shares the lone member's power in the proportion it had before.
      const int share = a.share;
      const int rest = pair.first + pair.second - share;
      p[share] = a.SingleInput() ? p[lone] * p[share] / (p[rest] + p[share])
                                 : p[lone] / (p[rest] / p[share] + 1);
      p[rest] = p[lone] - p[share];
    } else if (a.SingleInput()) {
      const int other = pair.first + pair.second - entered;
      p[other] = p[lone] - p[entered];
    } else {
      p[lone] = p[pair.first] + p[pair.second];
    }
    // The lone member keeps its speed; its torque carries the new power.
    m.T[lone] = TorqueOf(p[lone], m.N[lone]);
    FollowTorque(lone, lone, z, m);
  }

  if (entry.kind == QuantityKind::Speed) {
    // Every power stays; the entered speed sets its member's torque.
    const int entered = entry.Index();
    m.T[entered] = TorqueOf(p[entered], m.N[entered]);
    FollowTorque(entered, entered, z, m);
  }

  if (entry.kind == QuantityKind::Torque) {
    const int entered = entry.Index();
    if (entered == lone) {
      // Every power stays, so every speed follows the new torques.
      FollowTorque(lone, kNoMember, z, m);
    } else {
      // The pair member keeps its speed; its power changes and the other pair member takes
      // the rest of the lone member's power.
      const int other = 3 - lone - entered;
      p[entered] = PowerOf(m.T[entered], m.N[entered]);
      p[other] = p[lone] - p[entered];
      FollowTorque(entered, entered, z, m);
    }
  }
  m.StoreTo(s_);
}

bool PowerFlow::PassesOutputLimit(MemberQuantity entered, double value, MainControl field) {
  const Arrangement& arrangement = ArrangementOf(s_.Version);
  const MemberQuantities m = MemberQuantities::Of(s_);
  const bool torque = entered.kind == QuantityKind::Torque;
  const int member = entered.Index();
  const auto [a, b] = OthersOf(member);
  // Power of the other members: plain powers for a power entry, torque times speed for a
  // torque entry (the limit of the torque is then divided by the member's own speed).
  const double pa = torque ? m.T[a] * m.N[a] : m.P[a];
  const double pb = torque ? m.T[b] * m.N[b] : m.P[b];

  // Only an output is limited: by the difference of the others when one member drives, by
  // their sum when two do.
  if (!arrangement.DifferentialKind() || arrangement.inputs[static_cast<unsigned>(member)]) {
    return true;
  }
  const double limit = arrangement.SingleInput() ? std::abs(pa - pb) : pa + pb;

  // The other members were derived from this one's accepted value, so their limit gives it
  // back only up to the rounding of those derivations, which scales with their magnitudes
  // (a difference keeps the rounding of both terms). Entered again, the value must pass.
  const double slack =
      kLimitSlackUlps * std::numeric_limits<double>::epsilon() * (std::abs(pa) + std::abs(pb));
  const double power = torque ? value * m.N[member] : value;
  if (!(power > limit + slack)) return true;

  static constexpr std::string_view kMessages[2][3] = {
      {"Power P1 must be smaller one", "Power P2 must be smaller one",
       "Power Pu must be smaller one"},
      {"Torque moment T1 must be smaller one", "Torque moment T2 must be smaller one",
       "Torque moment Tu must be smaller one"}};
  Hold(field);
  view_.ShowMessage(kErrorTitle, kMessages[torque ? 1 : 0][member]);
  // Below the limit by 0.005, so that the value as the field shows it, with two decimals,
  // passes when the user confirms it.
  double corrected = limit - 0.005;
  if (torque) {
    const double speed = m.N[member];
    corrected = speed > 0 ? limit / speed - 0.005 : 0;
  }
  Quantity(entered) = corrected;
  // The correction waits for the user's confirmation like a typed value.
  Propose(field, FixedText(corrected, 3, 2));
  view_.Focus(field);
  return false;
}

}  // namespace planetary
