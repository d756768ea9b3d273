// Words for the members and the versions' arrangements, read from the version table.

#include "core/gear/arrangement_text.h"

#include <array>

#include "core/gear/arrangement.h"

namespace planetary {
namespace {

// "the sun gear", "the sun gear and the ring gear", … for the members marked in `members`.
std::string MembersText(const std::array<bool, 3>& members) {
  std::string text;
  for (int member = 0; member < 3; ++member) {
    if (!members[static_cast<std::size_t>(member)]) continue;
    if (!text.empty()) text += " and ";
    text += MemberName(member);
  }
  return text;
}

}  // namespace

std::string_view MemberName(int member) {
  static constexpr std::array<std::string_view, 3> kNames = {"the sun gear", "the ring gear",
                                                             "the carrier"};
  return member >= 0 && member < 3 ? kNames[static_cast<std::size_t>(member)] : "no member";
}

std::string ArrangementSentence(int version) {
  const Arrangement& a = ArrangementOf(version);
  std::string text = "Version " + std::to_string(version) + ": ";
  if (a.blockedKind) {
    // "ring gear blocked": the member without its article.
    text += MemberName(a.blocked).substr(4);
    text += " blocked, input at ";
    text += MemberName(a.input);
    text += ", output at ";
    text += MemberName(a.output);
    return text;
  }
  if (!a.DifferentialKind()) return text + "no arrangement";
  const std::array<bool, 3> outputs = {!a.inputs[0], !a.inputs[1], !a.inputs[2]};
  return text + "differential, input at " + MembersText(a.inputs) + ", output at " +
         MembersText(outputs);
}

}  // namespace planetary
