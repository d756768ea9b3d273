// Readouts and copied values of the main window, from the version table and the shown texts.

#include "core/power_flow/main_readout.h"

#include <array>

#include "core/gear/arrangement.h"
#include "core/gear/arrangement_text.h"
#include "core/gear/readout_text.h"
#include "core/power_flow/rotation_sense.h"

namespace planetary {
namespace {

using C = MainControl;

struct Quantity {
  const char* name;    // "Power P"
  const char* symbol;  // "P"
  const char* unit;    // "kW"
};

// Rows of the fields: P, n, T; Edit1 … Edit9 run through the members in each row.
constexpr std::array<Quantity, 3> kQuantities = {
    {{"Power", "P", "kW"}, {"Rotation speed", "n", "rev/min"}, {"Torque", "T", "Nm"}}};
constexpr std::array<const char*, 3> kMemberIndices = {"1", "2", "U"};

// The member's part in the power flow of the version, as its arrows show it.
std::string_view FlowOf(int member, int version) {
  const Arrangement& a = ArrangementOf(version);
  if (a.blockedKind) {
    if (member == a.blocked) return ", blocked";
    return member == a.input ? ", input" : ", output";
  }
  if (!a.DifferentialKind()) return {};
  return a.inputs[static_cast<std::size_t>(member)] ? ", input" : ", output";
}

std::string RatioReadout(int version) {
  const Arrangement& a = ArrangementOf(version);
  if (!a.blockedKind) return "Ratio u";
  std::string text = "Ratio u from ";
  text += MemberName(a.input);
  text += " to ";
  text += MemberName(a.output);
  text += ", ";
  text += MemberName(a.blocked).substr(4);
  return text + " blocked";
}

std::string Shown(const MainView& view, MainControl control) {
  return std::string(Trimmed(view.Text(control)));
}

}  // namespace

std::string FieldReadout(MainControl field, int version) {
  const int index = static_cast<int>(field);
  if (index < 0 || index >= kEditFields) return {};
  if (field == C::Edit10) return RatioReadout(version);
  const Quantity& q = kQuantities[static_cast<std::size_t>(index / 3)];
  const int member = index % 3;
  std::string text = q.name;
  text += ' ';
  text += q.symbol;
  text += kMemberIndices[static_cast<std::size_t>(member)];
  text += " of ";
  text += MemberName(member);
  text += " [";
  text += q.unit;
  text += ']';
  text += FlowOf(member, version);
  return text;
}

std::string SenseReadout(MainControl field, int version) {
  const int member = static_cast<int>(field) - static_cast<int>(C::Edit4);
  if (member < 0 || member > 2) return {};
  std::string text(MemberName(member));
  text[0] = 'T';
  const int sense = RotationSense(version, member);
  if (sense == 0) return text + " is blocked";
  const int sun = RotationSense(version, kSun);
  if (member == kSun) return text + " sets the sense of rotation the others are compared with";
  if (sun != 0) return text + (sense == sun ? " turns with " : " turns against ") + "the sun gear";
  // The sun gear blocked: the ring gear and the carrier are compared with each other.
  const int other = 3 - member;
  return text + (sense == RotationSense(version, other) ? " turns with " : " turns against ") +
         std::string(MemberName(other));
}

std::string PictureReadout(MainControl picture, int version) {
  const int number = static_cast<int>(picture) - static_cast<int>(C::Image1) + 1;
  if (number < 1 || number > 7) return {};
  // Each of the first six pictures draws its own blocked version; the seventh the
  // differential in force.
  if (number <= 6) return ArrangementSentence(number);
  if (ArrangementOf(version).DifferentialKind()) return ArrangementSentence(version);
  return "Differential: no member blocked";
}

std::string LabelReadout(const MainView& view, MainControl label) {
  const std::string text = view.Text(label);
  switch (label) {
    case C::Label4:
      return std::string(Trimmed(text));
    case C::Label47:
      return "Admissible range " + Shown(view, C::Label48);
    case C::Label49:
      return NameEqualsValue("Satellite speed nS relative to the carrier [rev/min]",
                             ValueAfterEquals(text));
    case C::Label51:
      return NameEqualsValue("Sun gear teeth z1", ValueAfterEquals(text));
    case C::Label53:
      return NameEqualsValue("Satellite teeth zS", ValueAfterEquals(text));
    case C::Label55:
      return NameEqualsValue("Ring gear teeth z2", ValueAfterEquals(text));
    default:
      return {};
  }
}

std::string CopiedValues(const MainView& view, int version) {
  std::string text = ArrangementSentence(version) + '\n';
  text += "u = " + Shown(view, C::Edit10) + '\n';
  for (int index = 0; index < 9; ++index) {
    const Quantity& q = kQuantities[static_cast<std::size_t>(index / 3)];
    text += q.symbol;
    text += kMemberIndices[static_cast<std::size_t>(index % 3)];
    text += " = " + Shown(view, static_cast<MainControl>(index)) + ' ' + q.unit + '\n';
  }
  return text;
}

}  // namespace planetary
