// The version-dependent presentation of the main window: version label, ratio, which fields
// are driven, the direction of the flow arrows, the ratio symbol and the picture.

#include <string>

#include "core/gear/arrangement.h"
#include "core/gear/number_text.h"
#include "core/power_flow/member_quantities.h"
#include "core/power_flow/power_flow.h"

namespace planetary {

void PowerFlow::ShowVersion() {
  const int v = s_.Version;
  const Arrangement& arrangement = ArrangementOf(v);
  view_.SetText(MainControl::Label4, "Version " + std::to_string(v));
  ShowField(MainControl::Edit10, FixedText(s_.Ratio, 3, 3));

  const auto setArrows = [this](int member, std::string_view arrow) {
    for (MainControl label : kMemberArrows[member]) view_.SetText(label, arrow);
  };

  if (!Differential) {
    for (int member : {2, 0, 1}) {
      for (MainControl field : kMemberFields[member]) view_.SetReadOnly(field, false);
    }
    if (arrangement.blockedKind) {
      for (MainControl field : kMemberFields[arrangement.output]) view_.SetReadOnly(field, true);
    }
  }

  // Member 1 stands left of the fork, 2 and U right of it: an arrow towards the fork marks
  // an input, one away from it an output.
  const auto setFlow = [&](int member, bool input) {
    const bool right = (member == kSun) == input;
    setArrows(member, right ? kRightArrow : kLeftArrow);
  };

  if (arrangement.blockedKind) {
    // The blocked member's arrows are hidden; they point as the sun's would.
    for (int member = 0; member < 3; ++member) setFlow(member, arrangement.input == kSun);
    setFlow(arrangement.input, true);
    setFlow(arrangement.output, false);
    view_.SetText(MainControl::Label48, arrangement.rangeText);
    view_.SetText(MainControl::Label45, arrangement.subscript);
    view_.SetText(MainControl::Label46, arrangement.superscript);
  }

  if (Differential) {
    setFlow(kSun, view_.Checked(MainControl::CheckBox1));
    setFlow(kRing, view_.Checked(MainControl::CheckBox2));
    setFlow(kCarrier, view_.Checked(MainControl::CheckBox3));
  }

  static constexpr MainControl kImages[6] = {MainControl::Image1, MainControl::Image2,
                                             MainControl::Image3, MainControl::Image4,
                                             MainControl::Image5, MainControl::Image6};
  for (MainControl image : kImages) view_.SetVisible(image, false);
  const int group1 = view_.ItemIndex(MainControl::RadioGroup1);
  const int group2 = view_.ItemIndex(MainControl::RadioGroup2);
  static constexpr int kPreferredInput[3] = {1, 0, 0};
  if (group1 >= 0 && group1 <= 2) {
    const int picture = 2 * group1 + (group2 == kPreferredInput[group1] ? 0 : 1);
    view_.SetVisible(kImages[picture], true);
  }
}

}  // namespace planetary
