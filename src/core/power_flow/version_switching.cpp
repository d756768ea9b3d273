// Changes of the blocked member, of the torque input and of the mode; the carry-over of power
// and speed to the new arrangement; the adoption of a design solution's ratio on repaint.

#include <algorithm>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "core/power_flow/power_flow.h"

namespace planetary {
namespace {

constexpr MainControl kTeethLabels[6] = {MainControl::Label51, MainControl::Label52,
                                         MainControl::Label53, MainControl::Label54,
                                         MainControl::Label55, MainControl::Label56};
constexpr MainControl kRatioRow[7] = {
    MainControl::Edit10,  MainControl::Button2, MainControl::Label44, MainControl::Label45,
    MainControl::Label46, MainControl::Label47, MainControl::Label48};

// The member whose speed a blocked version takes as its input; the sun for any other version.
int InputOf(int version) {
  const int input = ArrangementOf(version).input;
  return input == kNoMember ? kSun : input;
}

}  // namespace

void PowerFlow::FormCreate() {
  s_.StartMainWindow();
  Differential = false;
  edited_ = {};
  held_ = {};
  view_.SetItemEnabled(MainControl::RadioGroup2, 1, false);
  view_.SetText(MainControl::Edit1, "80.00");
  view_.SetText(MainControl::Edit4, "13000");
  view_.SetText(MainControl::Edit7, "58.80");
  view_.SetText(MainControl::Edit2, "0.00");
  view_.SetText(MainControl::Edit5, " 0");
  view_.SetText(MainControl::Edit8, "176.3");
  view_.SetText(MainControl::Edit3, "80.00");
  view_.SetText(MainControl::Edit6, "3250");
  view_.SetText(MainControl::Edit9, "235.10");
  view_.SetText(MainControl::Edit10, "4.000");
  view_.SetReadOnly(MainControl::Edit3, true);
  view_.SetReadOnly(MainControl::Edit6, true);
  view_.SetReadOnly(MainControl::Edit9, true);
  for (MainControl image : {MainControl::Image1, MainControl::Image2, MainControl::Image4,
                            MainControl::Image5, MainControl::Image6, MainControl::Image7}) {
    view_.SetVisible(image, false);
  }
  for (MainControl label : kTeethLabels) view_.SetVisible(label, false);
}

void PowerFlow::RadioGroup1Click() {
  if (!Differential) s_.PrevVersion = s_.Version;
  const int item = view_.ItemIndex(MainControl::RadioGroup1);
  const MainControl group2 = MainControl::RadioGroup2;

  if (item == 3) {
    Differential = true;
    s_.SavedVersion = s_.Version;
    for (MainControl box :
         {MainControl::CheckBox1, MainControl::CheckBox2, MainControl::CheckBox3}) {
      view_.SetChecked(box, false);
    }
    const int input = InputOf(s_.Version);
    view_.SetChecked(MainControl::CheckBox1, input == 0);
    view_.SetChecked(MainControl::CheckBox2, input == 1);
    view_.SetChecked(MainControl::CheckBox3, input == 2);
    s_.CheckBoxesIdle = false;
  } else {
    Differential = false;
    if (s_.WasDifferential) s_.Version = s_.SavedVersion;
    s_.CheckBoxesIdle = true;
  }

  for (int i = 0; i < 3; ++i) view_.SetItemEnabled(group2, i, true);
  if (item >= 0 && item <= 2) {
    // The blocked member cannot be the torque input: move the selection off it.
    static constexpr int kMovedTo[3] = {1, 0, 0};
    view_.SetItemEnabled(group2, item, false);
    if (view_.ItemIndex(group2) == item) view_.SetItemIndex(group2, kMovedTo[item]);
    s_.RatioBase = s_.BaseRatioOf(s_.Version);
    s_.Version = BlockedVersionOf(item, view_.ItemIndex(group2));
    s_.Ratio = s_.RatioOfVersion(s_.Version);
    s_.RatioEntered = s_.Ratio;
  } else if (item == 3) {
    s_.Version = 7 + InputOf(s_.Version);
    s_.DiffVersion = s_.Version;
    s_.WasDifferential = true;
  }

  ShowMode(item);

  if (!Differential && s_.WasDifferential) {
    RecomputeFromDifferential();
    s_.WasDifferential = false;
  }
  if (!Differential && s_.Version != s_.PrevVersion) RecomputeForVersion();
  if (Differential) SolveDifferentialInputs();
  ShowResults();
  ShowVersion();
}

void PowerFlow::ShowMode(int item) {
  const MainControl group2 = MainControl::RadioGroup2;
  const bool blocked = item >= 0 && item <= 2;
  view_.SetVisible(group2, blocked);
  view_.SetVisible(MainControl::GroupBox1, !blocked);
  for (MainControl label : kTeethLabels) view_.SetVisible(label, !blocked);
  for (MainControl control : kRatioRow) view_.SetVisible(control, blocked);
  view_.SetVisible(MainControl::Image7, !blocked);
  for (int member = 0; member < 3; ++member) {
    for (int row = 0; row < 3; ++row) {
      const bool running = !blocked || member != item;
      view_.SetVisible(kMemberArrows[member][row], running);
      view_.SetEnabled(kMemberFields[member][row], running);
      if (!blocked) view_.SetReadOnly(kMemberFields[member][row], false);
    }
  }
}

MainState PowerFlow::State() const {
  MainState m;
  m.version = s_.Version;
  m.blockedVersion = Differential ? s_.SavedVersion : s_.Version;
  m.ratio = s_.Ratio;
  m.ratioEntered = s_.RatioEntered;
  m.p1 = s_.P1, m.p2 = s_.P2, m.pU = s_.PU;
  m.n1 = s_.N1, m.n2 = s_.N2, m.nU = s_.NU;
  m.nS = s_.NS;
  m.t1 = s_.T1, m.t2 = s_.T2, m.tU = s_.TU;
  m.z1 = s_.Z1, m.zS = s_.ZS, m.z2 = s_.Z2;
  m.lastEntry = s_.LastEntry;
  for (std::size_t i = 0; i < 3; ++i) {
    m.inputs[i] = Differential && view_.Checked(kCheckBoxes[i]);
    m.boxesEnabled[i] = view_.Enabled(kCheckBoxes[i]);
  }
  return m;
}

void PowerFlow::Restore(const MainState& m) {
  Differential = m.version >= 7;
  // The choices as the clicks that reach the version leave them: outside differential mode the
  // blocked member and the torque input of the version; in it, "Differential", the boxes, and
  // the hidden torque input of the blocked version that leaving the mode returns to. A box
  // disabled when differential mode was left stays so (it is enabled again by the next click
  // of a box).
  const Arrangement& blocked = ArrangementOf(m.blockedVersion);
  const MainControl group2 = MainControl::RadioGroup2;
  for (int i = 0; i < 3; ++i) view_.SetItemEnabled(group2, i, Differential || i != blocked.blocked);
  view_.SetItemIndex(group2, blocked.input);
  view_.SetItemIndex(MainControl::RadioGroup1, Differential ? 3 : blocked.blocked);
  for (std::size_t i = 0; i < 3; ++i) {
    view_.SetChecked(kCheckBoxes[i], Differential && m.inputs[i]);
    view_.SetEnabled(kCheckBoxes[i], m.boxesEnabled[i]);
  }

  s_.Version = m.version;
  s_.SavedVersion = s_.PrevVersion = m.blockedVersion;
  if (Differential) s_.DiffVersion = m.version;
  s_.WasDifferential = Differential;
  s_.CheckBoxesIdle = !Differential;
  s_.Ratio = m.ratio;
  s_.RatioEntered = m.ratioEntered;
  s_.RatioOutOfRange = false;
  s_.P1 = m.p1, s_.P2 = m.p2, s_.PU = m.pU;
  s_.N1 = m.n1, s_.N2 = m.n2, s_.NU = m.nU;
  s_.NS = m.nS;
  s_.T1 = m.t1, s_.T2 = m.t2, s_.TU = m.tU;
  s_.Z1 = m.z1, s_.ZS = m.zS, s_.Z2 = m.z2;
  s_.LastEntry = m.lastEntry;
  edited_ = {};
  held_ = {};

  ShowMode(Differential ? 3 : blocked.blocked);
  ShowResults();
  ShowVersion();
}

void PowerFlow::RadioGroup2Click() {
  if (Differential) return ShowVersion();
  const int item = view_.ItemIndex(MainControl::RadioGroup2);
  const int group1 = view_.ItemIndex(MainControl::RadioGroup1);
  s_.RatioBase = s_.BaseRatioOf(s_.Version);
  // The blocked member's own item is disabled, so every selection names a version.
  if (const int version = BlockedVersionOf(group1, item)) s_.Version = version;
  s_.Ratio = s_.RatioOfVersion(s_.Version);
  s_.RatioEntered = s_.Ratio;
  ShowVersion();
}

void PowerFlow::RecomputeForVersion() {
  double power = s_.P1 >= s_.P2 ? s_.P1 : s_.P2;
  if (s_.PU > power) power = s_.PU;
  CarryOver(power);
}

void PowerFlow::RecomputeFromDifferential() {
  // The power that drove the differential: its one input's, or the sum of its two inputs'.
  const Arrangement& differential = ArrangementOf(s_.DiffVersion);
  const MemberQuantities m = MemberQuantities::Of(s_);
  double power = m.P[kSun];
  if (differential.DifferentialKind()) {
    bool first = true;
    for (int member = 0; member < 3; ++member) {
      if (!differential.inputs[static_cast<unsigned>(member)]) continue;
      power = first ? m.P[member] : power + m.P[member];
      first = false;
    }
  }
  CarryOver(power);
}

void PowerFlow::CarryOver(double power) {
  const Arrangement& arrangement = ArrangementOf(s_.Version);
  MemberQuantities m = MemberQuantities::Of(s_);
  const double* n = m.N;

  double fastest = n[0] >= n[1] ? n[0] : n[1];
  if (n[2] > fastest) fastest = n[2];
  // Of the running speeds the slower; when all three run (coming from differential mode) the
  // new input member keeps its own speed, so the gear runs on as it did.
  double selected = arrangement.blockedKind ? n[arrangement.input] : n[0];
  if (n[0] == 0) selected = std::min(n[1], n[2]);
  if (n[1] == 0) selected = std::min(n[0], n[2]);
  if (n[2] == 0) selected = std::min(n[0], n[1]);
  double speed = s_.Ratio > 1 ? fastest : selected;
  if (-1e-7 < speed && speed < 1e-7) speed = 1e-6;

  if (s_.Ratio == 0 || !arrangement.blockedKind) return;
  const double u = s_.Ratio;
  const int in = arrangement.input;
  const int out = arrangement.output;
  m.P[in] = power;
  m.P[out] = m.P[in];
  m.N[in] = speed;
  m.N[out] = m.N[in] / u;
  m.T[in] = TorqueOf(m.P[in], m.N[in]);
  m.T[out] = m.T[in] * u;
  m.BalanceBlockedTorque(arrangement.blocked);
  // Powers and speeds near the end of the doubles' range could carry over into infinities;
  // the quantities then stay as they were, as they do for a ratio of 0.
  if (m.Finite()) m.StoreTo(s_);
}

void PowerFlow::FormPaint() {
  ShowResults();
}

void PowerFlow::AdoptDesign(const HandOver& handOver) {
  s_.Z1 = handOver.z1;
  s_.ZS = handOver.zS;
  s_.Z2 = handOver.z2;
  s_.Ratio = handOver.ratio;
  if (handOver.entered) s_.RatioEntered = handOver.ratio;
  RecomputeForVersion();
  ShowField(MainControl::Edit10, FixedText(s_.Ratio, 4, 3));
  ShowResults();
}

}  // namespace planetary
