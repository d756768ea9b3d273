// Entries of power, speed, torque and ratio; the derivation in the six blocked versions;
// the redisplay of every member field and of the satellite speed.

#include <cmath>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "core/power_flow/power_flow.h"
#include "core/power_flow/rotation_sense.h"

namespace planetary {
namespace {

std::string_view NotPositiveMessage(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::Power:
      return "Power must be greater than zero";
    case QuantityKind::Speed:
      return "Rotation speed must be greater than zero";
    case QuantityKind::Torque:
      break;
  }
  return "Torque moment must be greater than zero";
}

}  // namespace

void PowerFlow::EnterP1() {
  EnterMember(kP1);
}
void PowerFlow::EnterP2() {
  EnterMember(kP2);
}
void PowerFlow::EnterPU() {
  EnterMember(kPU);
}
void PowerFlow::EnterN1() {
  EnterMember(kN1);
}
void PowerFlow::EnterN2() {
  EnterMember(kN2);
}
void PowerFlow::EnterNU() {
  EnterMember(kNU);
}
void PowerFlow::EnterT1() {
  EnterMember(kT1);
}
void PowerFlow::EnterT2() {
  EnterMember(kT2);
}
void PowerFlow::EnterTU() {
  EnterMember(kTU);
}

double& PowerFlow::Quantity(MemberQuantity q) {
  double* const quantities[3][3] = {
      {&s_.P1, &s_.P2, &s_.PU}, {&s_.N1, &s_.N2, &s_.NU}, {&s_.T1, &s_.T2, &s_.TU}};
  return *quantities[static_cast<int>(q.kind)][q.Index()];
}

void PowerFlow::EnterMember(MemberQuantity entered) {
  const MainControl field = kMemberFields[entered.Index()][static_cast<int>(entered.kind)];
  TakeText(field);
  // The value is checked before it is stored: a refused entry leaves the state as it was.
  const Converted<double> converted = ConvertReal(view_.Text(field));
  s_.ValCode = converted.code;
  if (s_.ValCode != 0) return Reject(field, kInvalidFormatMessage);
  const double value = converted.value;
  if (!(value > 0)) return Reject(field, NotPositiveMessage(entered.kind));
  const bool speed = entered.kind == QuantityKind::Speed;
  if (Differential && !speed && !PassesOutputLimit(entered, value, field)) return;

  const MemberQuantities before = MemberQuantities::Of(s_);
  const MemberQuantity lastEntry = s_.LastEntry;
  Quantity(entered) = value;
  if (!Differential) DeriveBlocked(entered);
  s_.LastEntry = entered;
  if (Differential) SolveDifferential();

  // A value that passed its checks may still drive a derived quantity out of the doubles'
  // range, or (in differential mode) leave another member without positive power or speed:
  // such an entry is refused like any other.
  const MemberQuantities after = MemberQuantities::Of(s_);
  const bool finite = after.Finite();
  if (!finite || (Differential && !after.PowersAndSpeedsPositive())) {
    before.StoreTo(s_);
    s_.LastEntry = lastEntry;
    return Reject(field, finite ? kNotPositiveMessage : kOutOfRangeMessage);
  }
  ShowResults();
}

void PowerFlow::DeriveBlocked(MemberQuantity entered) {
  MemberQuantities q = MemberQuantities::Of(s_);
  const int member = entered.Index();
  if (entered.kind == QuantityKind::Torque) {
    q.P[member] = PowerOf(q.T[member], q.N[member]);
  } else {
    q.T[member] = TorqueOf(q.P[member], q.N[member]);
  }
  const Arrangement& arrangement = ArrangementOf(s_.Version);
  if (arrangement.blockedKind && arrangement.input == member) {
    const int out = arrangement.output;
    q.T[out] = q.T[member] * s_.Ratio;
    q.P[out] = q.P[member];
    if (entered.kind == QuantityKind::Speed) q.N[out] = q.N[member] / s_.Ratio;
  }
  q.StoreTo(s_);
}

void PowerFlow::EnterRatio() {
  constexpr MainControl field = MainControl::Edit10;
  TakeText(field);
  const double previous = s_.RatioEntered;
  s_.RatioOutOfRange = false;
  const std::string text = view_.Text(field);
  const Converted<double> converted = ConvertReal(text);
  s_.ValCode = converted.code;
  if (text == "zqx") {
    view_.ShowMessage(kInfoTitle, s_.EditionText);
    // Entered when the field is next left, as if the user had typed it.
    Propose(field, "4.000");
    view_.Focus(field);
    s_.ValCode = 0;
    return;
  }
  // `RatioEntered` takes the value only once it passed every check.
  if (s_.ValCode != 0) return Reject(field, kInvalidFormatMessage);
  const double u = converted.value;
  if (!Differential) s_.RatioOutOfRange = !GearTrain::RatioAdmissible(s_.Version, u);
  if (s_.RatioOutOfRange) return Reject(field, "Given transmission ratio is out of the range");
  // A ratio that a later change of the blocked member could not carry over is refused now.
  if (!Differential && !GearTrain::RatioConvertible(s_.Version, u)) {
    return Reject(field, kOutOfRangeMessage);
  }

  const MemberQuantities before = MemberQuantities::Of(s_);
  s_.RatioEntered = u;
  ApplyRatio();
  if (!MemberQuantities::Of(s_).Finite()) {
    before.StoreTo(s_);
    s_.RatioEntered = previous;
    return Reject(field, kOutOfRangeMessage);
  }
  ShowResults();
  if (u + 1e-7 < previous || u - 1e-7 > previous) s_.RatioChanged = true;
  s_.Ratio = u;
}

void PowerFlow::ApplyRatio() {
  const Arrangement& arrangement = ArrangementOf(s_.Version);
  if (!arrangement.blockedKind) return;
  MemberQuantities q = MemberQuantities::Of(s_);
  const double u = s_.RatioEntered;
  q.N[arrangement.output] = q.N[arrangement.input] / u;
  q.T[arrangement.output] = q.T[arrangement.input] * u;
  q.StoreTo(s_);
}

void PowerFlow::ShowResults() {
  const int blocked = ArrangementOf(s_.Version).blocked;
  if (!Differential && blocked != kNoMember) {
    MemberQuantities q = MemberQuantities::Of(s_);
    q.P[blocked] = 0;
    q.BalanceBlockedTorque(blocked);
    q.N[blocked] = 0;
    q.StoreTo(s_);
  }
  ShowField(MainControl::Edit7, FixedText(s_.T1, 3, 2));
  ShowField(MainControl::Edit1, FixedText(s_.P1, 3, 2));
  ShowField(MainControl::Edit8, FixedText(s_.T2, 3, 2));
  ShowField(MainControl::Edit2, FixedText(s_.P2, 3, 2));
  ShowField(MainControl::Edit9, FixedText(s_.TU, 3, 2));
  ShowField(MainControl::Edit3, FixedText(s_.PU, 3, 2));
  ShowField(MainControl::Edit4, FixedText(s_.N1, 3, 0));
  ShowField(MainControl::Edit5, FixedText(s_.N2, 3, 0));
  ShowField(MainControl::Edit6, FixedText(s_.NU, 3, 0));

  // Satellite speed relative to the carrier, from the speeds with the senses of rotation of
  // the differential version (a blocked version's magnitudes give the same quotient, one member
  // standing still). When the speeds stand in the teeth's ratio, the satellite's own teeth
  // give its speed; a ratio typed without its teeth is taken with a satellite of
  // (z2 - z1)/2 teeth. Speeds that do not obey the gear can make that divisor vanish (q = -1)
  // or the quotient overflow; the satellite is then shown standing.
  const bool differential = ArrangementOf(s_.Version).DifferentialKind();
  const auto turning = [&](int member, double speed) {
    return differential ? RotationSense(s_.Version, member) * speed : speed;
  };
  const double d1 = turning(kSun, s_.N1) - turning(kCarrier, s_.NU);
  const double d2 = turning(kRing, s_.N2) - turning(kCarrier, s_.NU);
  constexpr double kStanding = 0.0001;
  if (d1 == 0 || d2 == 0) {
    s_.NS = kStanding;
  } else {
    const double q = d1 / d2;
    const bool teethKnown = s_.Z1 > 0 && s_.ZS > 0;
    const double teeth = teethKnown ? static_cast<double>(s_.Z2) / s_.Z1 : 0;
    const double divisor = std::abs(q) - 1;
    if (teethKnown && std::abs(std::abs(q) - teeth) <= 1e-9 * teeth) {
      s_.NS = std::abs(d1) * s_.Z1 / s_.ZS;
    } else if ((-1e-7 <= q - 1 && q - 1 <= 1e-7) || std::abs(divisor) <= 1e-7) {
      s_.NS = kStanding;
    } else {
      s_.NS = 2 * std::abs(d1) / divisor;
    }
    if (!std::isfinite(s_.NS)) s_.NS = kStanding;
  }
  view_.SetText(MainControl::Label49, "n  = " + FixedText(s_.NS, 3, 0));
  view_.SetText(MainControl::Label51, "z  = " + IntegerText(s_.Z1, 3));
  view_.SetText(MainControl::Label53, "z  = " + IntegerText(s_.ZS, 3));
  view_.SetText(MainControl::Label55, "z  = " + IntegerText(s_.Z2, 3));
  view_.RepaintNow(MainControl::Label49);
}

}  // namespace planetary
