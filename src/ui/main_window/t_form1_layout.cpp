// The inks of the main window's labels.

#include "ui/main_window/t_form1_layout.h"

#include "ui/common/classic_controls.h"

namespace planetary::main_window_layout {

QColor ColourOf(Ink ink) {
  switch (ink) {
    case Ink::Red:
      return ToQColor(kMemberColours[kSun]);
    case Ink::Blue:
      return ToQColor(kMemberColours[kRing]);
    case Ink::Green:
      return ToQColor(kMemberColours[kCarrier]);
    case Ink::Black:
      return ToQColor(kSatelliteColour);
    case Ink::Default:
      break;
  }
  return {};
}

}  // namespace planetary::main_window_layout
