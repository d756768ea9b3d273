// The version-dependent presentation of the main window: version label, ratio, which fields
// are driven, the direction of the flow arrows, the ratio symbol and the picture.

#include <string>

#include "core/gear/number_text.h"
#include "core/main/member_quantities.h"
#include "core/main/power_flow.h"

namespace planetary {
namespace {

struct RatioSymbol {
  const char* range;
  const char* subscript;
  const char* superscript;
};

constexpr RatioSymbol kSymbols[6] = {{"( 1 ... 2 )", "2 U", "1"}, {"( 0,5 ... 1)", "U 2", "1"},
                                     {"> 2", "1 U", "2"},         {"( 0 ... 0,5)", "U 1", "2"},
                                     {"> 1", "1 2", "U"},         {"( 0 ... 1)", "2 1", "U"}};

}  // namespace

void PowerFlow::ShowVersion() {
  const int v = s_.Version;
  const bool blockedVersion = v >= 1 && v <= 6;
  view_.SetText(MainControl::Label4, "Version " + std::to_string(v));
  ShowField(MainControl::Edit10, FixedText(s_.Ratio, 3, 3));

  const auto setArrows = [this](int member, std::string_view arrow) {
    for (MainControl label : kMemberArrows[member]) view_.SetText(label, arrow);
  };

  if (!Differential) {
    for (int member : {2, 0, 1}) {
      for (MainControl field : kMemberFields[member]) view_.SetReadOnly(field, false);
    }
    const BlockedArrangement arrangement = BlockedArrangement::Of(v);
    if (arrangement.valid) {
      for (MainControl field : kMemberFields[arrangement.output]) view_.SetReadOnly(field, true);
    }
  }

  if (blockedVersion) {
    const bool right = v == 3 || v == 5;
    for (int member = 0; member < 3; ++member) setArrows(member, right ? kRightArrow : kLeftArrow);
    if (v == 1) setArrows(2, kRightArrow);
    if (v == 2) setArrows(1, kRightArrow);
    const RatioSymbol& symbol = kSymbols[v - 1];
    view_.SetText(MainControl::Label48, symbol.range);
    view_.SetText(MainControl::Label45, symbol.subscript);
    view_.SetText(MainControl::Label46, symbol.superscript);
  }

  if (Differential) {
    // Member 1 stands left of the fork, 2 and U right of it: an arrow towards the fork marks
    // an input.
    setArrows(0, kLeftArrow);
    setArrows(1, kRightArrow);
    setArrows(2, kRightArrow);
    if (view_.Checked(MainControl::CheckBox1)) setArrows(0, kRightArrow);
    if (view_.Checked(MainControl::CheckBox2)) setArrows(1, kLeftArrow);
    if (view_.Checked(MainControl::CheckBox3)) setArrows(2, kLeftArrow);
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
